#pragma once
// Running the second-generation engine once it is prepared: the progress shown (with Cancel), the main loop
// run, the best state put back when the run ended worse, the advice for an infeasibility that stopped it,
// and the display copy restored, so that the caller can compare it with the result in PossibleAA.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"

namespace SecondGeneration {

// A fill tried after the designed search, under the stop it is handed (with AOn, on from the best cells
// it reached before, where the search again did not complete): true when it left nothing (its cells are
// the run's result), else false once it has put the cells back and prepared this engine again.
using TFillFirst = std::function<bool(const TRunStop& AStop, bool AOn)>;

// The 9.1 engine as the run drives it: its preparation, its one run and its three phases on their own,
// each under the stop it is handed, the shares inside them counted by APatiences.
class TEngine {
public:
  explicit TEngine(bool ALocked, const AllocationRun::TPatiences& APatiences = {})
      : fLocked(ALocked), fPatiences(APatiences) {}
  // The preparation: an internal error passed on, a stop or a failure left in PrepareStopped and
  // PrepareFailed.
  void Prepare(const TRunStop& AStop) const;
  // The one run, without its closing message: false when it did not run (refused, or nothing left,
  // which it says) or stopped on an internal error (AResult then that failure's, Failed, for the caller
  // to close), else AResult is what it came to. AFill, where given, is tried before the search again,
  // which then goes on from the designed search's state; where AAgain's secondFillAfter is more than 0,
  // AFill is tried once more from the search again's best state after so many of the states it reports
  // (counted by AStop, which must count them), the search again going on where that does not complete the
  // cells; it ends once its passes have analysed AAgain's resourcesInAll (where that is more than 0).
  bool Search(const TRunStop& AStop, AllocationRun::TRunResult& AResult, const TFillFirst& AFill = {},
              const AllocationRun::TOneRunSearchAgain& AAgain = {}) const;
  // The three phases from the cells as they are, ending within AStop's limit (the passes leave the end of
  // it to moving the forced cells and judging them) or on its Cancel: what they came to, or the internal
  // error they stopped on, for the caller to close; none where they were refused.
  std::optional<AllocationRun::TRunResult> Phases(const TRunStop& AStop) const;

private:
  bool fLocked;
  AllocationRun::TPatiences fPatiences;
};

// The periods the engine's best state leaves, as the fill counts them (the engine weighs a row's periods by
// its teachers), counted again only where the engine's count of the best changed.
class TBestPeriods {
public:
  // Whether a best state is kept that leaves fewer than ALeft periods.
  bool Under(int ALeft);

private:
  int fWeighted = -1, fPeriods = 0;
};

// Whether the fill's try, ALeast the fewest periods left after each of its states so far, of AStates in all,
// gives way on its pace: over the last APace states (never where that is 0).
bool FillGivesWayOnItsPace(const std::vector<int>& ALeast, int AStates, int APace);
// Replaces the state by the allocations of APossible: true.
bool reCoup(const Array2DByte& possible);
// The best state put back where it leaves fewer periods than the state: true then.
bool BackToTheBest();
QString SuggestionsText(bool madeNoAllocations);
void Suggestions(bool madeNoAllocations);

}  // namespace SecondGeneration
