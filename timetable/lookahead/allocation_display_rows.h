#pragma once
// The rows of the roll-class allocation grids above the work line: one per roll class that holds an
// allocated group, in roll-class order, then the work line, then the blocks of the current roll class.
#include <QStringList>

#include "core/array_utils.h"

extern Array1DInteger RCAllocationsIndex;         // [roll class order number]: its row above the work line, 0 for none
extern Array1DInteger ReverseRCAllocationsIndex;  // [row above the work line]: the roll class's order number
extern int WorkLine;                              // the grid row of the work line

// Numbers the rows from the display copy's counts (PeriodsRemForGrp below PeriodsForGrp: the group has
// an allocation): the roll class of each such group's first class group gets a row. The argument is
// kept for the callers of both forms of the display and has no effect.
void SetUpRollClasses(bool ABlocking);

// The lookahead routines the allocation displays use that still answer as stand-ins.
QStringList PendingLookaheadRoutines();
