#pragma once
// The matching matrix of two roll classes: for every block of the first (columns) and of the second
// (rows), how many periods the two blocks share, either fixed or between a minimum and a maximum that
// the match search narrows. Also the results of the last lookahead that the displays read.
#include <QString>

#include "core/array_utils.h"
#include "timetable/allocation/run_stop.h"

class TRollClassTD;

// The matching matrix and the last lookahead's results that the displays read.
struct TMatchState {
  Array2DInteger TheMinMatch;  // [column][row]: least periods the two blocks share
  Array2DInteger TheMaxMatch;  // [column][row]: most periods they can share
  bool TestColour = false;     // the lookahead marks cells: letters of TheMatch 2 show in lower case
  int degfreedom = 0;
  int QVal = 0, PVal = 0, GVal = 0, OVal = 0;
  // The matching state: whether the pair can be matched at all, the columns and rows (blocks plus a free
  // line for a roll class with free periods), the periods not yet matched and each line's periods left.
  bool CanMatch = false;
  int ColTotalOrig = 0, RowTotalOrig = 0;
  int CountRows = 0, CountCols = 0;
  Array1DInteger ColPeriod, RowPeriod;
  // The third-roll-class test's input, numbered from 1: the matched periods of each matched pair, the
  // periods of each block of the third roll class and the code of each pair and block.
  Array1DInteger Col2Period, Row2Period;
  Array2DInteger theMatch2;
};
extern TMatchState TheMatching;

// Blocks of a roll class in the analysis tables, and the group number of its block k.
int BlocksOfRollClass(const TRollClassTD* ARollClass);
int GroupOfBlock(const TRollClassTD* ARollClass, int k);

// Starts a new matching of the two roll classes from the analysis tables (GetGroupValues and
// SetUpArrayGroupClash must be current): one group in both is fixed at its periods, clashing groups are
// -1, groups past a room usage limit together -3, the others open from 0 to the lesser periods.
void Initialise(TRollClassTD* RollClass1, TRollClassTD* RollClass2);
// Fixes a cell at NoPrds shared periods; true (and nothing changed) when a line has fewer left.
bool EnterMatchNoInMatrix(int ColNo, int RowNo, int NoPrds);
// Narrows the bounds of every cell from its lines; true when it found a contradiction. Once AStop (when
// given) says so, the narrowing stops where it is: the bounds narrowed so far hold, the others stay as
// wide as they were.
bool matchSearch(const TRunStop* AStop = nullptr);
// Blocks of the roll class, plus one when it has free periods in the cycle.
int calcTotal(const TRollClassTD* ARollClass);

// The user's entry of a count for a cell of RollClass1Matrix and RollClass2Matrix.
enum class TMatchEntry { Ignored, Contradiction, Accepted };
TMatchEntry EnterMatch(int theCol, int theRow, int value);
// A new matching of the matrix roll classes, the pair test and, when it passes, the match search; false
// when they cannot be matched (or either has no block). The search stops at AStop as matchSearch does.
bool MatchMatrixRollClasses(const TRunStop* AStop = nullptr);

// 1 when a roll class of the matrix has no blocks, 2 when the pair cannot be matched, else 0 with
// TheMatch, TheMinMatch and TheMaxMatch holding the pair's values.
int CallMatchValuesFromAuto(const TRunStop* AStop = nullptr);

// The matching tests between roll classes (modes of oneToSeven): 1 the pair test with the release of
// single forbidden cells, 2 a third roll class against the matched pairs, 3 one pair, 4 the matched
// pairs against every other roll class (with a message), 5 only the preparation, 6 the narrowing of
// every cell's bounds (bit 1 a bound narrowed, bit 2 an open cell was never placed), which stops where it
// is once AStop (when given) says so.
int theTest(int oneToSeven, TRollClassTD* RC1, TRollClassTD* RC2, const TRunStop* AStop = nullptr);
// The advice when the pair (or the third roll class) cannot be matched, from the first ACols by ARows codes.
QString CannotMatch(int ACols, int ARows, const Array2DInteger& ACodes);
