#pragma once
// The second-generation engine's repair of an infeasible state: the first recorded infeasibility is
// counted against its resource or row, small moves aimed at it are tried first, and whole roll classes
// are cleared when they fail or the same infeasibility keeps coming back. The best state of the run is
// saved on the way. A successful repair is confirmed as one step; a failed one sets FeasibilityValue 3.

#include "timetable/allocation/run_stop.h"

namespace SecondGeneration {

// AStop is asked while whole roll classes are cleared: once the run must stop the clearing ends there.
bool FixInfeasibility(const TRunStop* AStop = nullptr);
// Whether the repair first tries to move a group's period out of its full half of a long cycle.
extern bool HalfCycleMoves;
// A new search: the moves out of a full half of a long cycle made so far may be made again.
void ForgetHalfCycleMoves();

}  // namespace SecondGeneration
