#pragma once
// The grid-creation engine's count of the lines each sub-grid option already uses on the grid (its
// lesson-1 classes), indexed by the sub-grid option's order number.
#include "core/array_utils.h"

extern Array1DInteger fNoLinesOptnSb;

// Sizes the array to the longer of the option and sub-grid option lists (when it no longer fits) and
// fills it from the grid.
void SetUpNoLinesAndClassesOptnSb();
