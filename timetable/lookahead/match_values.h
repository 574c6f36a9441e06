#pragma once
// The lookahead's matching values of two roll classes and the working values the feasibility pass
// reports back to it. Until the lookahead is built the matching answers from tables a caller fills.
#include "core/array_utils.h"

extern Array2DInteger TheMinMatch;  // [k][l]: least periods block k of roll class 1 and l of roll class 2 share
extern Array2DInteger TheMaxMatch;  // [k][l]: most periods they can share
extern bool TestColour;             // the lookahead marks cells: letters of TheMatch 2 show in lower case
extern int degfreedom;
extern int QVal, PVal, GVal, OVal;

// 1 when a roll class of the matrix has no blocks, 2 when the pair cannot be matched, else 0 with
// TheMatch, TheMinMatch and TheMaxMatch holding the pair's values.
int CallMatchValuesFromAuto();

// What CallMatchValuesFromAuto answers for a pair of roll classes (by order number), and the tables it
// then leaves: the stand-in's source, filled by a caller.
struct TMatchValues {
  int answer = 0;
  Array2DInteger match, minMatch, maxMatch;
};
void SetMatchValuesFor(int ARollClass1, int ARollClass2, const TMatchValues& AValues);
void ClearMatchValues();
