#pragma once
// The first-generation engine's entry points. The caller has run the analysis set-up (and set AutoBlock);
// AutoPrepare builds the run's state (the analysis set-up first when the tables are not the model's),
// AutoStart runs it and ends with a message that says what it did, with the advice when it stopped short,
// AutoClear releases the working arrays. The result is PossibleAA: cells 2, 4 and 6 are allocated.
#include <functional>
#include <optional>
#include <vector>

#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/run_stop.h"

namespace AllocationRun {
struct TPatiences;
class TRunBudget;
class TSetAside;
}

namespace FirstGeneration {

void AutoPrepare(bool Locked);
// The same within a run: false when the state could not be prepared, or AStop came first; PossibleAA
// then holds the model's allocations and nothing else. An internal error in it ends the run: AFailed
// is then its result (Failed), for the run to close.
bool AutoPrepare(bool Locked, const TRunStop& AStop, std::optional<AllocationRun::TRunResult>& AFailed);
// The last AutoPrepare left a prepared state (AutoStart has something to run).
bool Prepared();
// After AutoPrepare: the rows no timetable can complete set aside on the prepared cells, and the state
// prepared again without them. True when any was; an internal error in that preparation as AutoPrepare's.
bool SetAsideImpossible(AllocationRun::TSetAside& ASetAside, bool Locked, const TRunStop& AStop,
                        std::optional<AllocationRun::TRunResult>& AFailed);
// Another engine's walk over complete timetables from the cells PossibleAA holds, until AStop, given
// what those cells come to: true when it comes to a timetable, the result then what it came to and
// PossibleAA its cells; else false, PossibleAA as it was.
using TWalk = std::function<bool(const TRunStop& AStop, AllocationRun::TRunResult& AResult)>;

// The engine as the run drives it: its preparation, the rows no timetable can complete set aside, and its
// run from the prepared state.
class TEngine {
public:
  explicit TEngine(bool ALocked) : fLocked(ALocked) {}
  bool Prepare(const TRunStop& AStop, std::optional<AllocationRun::TRunResult>& AFailed) const {
    return AutoPrepare(fLocked, AStop, AFailed);
  }
  bool SetAside(AllocationRun::TSetAside& ASetAside, const TRunStop& AStop,
                std::optional<AllocationRun::TRunResult>& AFailed) const {
    return SetAsideImpossible(ASetAside, fLocked, AStop, AFailed);
  }
  // The run keeps to the stops ABudget hands its steps. The rows ASetAside holds are put back before the
  // fill. With AWalk, where nothing is set aside, once the fill stalls with periods left the walk has the
  // rest of the limit from the best state (the start overs go on where it ends before that); a timetable
  // it comes to, that the take-back keeps whole, ends the run. What the run is to end on, for the driver
  // to close; none where it ends without a close (refused, or nothing to place). Blocking ends on its own
  // message (TRunEnd::ownMessage).
  std::optional<AllocationRun::TRunEnd> Run(const AllocationRun::TRunBudget& ABudget,
                                               AllocationRun::TSetAside* ASetAside = nullptr, const TWalk& AWalk = {}) const;

private:
  bool fLocked;
};
void AutoClear();
// The fill that ends a run, given the cells PossibleAA holds (another engine's result): the state
// prepared again from the model with those cells kept, then each row with periods left takes what the
// rules still let in, until AStop. True when that leaves fewer periods, PossibleAA then the filled cells;
// else PossibleAA is as it was. With AImpossible (rows no timetable can complete), the fill is then made
// again, some allocations lifted around what is left, until AStop or only those rows are left (with
// AProven, the periods of theirs no timetable places, only AProven periods of them). With ACaption, the
// state it starts from is one the run keeps, for the run's progress. An internal error in it leaves PossibleAA as
// it was and is passed on.
bool FillCells(bool Locked, const TRunStop& AStop, const std::vector<int>* AImpossible = nullptr, bool ACaption = false,
               int AProven = -1);
// This engine's searches from the model's allocations, beside the cells PossibleAA holds (another
// engine's result): the search, the search again and the fill, until AStop, with no message. True when
// that leaves fewer periods, PossibleAA then its cells; else PossibleAA is as it was, and so on an
// internal error, which is passed on.
bool SearchFromTheStart(bool Locked, const TRunStop& AStop, const AllocationRun::TPatiences& APatiences);
bool FinishAutoAllocations(const TRunStop& AStop = TRunStop());

// Every search, the first one too, stops once the run's stop says so (its limit, or Cancel), its
// unfinished round taken back. When the first search stops with periods left, the run searches again
// from its best state (some allocations in the way lifted; an attempt stops after a bound of feasibility
// passes) while the time allows, past half the time then left only while it finds better states, until
// as many searches in a row as its patiences say (TPatiences::searchAgainAttempts) left no fewer
// periods, and until the searches again made their work in feasibility passes (searchAgainWork; 0: no
// bound). No limit, or no attempts: no search again. The best state then takes, row by row, the
// periods the rules still let in; with a limit, that fill is made again, with room made around what is
// left, until nothing is left but the rows no timetable can complete, or the limit. The best state is the
// result. Where that fill, with no row set aside, stalls (AllocationRun::TRunBudget) and periods are
// still left, the search again and the fill start over from the first search's state with other seeds,
// each in turn until it stalls, while the limit allows; the best state of all is the result.
// The searches follow fixed seeds, offset by SearchSeed (0 unless a benchmark varies it).
extern unsigned SearchSeed;

const TRunCounters& RunCounters();

}  // namespace FirstGeneration
