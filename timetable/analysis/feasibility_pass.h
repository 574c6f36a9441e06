#pragma once
// The feasibility pass: for every roll class, room and teacher in turn, whether the groups still open
// in PossibleAA can receive the periods the resource needs, and what is forced.
//   mode 0: an engine step (stops at the first forced move; picks a free choice when nothing is forced)
//   mode 1: a test of the position (every resource is examined, no free choice)
//   modes 2 and 3: the lookahead's last-chance search (as 1, and every closed or forced cell gets a code
//   and an explanation in LastChanceIndex/LastChanceMessage; mode 3 by blocking column)
// Answers NotFeasible (notes in nonAllocate), NoDegrees (LastAllocate[1..LastCount]), IsInEligible
// (LastAllocate[1..LastIneligCount]) or MoreThanNoDegrees (a choice in MoreThan1DegFreeAllocate).
// The caller sizes LastAllocate (groups x periods + 2 entries) and prepares PossibleAA and the counters.
#include <cstdint>

#include "timetable/analysis/analysis_state.h"

DegreesOfFeasibility AllocationFeasibility(std::uint8_t IneligibleTestOnly, int HalfWay);

// Writes one record: autoA and DoubleA into MoreThan1DegFreeAllocate[MoreThan1DegFreeCount], any other
// kind into LastAllocate[LastCount] (the caller has raised the count). Clears LastIneligCount.
bool getAllocation(AllocateType TheType, int theNo, int PrdNo, int GrpNo);
