#pragma once
// The lifetime of the second-generation engine's state. Preparing a run from the timetable: the arrays sized, the counters
// set, the allocations that survive entered (all of them when Locked, else the manual ones first and
// the others after the first recoding), every period a row may not use closed, the cells the repair
// may free marked, and the clash measures between roll classes computed. Expects the analysis tables
// and the display copy to be current. The tear-down releases the working arrays and closes the
// progress; PossibleAA and PossibleMA stay for the caller to write the result back.

#include "timetable/allocation/run_stop.h"

namespace SecondGeneration {

// The preparation's matching stops where AStop says the run must stop; without one, only on Cancel.
// With AStop (a run's), taking over the timetable's allocations stops there too: PrepareStopped is then
// set, and the cells are as the display shows them.
void AutoPrepareV91(bool Locked, const TRunStop& AStop);
void AutoPrepareV91(bool Locked);
// AutoPrepareV91 under AStop with an internal error passed on, PrepareFailed set and the cells as the
// display shows them: a run's step that ends the run on it with its best state.
void PrepareOrThrow(bool Locked, const TRunStop& AStop);
extern bool PrepareStopped;
// The seconds a run under AStop keeps for its close (a recoding and the take-back): a recoding and a
// half as the last preparation's recoding of every roll class took, never more than a quarter of the
// limit. The preparation's matching and the searches leave them.
double CloseSeconds(const TRunStop& AStop);
// Throws TPrepareStopped once AStop says so, between the allocations it takes over.
void SetUpAllocationsAlreadyMade(bool Locked, const TRunStop& AStop = TRunStop());
struct TPrepareStopped {};
void AutoClearV91();

}  // namespace SecondGeneration
