#pragma once
// Cell and day look-ups the rule files of the feasibility pass share.
#include "timetable/analysis/analysis_state.h"

namespace feasibility_cells {

// Allocated: PossibleAA 2, 4 or 6.
inline bool PlacedCode(int code) { return code == 2 || code == 4 || code == 6; }
inline bool Placed(int g, int p) { return PlacedCode(At(PossibleAA, g, p)); }
inline int FirstOfDay(int d) { return At(PeriodsOnDay, d - 1) + 1; }
inline int LastOfDay(int d) { return At(PeriodsOnDay, d); }

}  // namespace feasibility_cells
