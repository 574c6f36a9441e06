#pragma once
// The state of the second-generation allocation engine that the feasibility pass reads whichever
// engine runs.

namespace SecondGeneration {

// Doubles still to be allocated in the whole grid; the engine's set-up sets it and its allocation and
// de-allocation of groups keep it.
extern int SumDoublesLeft;

// The periods of day DyNo at which group or meeting GrpNo is allocated (PossibleAA 2, 4 or 6).
int AllocationOnDay(int DyNo, int GrpNo);

}  // namespace SecondGeneration
