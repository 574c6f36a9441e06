#pragma once
// One run of the second-generation engine's main loop: the feasibility analysis is asked how much freedom
// is left, forced moves are carried out, the offered choices are tried one by one (a failed one taken back
// in the first pass), and an infeasible state goes to the repair. It stops when every period is placed,
// when no choice is left, when the repair gives up, or when the trial phase it serves is done.

#include <random>

#include "timetable/allocation/run_stop.h"

namespace SecondGeneration {

// While set, a choice now and then tries another of its candidates first (a search made again).
extern std::mt19937* ChoiceShuffle;

// Ends too once AStop says the run must stop (none: never). Always true.
bool FinishAutoAllocations(const TRunStop* AStop = nullptr);

}  // namespace SecondGeneration
