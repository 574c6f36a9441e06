#include "timetable/allocation/second_generation_run.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "core/progress.h"
#include "timetable/allocation/allocation_advice.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_loop.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"

namespace SecondGeneration {

namespace {

bool PlacedCell(int g, int p) { return SchoolFacts::Held(At(TheCells.PossibleAA, g, p)); }
int SamePeriod(int p) { return p; }
TRollClassTD* RollClassOfRow(int g) {
  if (g < 1 || g > NoGroupsTD()) return nullptr;
  const QList<TClassGroupTD*>& cgs = GroupTDList->Item(g - 1)->GetListClassGroups();
  return cgs.isEmpty() ? nullptr : cgs.first()->GetRollClass();
}
constexpr AllocationAdvice::TEngineCells kCells{PlacedCell, SamePeriod, RollClassOfRow};

// The end of a run that began with the cells ABefore (AOpen open to it): the best state put back when better (the state
// the caption showed when it keeps more once the take-back is done), the run's allocations that break a rule taken
// back, and the closing message shown.
AllocationRun::TRunResult CloseRun(const Array2DByte& ABefore, const Array2DByte& AOpen, const TRunStop& AStop) {
  BackToTheBest();
  TryNewCoding(false, true);
  if (BackToTheShownBest()) TryNewCoding(false, true);
  if (TakeBackBrokenRules(ABefore, nullptr) > 0) TryNewCoding(false, true);
  return RunResult(ABefore, AOpen, AStop);
}

// How the fill's try ended: with the cells complete, or given way on its pace with so many of its states
// not taken, which would take about so many seconds (with the engine's state put back after them), and
// the fewest periods it left.
struct TFillTry {
  bool completed = false;
  int statesLeft = 0;
  double seconds = 0;
  int least = 0;
};

// What a search of the engine goes on from, taken as the engine is when made: the cells and the periods
// they leave, the best state, the order the roll classes became complete in, the blocks, whether classes
// are added, the phase.
struct TSearchState {
  Array2DByte cells = TheCells.PossibleAA;
  int left = State().SumPeriodsLeft;
  std::optional<AllocationRun::TBestState> best = State().best;
  Array1DInteger order = State().fullRCOrder;
  TBlockSet blocks = setBlcks;
  bool addClass = State().AddClass;
  std::uint8_t trial = AutoTrial;

