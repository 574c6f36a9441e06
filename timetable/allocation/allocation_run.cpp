#include "timetable/allocation/allocation_run.h"

#include <QScopeGuard>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "timetable/allocation/adjacent_rules.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/best_state.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_trial.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/top_roll_class_bounds.h"

namespace AllocationRun {

namespace {

// "N cells were placed against a rule: 2 against unavailability, 1 against the spread."
QString ForcedText(const TRunResult& r) {
  return Counted(r.forcedCells, "cell was", "cells were") + " placed against a rule" +
         (r.forcedRules.isEmpty() ? QString(".") : ": " + r.forcedRules + ".");
}

QString EndText(const TRunResult& r) {
  switch (r.end) {
    case TEnd::Complete:
      return r.startLeft == 0 ? "There are no groups or meetings with periods left to allocate."
                              : "Auto Allocate is complete: every group and meeting period is allocated.";
    case TEnd::AgainstRules:
      return "Every group and meeting period is allocated, but not within the rules: " +
             JoinSentences(r.forcedCells > 0 || r.rulesNotKept.isEmpty() ? ForcedText(r) : QString(), r.rulesNotKept);
    case TEnd::TimeLimit:
      return "Auto Allocate stopped at its time limit of " + QString::number(int(r.limitSeconds + 0.5)) +
             " seconds; the best allocations found are kept.";
    case TEnd::Cancelled: return "Auto Allocate was cancelled; the best allocations found are kept.";
    case TEnd::Stopped: return "Auto Allocate found no further allocation it could make.";
    case TEnd::Failed:
      return "Auto Allocate stopped on an internal error (" + r.error + "); " +
             (r.periodsLeft < r.startLeft ? "the best allocations found are kept."
                                          : "the allocations are as they were before it started.");
  }
  return {};
}

// The run's end when AStop came before its search, AStartLeft periods left when it began (-1: those
// left now): the cells as PossibleAA holds them, with why AWhy's rows cannot be placed.
TRunEnd AsPrepared(const TRunStop& AStop, int AStartLeft = -1, const QString& AWhy = {}) {
  TRunResult result;
  result.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
  result.startLeft = AStartLeft < 0 ? result.periodsLeft : AStartLeft;
  result.end = EndOf(AStop, result.periodsLeft, 0);
  if (result.periodsLeft > 0) result.impossible = AWhy;
  return {std::move(result)};
}

// The result of a run that ends without a close of its own (an engine that said why and stopped): the
// cells as they are.
TRunResult AsTheCellsAre() {
  TRunResult result;
  result.startLeft = result.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
  result.end = result.periodsLeft == 0 ? TEnd::Complete : TEnd::Stopped;
  result.message = ClosingMessage(result);
  return result;
}

// AStop, that also comes once the run keeps a state that leaves no more than AFloor periods, the fewest
// any timetable leaves (TSetAside::Floor): no search can do better. Counted as the states kept are, on
// the whole school's rows (the periods set aside count as left while they are).
TRunStop AtTheFloor(const TRunStop& AStop, int AFloor) {
  if (AFloor <= 0) return AStop;
  return AStop.Or([AFloor] { return KeptLeast() >= 0 && KeptLeast() <= AFloor; });
}

}  // namespace

namespace {

bool gForcing = false;
// AFlag true while the scope lasts.
class TRaised {
public:
  explicit TRaised(bool& AFlag) : fFlag(AFlag) { fFlag = true; }
  ~TRaised() { fFlag = false; }
  TRaised(const TRaised&) = delete;
  TRaised& operator=(const TRaised&) = delete;

private:
  bool& fFlag;
};
}  // namespace

bool Forcing() { return gForcing; }

namespace {

// What the press ends on, for Run to close; none where it ends without a close (an engine that said why
// and stopped).
std::optional<TRunEnd> RunThePress(TMode AMode, bool ALocked, TRunBudget& budget) {
  const FirstGeneration::TEngine first(ALocked);
  const SecondGeneration::TEngine nine(ALocked, budget.Patiences());
  const TRunStop& press = budget.Press();
  const TRunStop& stop = budget.Steps();
  // What no timetable can complete is set aside, so that the searches go on for the rest.
  TSetAside setAside;
  if (AMode == TMode::FirstGeneration || AMode == TMode::Blocking) {
    // A preparation the stop cut short leaves the model's allocations, and the run ends there.
    // An internal error in it ends the run, the model's allocations kept.
    std::optional<TRunResult> failed;
    const bool prepared = first.Prepare(stop, failed);
    // The close's advice prepares again and judges the cells kept in a feasibility pass: the steps leave
    // it twice as long as this took.
    const double closeRoom = 2 * stop.Elapsed();
    budget.LeaveRoomForTheClose(closeRoom);
    if (prepared) first.SetAside(setAside, stop, failed);
    if (failed) return TRunEnd{*std::move(failed)};
    if (stop.Now() && !FirstGeneration::Prepared()) {
      setAside.PutBack();
      return AsPrepared(stop);
    }
    // Where its fill stalls, the 9.1 engine walks over complete timetables from the best state, with that
    // engine's analysis.
    const FirstGeneration::TWalk walk = [ALocked](const TRunStop& AStop, TRunResult& AResult) {
      const TNinePointOneFor nine(true);
      const TNotKept walking;
      return SecondGeneration::WalkWhatIsLeft(ALocked, AStop, AResult) == SecondGeneration::TWalked::Timetable;
    };
    // Where the run reaches what no timetable can do better than, it ends there: the close's stop (the
    // press's own) says how it ended. Blocking places only what the pattern takes, and a stop takes that
    // back.
    const FirstGeneration::TWalk walks = budget.Walks(setAside.Periods()) ? walk : FirstGeneration::TWalk();
    if (const int floor = setAside.Floor(); floor > 0 && AMode != TMode::Blocking) {
      TRunBudget floored(AtTheFloor(budget.Press(), floor), AMode, budget.Patiences());
      floored.LeaveRoomForTheClose(closeRoom);
      return first.Run(floored, &setAside, walks);
    }
    return first.Run(budget, &setAside, walks);
  }
  {
    // An internal error in the preparation leaves the cells as they were, and ends the run.
    TRunResult failed;
    if (!RunStep(failed, [&] { nine.Prepare(stop); })) {
      failed.startLeft = failed.periodsLeft;
      return TRunEnd{std::move(failed)};
    }
  }
  const double firstPreparation = stop.Elapsed();
  // The advice the close may make again on the cells kept prepares as this did and recodes them, after a
  // search that closes past its stop: the steps leave it twice this and the close's recoding.
  budget.LeaveRoomForTheClose(2 * firstPreparation + SecondGeneration::CloseSeconds(press));
  if (SecondGeneration::PrepareStopped) return AsPrepared(stop);
  // Where something is set aside, the fill alone from the prepared state is kept in reserve: the search
  // for the rest may end in a state that fills worse. The fill prepares its own engine's state, so the
  // one run's is prepared again, with the rows set aside that the first preparation showed.
  std::optional<TBestState> reserve;
  if (!SecondGeneration::PrepareFailed && !stop.Now()) {
    const Array2DByte open = SecondGeneration::OpenToTheRun(true);
    if (!CannotBePlaced(open, TheCells.PossibleAA).isEmpty()) {
      TRunResult failed;
      failed.startLeft = PeriodsLeft(TheCells.PossibleAA);
      if (!RunStep(failed, [&] { FirstGeneration::FillCells(ALocked, stop); })) return TRunEnd{std::move(failed)};
      reserve = TBestState{TheCells.PossibleAA, PeriodsLeft(TheCells.PossibleAA)};
      setAside.Take(open);
      // An internal error there ends the run on the filled state.
      if (!RunStep(failed, [&] { nine.Prepare(stop); })) {
        failed.impossible = setAside.Why();
        setAside.PutBack();
        TheCells.PossibleAA = std::move(reserve->cells);
        failed.periodsLeft = reserve->left;
        return TRunEnd{std::move(failed)};
      }
      if (SecondGeneration::PrepareStopped) {
        const QString why = setAside.Why();
        setAside.PutBack();
        if (reserve->left < PeriodsLeft(TheCells.PossibleAA)) TheCells.PossibleAA = std::move(reserve->cells);
        return AsPrepared(stop, failed.startLeft, why);
      }
    }
  }
  const int setAsidePeriods = setAside.Periods();
  budget.ShareTheForcing(setAsidePeriods, firstPreparation);
  const bool bothEngines = budget.BothEngines(setAsidePeriods);
  const bool walks = budget.Walks(setAsidePeriods);
  // The search and the fill end where the run reaches the floor; the three phases' forcing then starts.
  const int floor = setAside.Floor();
  const TRunStop fillStop = AtTheFloor(budget.OneRunFill(setAsidePeriods), floor);
  const std::vector<int> impossibleRows = setAside.Rows();
  // The fill tried from the one run's designed state first: it completes many schools at once. Where it
  // leaves periods, the cells are put back and the one run prepared again, to search on from there; tried
  // on, it starts from the best cells it reached.
  std::optional<TBestState> fillBest;
  const SecondGeneration::TFillFirst fillFirst = [&](const TRunStop& ATry, bool AOn) {
    const Array2DByte designed = TheCells.PossibleAA;
    if (AOn && fillBest) TheCells.PossibleAA = fillBest->cells;
    FirstGeneration::FillCells(ALocked, ATry, &impossibleRows, true);
    const int filled = PeriodsLeft(TheCells.PossibleAA);
    if (filled == 0) return true;
    KeepIfFewer(fillBest, TheCells.PossibleAA, filled);
    // The progress has shown the fill's count: a stop in the search again, which goes on from the
    // designed state, keeps the filled one where nothing after it does better. Its count is of the whole
    // school.
    KeepIfFewer(reserve, TheCells.PossibleAA, filled + setAsidePeriods);
    TheCells.PossibleAA = designed;
    nine.Prepare(stop);
    return false;
  };
  TRunResult result;
  // The cells the engine's advice describes (none: no advice, or the forcing's own): where the steps after
  // its close change them or put back what was set aside, it is made again on the kept cells.
  Array2DByte advised;
  // The steps after the search end the run on an internal error, the best state found before them kept.
  bool failed = false;
  // Where both engines search, the first generation's searches from the start go first, until they stall
  // (FirstGenerationFirst): they complete at once many schools that the one run takes long on. Where they
  // do not complete the school, the cells they came to are kept in reserve, the prepared cells put back and
  // the one run prepared again.
  bool completed = false, stoppedAfterThem = false;
  if (bothEngines && press.Limited() && budget.RoomForFirstGenerationFirst(firstPreparation) && !stop.Now() &&
      !SecondGeneration::PrepareFailed && PeriodsLeft(TheCells.PossibleAA) > 0) {
    const Array2DByte prepared = TheCells.PossibleAA;
    result.startLeft = result.periodsLeft = PeriodsLeft(prepared);
    // The progress shows from here on, as it does from the one run's start.
    Step("Please Wait... searching from the start");
    if (!RunStep(result, [&] {
          if (FirstGeneration::SearchFromTheStart(ALocked, budget.FirstGenerationFirst(), budget.Patiences())) {
            completed = PeriodsLeft(TheCells.PossibleAA) == 0;
            if (completed) return;
            reserve = TBestState{TheCells.PossibleAA, PeriodsLeft(TheCells.PossibleAA)};
          }
          TheCells.PossibleAA = prepared;
          nine.Prepare(stop);
        }))
      return TRunEnd{std::move(result)};
    if (!completed && SecondGeneration::PrepareStopped) {
      if (reserve) TheCells.PossibleAA = std::move(reserve->cells);
      reserve.reset();
      stoppedAfterThem = true;
    }
  }
  if (completed) {
    result.periodsLeft = 0;
    result.end = EndOf(stop, 0, 0);
  } else if (stoppedAfterThem) {
    // The steps' end came in the one run's preparation: no search, the cells the searches from the start
    // came to, from which the forcing still has its share of the limit.
    result = AsPrepared(stop, result.startLeft).result;
  } else if ((stop.Now() || PeriodsLeft(TheCells.PossibleAA) == 0 || SecondGeneration::State().SumPeriodsLeft == 0) &&
             !SecondGeneration::PrepareFailed) {
    // The preparation took all the time, or nothing is left but what is set aside: no search, the
    // prepared cells filled.
    result.startLeft = result.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
    result.end = EndOf(stop, result.periodsLeft, 0);
  } else {
    // An internal error in the search is the run's to end: the cells as they were before it.
    if (!nine.Search(AtTheFloor(budget.OneRunSearch(setAsidePeriods), floor), result, fillFirst,
                     budget.OneRunSearchAgain(setAsidePeriods))) {
      if (result.end != TEnd::Failed) return std::nullopt;  // refused: another engine's run is under way and ends with its result
      failed = true;
    }
    if (result.periodsLeft > 0) advised = TheCells.PossibleAA;
  }
  if (setAsidePeriods > 0) {
    setAside.PutBack();
    result.startLeft += setAsidePeriods;
    result.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
    if (result.periodsLeft > 0 && (result.end == TEnd::Complete || result.end == TEnd::AgainstRules))
      result.end = TEnd::Stopped;
    result.impossible = setAside.Naming({result.impossible, result.named});
  }
  // The fill ends this mode's run too: what the rules still let in, placed row by row, and placed again
  // with room made for what is left while the time allows. Begun after its stop, it has the little the
  // budget leaves it (LateFillSeconds), and none past the limit.
  const double grace = budget.LateFillSeconds();
  const auto fillUntil = [&](const TRunStop& AFill) {
    // The state the steps before it kept is shown first: a fill begun too late to run leaves it as the result.
    if (!failed) Kept(result.periodsLeft);
    if (!failed && result.periodsLeft > 0) Step("Please Wait... filling what the rules let in");
    const bool late = AFill.Now();
    // At the floor no fill can place more.
    const bool floored = floor > 0 && result.periodsLeft <= floor;
    if (!failed && !floored && result.periodsLeft > 0 && !AFill.Cancelled() && (!late || grace > 0)) {
      bool better = false;
      failed = !RunStep(result, [&] {
        better = FirstGeneration::FillCells(ALocked, late ? TRunStop::Grace(grace) : AFill, late ? nullptr : &impossibleRows,
                                            true, setAsidePeriods);
      });
      if (better) result.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
      if (!late && !failed) result.end = EndOf(AFill.Earlier(std::min(1.0, AFill.Seconds() / 60)), result.periodsLeft, 0);
    }
    if (reserve && reserve->left < result.periodsLeft) {
      TheCells.PossibleAA = std::move(reserve->cells);
      result.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
      reserve.reset();
    }
  };
  fillUntil(fillStop);
  // Where the walk cannot go from the fill's state, the fill goes on until the steps' end.
  if (!failed && walks && result.periodsLeft > 0 && result.impossible.isEmpty() && !stop.Now()) {
    const TEnd filled = result.end;
    SecondGeneration::TWalked walked;
    {
      const TNotKept walking;
      const TStepNamed step("Please Wait... walking over complete timetables from the best state");
      walked = SecondGeneration::WalkWhatIsLeft(ALocked, stop, result);
    }
    if (walked == SecondGeneration::TWalked::Timetable) Kept(PeriodsLeft(TheCells.PossibleAA));
    if (walked == SecondGeneration::TWalked::Short) fillUntil(stop);
    // Stopped at the steps' end, the three phases' walk leaves the forcing the rest of the limit.
    if (AMode == TMode::ThreePhases && walked == SecondGeneration::TWalked::ToItsStop && !press.Now()) result.end = filled;
  }
  if (!failed && AMode == TMode::ThreePhases && budget.RoomToForce()) {
    // Refused (another engine's run under way), the forcing leaves the one run's result, on its cells.
    const Array2DByte kept = TheCells.PossibleAA;
    const SchoolFacts::TScore score = result.Score();
    const TRaised forcing(gForcing);
    if (!SecondGeneration::ForceWhatIsLeft(ALocked, press, result, setAsidePeriods,
                                           budget.ForcingWalkRound(setAsidePeriods))) TheCells.PossibleAA = kept;
    // A forcing's result comes with its advice, on its cells.
    else if (TheCells.PossibleAA != kept || !(result.Score() == score)) advised.clear();
  }
  if (!failed && !advised.empty() && (TheCells.PossibleAA != advised || setAsidePeriods > 0))
    SecondGeneration::AdviseOnTheCells(result, ALocked);
  return TRunEnd{std::move(result), true};
}

}  // namespace

TRunResult Run(TMode AMode, bool ALocked, const TRunSettings& ASettings) {
  TRunBudget budget(ASettings, AMode);
  // The engines work on the blocking pattern's columns for the run's duration in the blocking mode alone.
  const auto blocking = qScopeGuard([was = AutoBlock] { AutoBlock = was; });
  AutoBlock = AMode == TMode::Blocking;
  // The progress shows the best state the run keeps, from the cells as they are at the press.
  const TRunProgress progress;
  // Each preparation of the 9.1 engine matches the roll classes the same way while the model stays.
  const TTopRollClassBoundsOnce bounds;
  std::optional<TRunEnd> end = RunThePress(AMode, ALocked, budget);
  if (!end) return AsTheCellsAre();
  Close(*end, budget.Press());
  return std::move(end->result);
}


QString ClosingMessage(const TRunResult& r) {
  QString st = JoinSentences(r.notes, EndText(r));
  if (r.end == TEnd::Failed && r.periodsLeft >= r.startLeft) return st;
  if (r.end == TEnd::AgainstRules || r.forcedCells > 0) {
    if (r.end != TEnd::AgainstRules) st = JoinSentences(st, ForcedText(r));
    if (r.forcedHeldTwice > 0)
      st = JoinSentences(st, "They hold a teacher, room or roll class twice in a period " +
                        Counted(r.forcedHeldTwice, "time.", "times."));
    // Why some had to be forced, where the rules alone show it.
    if (r.periodsLeft == 0) st = JoinSentences(st, r.impossible);
  }
  if (r.periodsLeft > 0) {
    if (r.periodsLeft >= r.startLeft) st = JoinSentences(st, "It was not possible to make any additional allocations.");
    st = JoinSentences(st, PeriodsLeftText(r.periodsLeft));
    st = JoinSentences(st, r.impossible);
  }
  if (r.end != TEnd::Complete) st = JoinSentences(st, r.advice);
  if (!st.endsWith('.')) st += '.';
  return st;
}

namespace {

// The result's time from AStop, and the caption and the bar ended on its count, drawn before the progress
// closes.
void Ended(TRunResult& AResult, const TRunStop& AStop) {
  AResult.limitSeconds = AStop.Seconds();
  AResult.seconds = AStop.Elapsed();
  if (TRunProgress* progress = TRunProgress::Current()) progress->End(AResult.periodsLeft);
}

}  // namespace

void Close(TRunEnd& AEnd, const TRunStop& AStop) {
  TRunResult& result = AEnd.result;
  if (!AEnd.ownMessage) {
    Close(result, AStop);
  } else {
    Ended(result, AStop);
    if (result.message.isEmpty()) CloseProgress();
    else ShowClosingMessage(result.message);
  }
  if (AEnd.noteShortRows) FirstGeneration::NoteGroupsWithoutTeacherOrRoomShort(TheCells.PossibleAA);
}

void Close(TRunResult& AResult, const TRunStop& AStop) {
  Ended(AResult, AStop);
  AdjacentRules::NameWhatTheCellsBreak(AResult);
  AResult.message = ClosingMessage(AResult);
  ShowClosingMessage(AResult.message, AResult.end == TEnd::Failed);
}

}  // namespace AllocationRun
