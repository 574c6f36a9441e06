#pragma once
// Running the second-generation engine once it is prepared: the progress shown (with Cancel), the main loop
// run, the best state put back when the run ended worse, the advice for an infeasibility that stopped it,
// and the display copy restored, so that the caller can compare it with the result in PossibleAA.
#include <QString>
#include <functional>
#include <vector>

#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"

namespace SecondGeneration {

// The run stops when AStop says so; without one, RunSeconds from the call.
void AutoStartV91(const TRunStop& AStop);
void AutoStartV91();
// The run without its closing message: false when it did not run (refused, or nothing left, which it
// says) or stopped on an internal error (AResult then that failure's, Failed, for the caller to close),
// else AResult is what it came to.
bool AutoStartV91(const TRunStop& AStop, AllocationRun::TRunResult& AResult);
// A fill tried after the designed search, under the stop it is handed (with AOn, on from the best cells
// it reached before, where the search again did not complete): true when it left nothing (its cells are
// the run's result), else false once it has put the cells back and prepared this engine again.
using TFillFirst = std::function<bool(const TRunStop& AStop, bool AOn)>;
// The run as above, AFill tried (when given) before the search again, which then goes on from the designed
// search's state.
bool AutoStartV91(const TRunStop& AStop, AllocationRun::TRunResult& AResult, const TFillFirst& AFill);
// Whether the fill's try, ALeast the fewest periods left after each of its states so far, of AStates in all,
// gives way on its pace (AllocationRun::Patiences.fillPaceStates; never where that is 0).
bool FillGivesWayOnItsPace(const std::vector<int>& ALeast, int AStates);
// Replaces the state by the allocations of APossible when AProceedAnyway or the best state is better.
bool reCoup(bool proceedAnyway, const Array2DByte& possible);
QString SuggestionsText(bool madeNoAllocations);
void Suggestions(bool madeNoAllocations);

}  // namespace SecondGeneration
