#pragma once
// The blocking pattern built wholesale: from the real allocations around the top roll class, from a
// completely matched pair of roll classes, or from what the first-generation engine placed in blocking
// mode. Each keeps the display copy in step through the block allocation primitives (or leaves it to the
// display's set-up). The analysis tables and the block display's copy must be current.
#include <QString>

class TRollClassTD;

// No group holds a block allocation.
bool PatternIsEmpty();
// The roll class with order number 1; null without roll classes.
TRollClassTD* TopRollClass();
// The code of the top roll class when one of its blocks is not fully allocated; empty otherwise.
QString TopRollClassNotFullyAllocated();
// The real allocations become the pattern: the top roll class's blocks take consecutive columns (block
// order, then allocation order), the remaining columns the remaining periods in increasing order, every
// other group follows through the new column order, and meetings take the column of their period.
void CopyAllocationsIntoPattern();
// Every block allocation goes, model and display copy.
void EmptyPattern();
// The two matrix roll classes are selected and no period is left to match.
bool MatchingCompleted();
// The matched pairs side by side from column 1: the first roll class's blocks outer, the second's inner;
// one group in both is placed once. Answers the number of columns used.
int LayOutMatchedPairs();
// Every period stands for its own column again (periods, ThePeriodIndex, ReversePeriodIndex, scaled order).
void ResetPatternColumnOrder();
// The first group with at least two teachers and periods left to place in the pattern; 0 for none.
int FirstGroupToAutoBlock();
// Takes the engine's result (PossibleAA, by period of the cycle) into the pattern: block allocations it
// does not confirm go, what it placed comes in as not manual.
void TakeAutoBlockResult();
