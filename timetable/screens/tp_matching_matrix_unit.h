#pragma once
// The matching matrix of two roll classes on the timetable display: the user fixes how many periods two
// blocks share and the matching engine narrows the rest; the completed match can be tested against the
// other roll classes and a third roll class.
namespace TPMatchingMatrixUnit {
// The colour legends: what its cells' colours mean, each shown only while the matrix shows such a cell.
void SetColourLegends(bool AMatched, bool AToMatch, bool AClash);
void FormatDisplay();
// A new matching of the two roll classes, its advice and the grid listed again.
void testAll();
// The advice line: the periods left to match, or why the pair cannot be matched.
void updatePeriodsLeft(bool ok);
// The user's count for a cell (block numbers from 1); refused with a message when it contradicts.
void putInMatch(int theCol, int theRow, int value);
void sgClick();
void EnterTwoDigits();
void AsgDblClickDisplayTD(int ACol, int ARow);
void RestartMatching();
bool Select3rdRollClass();
void Assess3rdRollClass();
void List3rdRollClass();
// The completed match against every other roll class; always false.
bool TestRollClassMatching();
}  // namespace TPMatchingMatrixUnit

void InstallMatchingMatrixUnit();