  bool BestIsBetter() const { return best && best->Score() < SchoolFacts::TScore{left}; }
  // All of it put back, the cells placed again and recoded; the best state where it leaves fewer periods
  // than the cells, else what the engine keeps by then.
  void PutBack() const {
    State().fullRCOrder = order;
    setBlcks = blocks;
    State().AddClass = addClass;
    AutoTrial = trial;
    reCoup(cells);
    TryNewCoding(false, true);
    if (BestIsBetter()) State().best = best;
  }
};

// AStop, that also comes once the feasibility passes from now have analysed AResources teachers, rooms
// and roll classes (remembered analyses too): a bound on a search's work, not its seconds.
TRunStop GivingWayOnItsWork(const TRunStop& AStop, int AResources) {
  const auto analysed = [] {
    const TFeasibilityMemoStatistics& counts = FeasibilityMemoStatistics();
    return std::int64_t(counts.resourceHits) + counts.resourceMisses;
  };
  const std::int64_t from = analysed();
  return AStop.Or([analysed, from, AResources] { return analysed() - from >= AResources; });
}

// AFill tried (AOn: on from its own best cells) from the designed search's best state under AStop, its
// count of states kept by AStop's end. True when it completed the cells. Else the engine is back where it
// was, its best state kept, or, where its preparation again was cut short, the cells are.
bool TryTheFill(const TRunStop& AStop, const TFillFirst& AFill, bool AOn, const Array2DByte& ABefore) {
  const TSearchState was;
  if (was.BestIsBetter()) TheCells.PossibleAA = was.best->cells;
  if (AFill(AStop, AOn)) return true;
  if (PrepareFailed) {
    TheCells.PossibleAA = was.BestIsBetter() ? was.best->cells : was.cells;
    return false;
  }
  ShowTheBestFrom(ABefore);
  was.PutBack();
  return false;
}

// AFill tried from the best state the searches keep until as many states as APatience it reports in a row
// leave no fewer periods than its best, or it has reported twice as many in all, or its pace (over APace
// states; 0: none) says it would not complete in those (bounds in what it does,
// not in seconds, so that a run that ends before its limit comes to the same cells however fast the
// machine), or the searches' stop comes; not tried where less is left than four times half the time so far
// (0.15 s at least, a sixtieth of the searches' share at most).
TFillTry FillTried(const TRunStop& ASearches, const TFillFirst& AFill, const Array2DByte& ABefore, int APatience,
                   int APace) {
  TFillTry fill;
  if (!AFill || State().SumPeriodsLeft == 0 || ASearches.Now() || !ASearches.Limited()) return fill;
  const double spent = ASearches.Elapsed();
  if (ASearches.SecondsLeft() < 4 * std::min(std::max(0.15, spent / 2), ASearches.Seconds() / 60)) return fill;
  const TRunStop counting = ASearches.Counting();
  const int states = 2 * APatience, pace = APace;
  // The fewest left after each state reported, and when the last was.
  auto least = std::make_shared<std::vector<int>>();
  auto paced = std::make_shared<bool>(false);
  auto lastState = std::make_shared<double>(spent);
  fill.completed = TryTheFill(
      counting.Or([counting, states, pace, least, paced, lastState] {
        const int r = counting.Reports();
        if (int(least->size()) < r) *lastState = counting.Elapsed();
        while (int(least->size()) < r) least->push_back(counting.Least());
        if (counting.Least() > 0) *paced = FillGivesWayOnItsPace(*least, states, pace);
        return *paced || counting.SinceLeast() >= states / 2 || r >= states;
      }),
      AFill, false, ABefore);
  if (!fill.completed && *paced && counting.Reports() > 0) {
    fill.statesLeft = states - counting.Reports();
    fill.seconds = fill.statesLeft * (*lastState - spent) / counting.Reports() + counting.Elapsed() - *lastState;
    fill.least = counting.Least();
  }
  return fill;
}

// The states AFill gave way without, tried on from its best cells where the search again ended with
// periods left; AStop the searches'. True when that completed the cells.
bool FilledOn(const TRunStop& AStop, const TFillTry& AFillTry, const TFillFirst& AFill, const Array2DByte& ABefore,
              int APatience) {
  if (AFillTry.statesLeft <= 0 || State().SumPeriodsLeft == 0 || AStop.Now()) return false;
  const TRunStop counting = AStop.Counting();
  const int states = AFillTry.statesLeft, patience = APatience;
  return TryTheFill(counting.Or([counting, states, patience] {
                      return counting.SinceLeast() >= patience || counting.Reports() >= states;
                    }),
                    AFill, true, ABefore);
}

}  // namespace

bool TBestPeriods::Under(int ALeft) {
  const std::optional<AllocationRun::TBestState>& best = State().best;
  if (!best) return false;
  if (best->left != fWeighted) {
    fWeighted = best->left;
    fPeriods = AllocationRun::PeriodsLeft(best->cells);
  }
  return fPeriods < ALeft;
}

bool FillGivesWayOnItsPace(const std::vector<int>& ALeast, int AStates, int APace) {
  // Over the last so many states: it placed nothing more, or at that pace it would need more than it has.
  const int pace = APace, r = int(ALeast.size());
  if (pace <= 0 || r <= pace || ALeast.back() <= 0) return false;
  const int fell = ALeast[std::size_t(r - 1 - pace)] - ALeast.back();
  return fell <= 0 || ALeast.back() * pace > fell * (AStates - r);
}

QString SuggestionsText(bool madeNoAllocations) { return AllocationAdvice::SuggestionsText(madeNoAllocations, kCells); }
void Suggestions(bool madeNoAllocations) { ShowInfo(SuggestionsText(madeNoAllocations)); }

bool BackToTheBest() {
  const std::optional<AllocationRun::TBestState>& best = State().best;
  return best && best->Score() < SchoolFacts::TScore{State().SumPeriodsLeft} && reCoup(best->cells);
}

bool reCoup(const Array2DByte& possible) {
  ++State().Statistics.bestStateRestores;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= rows; ++g)
    for (int p = 1; p <= P; ++p)
      if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) DeAllocateGroup(g, p);
  TryNewCoding(false, true);
  for (int g = 1; g <= rows; ++g)
    for (int p = 1; p <= P; ++p) {
      if (!SchoolFacts::Held(At(possible, g, p))) continue;
      // Every cell of the saved state is placed again, also one the trial mode forced open.
      if (At(TheCells.PossibleAA, g, p) != 1) {
        At(TheCells.PossibleAA, g, p) = 1;  // counted again by the caller's recoding
        CellHeld();
      }
      FeasibilityValue = 0;
      AllocateGroup(putA, 24, p, g);
    }
  return true;
}

