#pragma once
// The lookahead's matching values of two roll classes and the working values the feasibility pass
// reports back to it. Until the lookahead is built the matching answers from tables a caller fills.
#include <QList>
#include <QString>
#include <tuple>
#include <vector>

#include "core/array_utils.h"

class TClassGroupTD;
class TRollClassTD;

extern Array2DInteger TheMinMatch;  // [k][l]: least periods block k of roll class 1 and l of roll class 2 share
extern Array2DInteger TheMaxMatch;  // [k][l]: most periods they can share
extern bool TestColour;             // the lookahead marks cells: letters of TheMatch 2 show in lower case
extern int degfreedom;
extern int QVal, PVal, GVal, OVal;
// The matching state: whether the pair can be matched at all and the periods each roll class still has
// to match.
extern bool CanMatch;
extern int CountRows, CountCols;
// The third-roll-class test's input, numbered from 1: the matched periods of each matched pair, the
// periods of each block of the third roll class and the code of each pair and block.
extern Array1DInteger Col2Period, Row2Period;
extern Array2DInteger theMatch2;

// 1 when a roll class of the matrix has no blocks, 2 when the pair cannot be matched, else 0 with
// TheMatch, TheMinMatch and TheMaxMatch holding the pair's values.
int CallMatchValuesFromAuto();

// What CallMatchValuesFromAuto answers for a pair of roll classes (by order number), and the tables it
// then leaves: the stand-in's source, filled by a caller.
struct TMatchValues {
  int answer = 0;
  Array2DInteger match, minMatch, maxMatch;
  int countRows = 0, countCols = 0;
  // What theTest answers for the pair (1 matching stays possible) and the codes it marks in theMatch2
  // (pair, block, code).
  int testResult = 1;
  std::vector<std::tuple<int, int, int>> testMarks;
};
void SetMatchValuesFor(int ARollClass1, int ARollClass2, const TMatchValues& AValues);
void ClearMatchValues();

// Brings TheMatch, TheMinMatch, TheMaxMatch and the matching state of the matrices' two roll classes up
// to date for their class groups (here: from the caller's tables; CanMatch false without them).
void SetUpMatchingValues(const QList<TClassGroupTD*>& AList1, const QList<TClassGroupTD*>& AList2);
// The lookahead test of the two roll classes; mode 2 tests the third roll class of theMatch2 against
// the matching and answers 1 while matching stays possible.
int theTest(int AMode, TRollClassTD* ARollClass1, TRollClassTD* ARollClass2);
// The advice when the third roll class cannot be matched, from the first ACols by ARows codes.
QString CannotMatch(int ACols, int ARows, const Array2DInteger& ACodes);
