#pragma once
// The checks before grid creation: the check-information list, the option-constraint contradictions
// that gate Auto Create, the feasibility checks they call and the reserve-preference gate of Auto
// Assign. Given a list, a check writes every finding into it; given none it writes nothing and answers
// true at its first finding. None changes the model.
#include <QStringList>

// Builds the whole check-information list and hands it to the display's memo.
void ListSPCheckInformation();
// The list itself, as the display shows it.
QStringList SPCheckInformationLines();

bool CheckReserveRestrictions(int OCNo, QStringList* sl);
bool CheckConstraintContradictions(QStringList* sl);
bool FindIfCreateNotPossible(QStringList* sl);
bool NotEnoughOptionsForTheNumberOfLines(QStringList* sl);
bool checkResourceJoinConflict(QStringList* sl);
bool ExcessUnits(QStringList* sl);