void TEngine::Prepare(const TRunStop& AStop) const { PrepareOrThrow(fLocked, AStop); }

bool TEngine::Search(const TRunStop& AStop, AllocationRun::TRunResult& AResult, const TFillFirst& AFill,
                     const AllocationRun::TOneRunSearchAgain& AAgain) const {
  TEngineRun guard;
  if (guard.Refused() || PrepareFailed) return false;
  if (State().SumPeriodsLeft == 0) {
    ShowInfo("There are no groups or meetings with periods left to allocate.");
    return false;
  }
  const int cells = AllocatedCells();
  const AllocationRun::TPatiences& patiences = fPatiences;
  return RunGuarded([cells, &AStop, &AResult, &AFill, &patiences, &AAgain] {
    const Array2DByte before = TheCells.PossibleAA, open = OpenToTheRun(true);
    ShowTheBestFrom(before);
    ShowTheBest();
    AllocationRun::Step("Please Wait...");
    AutoTrial = 0;
    State().AddClass = true;
    CreatePossibleMABkup();
    // The designed search ends at the run's time limit too, or where it goes round without placing
    // anything; the searches leave a second of a minute's limit to the fill, or the close's time where
    // that is more.
    const TRunStop searches = AStop.Earlier(std::max(std::min(1.0, AStop.Seconds() / 60), CloseSeconds(AStop)));
    const TRunStop designed = GivingWayWhenStuck(searches);
    FinishAutoAllocations(&designed);
    const TFillTry fill = FillTried(searches, AFill, before, patiences.fillBeforeTheSearchAgain, patiences.fillPaceStates);
    bool filled = fill.completed || PrepareFailed;
    if (!filled) {
      // Where the fill gave way on its pace, the search again leaves it the time of the states it did not
      // take (and the fill's own second) to go on from its best cells, unless the search has by then
      // left fewer periods than the fill.
      const double owed = fill.statesLeft > 0 ? fill.seconds + std::min(1.0, searches.Seconds() / 60) : 0;
      const TRunStop early = searches.Earlier(owed);
      const int fillLeast = fill.least;
      const auto best = std::make_shared<TBestPeriods>();
      const TRunStop onTheClock =
          owed > 0 ? searches.Or([early, fillLeast, best] { return early.TimeUp() && !best->Under(fillLeast); }) : searches;
      const TRunStop search = AAgain.resourcesInAll > 0 ? GivingWayOnItsWork(onTheClock, AAgain.resourcesInAll) : onTheClock;
      // After so many of the states the search again reports, the fill is tried once more from its best
      // state, with the patience of the fill the walk follows and no give-way on its pace, and the search
      // again goes on only where that does not complete the cells.
      if (const int secondFillAfter = AAgain.secondFillAfter; secondFillAfter > 0) {
        SearchAgain(search.Or([search, secondFillAfter] { return search.Reports() >= secondFillAfter; }), &before);
        if (State().SumPeriodsLeft > 0 && !search.Now())
          filled = FillTried(searches, AFill, before, patiences.fillBeforeTheWalk, 0).completed || PrepareFailed;
      }
      if (!filled) SearchAgain(search, &before);
      filled = filled || FilledOn(searches, fill, AFill, before, patiences.fillBeforeTheSearchAgain) || PrepareFailed;
    }
    if (filled) {
      AResult.startLeft = AllocationRun::PeriodsLeft(before);
      AResult.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
      AResult.end = AllocationRun::EndOf(searches, AResult.periodsLeft, 0);
    } else {
      AResult = CloseRun(before, open, searches);
    }
    RestoreFromPossibleMABkup();
    State().Statistics.periodsPlaced = AllocatedCells() - cells;
  }, AResult);
}

}  // namespace SecondGeneration
