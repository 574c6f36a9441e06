#include "timetable/allocation/allocation_driver.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

#include "core/messages.h"
#include "core/progress.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/best_state.h"
#include "timetable/allocation/block_selection.h"
#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/existing_allocations.h"
#include "timetable/allocation/fill_ruin.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/prepared_state.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/search_again.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

using BrokenAllocations::RowsClash;

namespace {

// Whether the first search may count its state for the progress again: 50 ms after it last did.
bool CaptionCountDue() {
  static auto counted = std::chrono::steady_clock::time_point{};
  const auto now = std::chrono::steady_clock::now();
  if (now - counted < std::chrono::milliseconds(50)) return false;
  counted = now;
  return true;
}

// A search's count of the periods left in the best state it keeps, reported to its stop, which may give
// way on it, and to the run's progress.
void ShowLeft(const TRunStop& AStop, int ALeft) {
  AStop.Reached(ALeft);
  AllocationRun::Kept(ALeft);
}

// Thrown by a feasibility pass asked for once the run must stop; the search that asked ends there.
struct TStopped {};

// One FinishAutoAllocations call: the main loop and its nested steps share this state; the saved free
// choices go with the object, whatever way the call ends.
class TFinishAutoAllocations {
public:
  explicit TFinishAutoAllocations(const TRunStop& AStop) : fStop(AStop) {}
  bool Run();

private:
  DegreesOfFeasibility Pass(bool AIneligibleOnly) {
    if (fStop.Now() || (State().gPassBound > 0 && State().gCounters.Passes >= State().gPassBound)) throw TStopped{};
    ++State().gCounters.Passes;
    return AllocationFeasibility(AIneligibleOnly ? 1 : 0, Halfway);
  }
  static void setDegreesOfFreedom() { DegreesOfFreedom = BlockBound(NoPeriodsTD()) + 1; }
  static void ApplyForced(bool ANotEligCloses = false) {
    for (int i = 1; i <= TheCells.LastCount; ++i) {
      const AllocRecord e = At(TheCells.LastAllocate, i);
      if (ANotEligCloses && e.AllocType == notElig) {
        // A closed cell is not closed again: its counters were lowered when it closed.
        if (Cell(e.AllocGroup, e.AllocPeriod) == 1) Noteligible(e.AllocPeriod, e.AllocGroup);
        continue;
      }
      autoAllocate(e.AllocType, e.AllocNumber, e.AllocPeriod, e.AllocGroup);
      if (e.AllocType == Lastdouble && e.AllocNumber == 11)
        autoAllocate(e.AllocType, e.AllocNumber, e.AllocPeriod - 1, e.AllocGroup);
    }
  }
  static void ApplyIneligibles() {
    for (int i = 1; i <= TheCells.LastIneligCount; ++i) {
      const AllocRecord e = At(TheCells.LastAllocate, i);
      if (Cell(e.AllocGroup, e.AllocPeriod) == 1) Noteligible(e.AllocPeriod, e.AllocGroup);
    }
  }
  static void ApplyRecorded(bool ANotEligCloses = false) {
    if (TheCells.LastIneligCount > 0) ApplyIneligibles();
    else ApplyForced(ANotEligCloses);
  }
  void Refresh() { Count = State().SumPeriodsLeft != 0 ? 1 : 0; }
  void Confirm() {
    ConfirmAllocations();
    Count = 0;
  }
  void Settle() {
    if (DegFree == NotFeasible && Count > 0) Result = TryToBecomeFeasible(false);
    else Confirm();
  }
  void TheLoop();
  bool TryToBecomeFeasible(bool MoreThanOne);
  void Forced();
  void Ineligibles();
  void Choices();
  void PlaceGroupsWithoutTeacherAndRoom();

  bool GoOn() const { return !fStop.Now(); }

  const TRunStop& fStop;
  bool Result = true;
  int Count = 0;
  DegreesOfFeasibility DegFree = NotFeasible;
  int MoreThan1Bkup = 0;
  TAllocRecord MoreThan1DegFreeBkup;
  int HasAllocated = 0;
  int hasAllocatedBkup = 0;
};

void TFinishAutoAllocations::TheLoop() {
  ++HasAllocated;
  const AllocRecord e = At(MoreThan1DegFreeBkup, HasAllocated);
  autoAllocate(e.AllocType, e.AllocNumber, e.AllocPeriod, e.AllocGroup);
  if (e.AllocType == DoubleA) autoAllocate(e.AllocType, e.AllocNumber, e.AllocPeriod - 1, e.AllocGroup);
  hasAllocatedBkup = HasAllocated;
  Refresh();
  DegFree = MoreThanNoDegrees;
  if (Count != 1) return;
  do {
    TheCells.LastCount = 0;
    TheCells.LastIneligCount = 0;
    DegFree = Pass(false);
    if (DegFree == NoDegrees) ApplyForced();
    else if (DegFree == IsInEligible || (DegFree == NotFeasible && TheCells.LastIneligCount > 0)) ApplyIneligibles();
    Refresh();
  } while ((DegFree == NoDegrees || DegFree == IsInEligible) && Count != 0);
}

bool TFinishAutoAllocations::TryToBecomeFeasible(bool MoreThanOne) {
  if (AutoBlock) return false;
  FeasibilityValue = 0;
  if (AdjustToFixInfeasibility(&fStop)) {
    TheCells.MoreThan1DegFreeCount = 0;
    TheCells.LastCount = 0;
    TheCells.LastIneligCount = 0;
    HasAllocated = 0;
    Count = 0;
    return true;
  }
  if (MoreThanOne && HasAllocated < MoreThan1Bkup) {
    FeasibilityValue = 0;
    RemoveAllocations();
    ++State().gCounters.StepBacks;
    return true;
  }
  if (State().AllocLoopCount == 20 || !MoreThanOne) {
    while (hasAllocatedBkup < MoreThan1Bkup) {
      FeasibilityValue = 0;
      RemoveAllocations();
      ++State().gCounters.StepBacks;
      const AllocRecord e = At(MoreThan1DegFreeBkup, hasAllocatedBkup);
      checkPutBack(e.AllocGroup, e.AllocPeriod);
      if (e.AllocType == DoubleA) checkPutBack(e.AllocGroup, e.AllocPeriod - 1);
      HasAllocated = hasAllocatedBkup;
      TheLoop();
      if (DegFree == NotFeasible && Count > 0) continue;
      Confirm();
      if (State().AllocLoopCount >= 20) State().AllocLoopCount = 0;
      return true;
    }
  }
  return false;
}

void TFinishAutoAllocations::Forced() {
  do {
    ApplyRecorded();
    Refresh();
    if (Count != 1) continue;
    switch (Pass(true)) {
      case NotFeasible:
        ApplyRecorded(true);
        Refresh();
        Result = TryToBecomeFeasible(false);
        break;
      case NoDegrees:
      case IsInEligible:
        do {
          DegFree = Pass(false);
          if (DegFree == NotFeasible || DegFree == NoDegrees) ApplyRecorded();
          Refresh();
        } while (DegFree == NoDegrees && Count != 0);
        Settle();
        break;
      case MoreThanNoDegrees: Confirm(); break;
    }
  } while (Count != 0 && Result);
}

void TFinishAutoAllocations::Ineligibles() {
  do {
    ApplyIneligibles();
    Refresh();
    if (Count != 1) continue;
    switch (Pass(true)) {
      case NotFeasible:
        ApplyRecorded();
        Refresh();
        Result = TryToBecomeFeasible(false);
        break;
      case NoDegrees:
      case IsInEligible:
        do {
          DegFree = Pass(false);
          if (DegFree == NoDegrees) ApplyForced();
          else if (DegFree == IsInEligible) ApplyIneligibles();
          Refresh();
        } while ((DegFree == NoDegrees || DegFree == IsInEligible) && Count != 0);
        Settle();
        break;
      case MoreThanNoDegrees: Confirm(); break;
    }
  } while (Count != 0 && Result);
}

void TFinishAutoAllocations::Choices() {
  ++State().gCounters.ChoiceRounds;
  if (AutoBlock) SelectBlocksToAllocate();
  MoreThan1Bkup = TheCells.MoreThan1DegFreeCount;
  if (MoreThan1Bkup <= 0) {
    Result = false;
    return;
  }
  MoreThan1DegFreeBkup.assign(TheCells.MoreThan1DegFreeAllocate.begin(),
                              TheCells.MoreThan1DegFreeAllocate.begin() + std::min<std::ptrdiff_t>(MoreThan1Bkup + 1,
                                                                                           std::ptrdiff_t(TheCells.MoreThan1DegFreeAllocate.size())));
  MoreThan1DegFreeBkup.resize(std::size_t(MoreThan1Bkup + 2));
  HasAllocated = 0;
  do {
    TheLoop();
    if (DegFree == NotFeasible && Count > 0) Result = TryToBecomeFeasible(true);
    else Confirm();
  } while (HasAllocated < MoreThan1Bkup && Result && Count != 0 && GoOn());
}

// The main loop ends once no teacher has periods left; a group whose classes have no teacher or room
// may still have some. Each of its open cells is tried in turn and kept when the pass finds the
// timetable still feasible with it.
void TFinishAutoAllocations::PlaceGroupsWithoutTeacherAndRoom() {
  if (AutoBlock || FeasibilityValue != 0 || State().SumPeriodsLeft != 0) return;
  for (int g = 1, rows = AllocationRows(), P = NoPeriodsTD(); g <= rows && GoOn(); ++g)
    for (int c = 1; c <= P && PeriodsLeftOfRow(g) > 0; ++c) {
      if (Cell(g, c) != 1) continue;
      autoAllocate(putA, 24, c, g);
      if (Pass(true) == NotFeasible) RemoveAllocations();
      else ConfirmAllocations();
      FeasibilityValue = 0;
    }
}

bool TFinishAutoAllocations::Run() {
  TheCells.LastCount = 0;
  TheCells.LastIneligCount = 0;
  setDegreesOfFreedom();
  const int G = NoGroupsTD(), P = NoPeriodsTD(), cells = (G + NoMeetingsTD()) * P + 2;
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  int size;
  if (RC * P > State().SumPeriodsLeft && RC * P > DegreesOfFreedom) size = G * P + 2;
  else size = (DegreesOfFreedom < State().SumPeriodsLeft ? State().SumPeriodsLeft : DegreesOfFreedom) + 2;
  // A pass may record an entry for every cell; the lists are never smaller than that.
  TheCells.LastAllocate.assign(std::size_t(std::max(size, cells)), AllocRecord{});
  TheCells.MoreThan1DegFreeAllocate.assign(std::size_t(std::max(DegreesOfFreedom + 2, cells)), AllocRecord{});
  if (Pass(true) != NotFeasible) {
    do {
      Result = true;
      setDegreesOfFreedom();
      TheCells.LastCount = 0;
      TheCells.LastIneligCount = 0;
      switch (Pass(false)) {
        case NotFeasible:
          ApplyRecorded();
          Refresh();
          Result = TryToBecomeFeasible(false);
          break;
        case NoDegrees: Forced(); break;
        case IsInEligible: Ineligibles(); break;
        case MoreThanNoDegrees: Choices(); break;
      }
      if (State().gDesignedSearch) {
        // The progress counts a new best as a stop now would keep it: without a half double the next step
        // would make whole. The take-back that counts it is tried on a copy, a few times a second; the
        // search's end shows its own count.
        const int left = PeriodsLeft(), least = AllocationRun::KeptLeast();
        fStop.Reached(left);
        if (least >= 0 && left < least && CaptionCountDue())
          AllocationRun::Kept(LeftOnceTakenBack(State().gPrepared));
      }
    } while (Result && State().SumPeriodsLeft != 0 && (State().MCGPeriodsLeft != 0 || !AutoBlock) && GoOn());
  }
  PlaceGroupsWithoutTeacherAndRoom();
  return true;
}

}  // namespace

unsigned SearchSeed = 0;

const TRunCounters& RunCounters() { return State().gCounters; }

bool FinishAutoAllocations(const TRunStop& AStop) {
  TFinishAutoAllocations run(AStop);
  return run.Run();
}

namespace {

// The analysis tables are those of the model as it is: every group, meeting and period has its row.
bool AnalysisTablesFit() {
  const std::size_t rows = std::size_t(NoGroupsTD() + NoMeetingsTD() + 1), columns = std::size_t(NoPeriodsTD() + 1);
  return TheSchool.PeriodsForGrp.size() >= rows && ArrayGroupClash.size() >= rows && TheSchool.GroupMaxPeriodsPerDay.size() >= rows &&
         TheSchool.PeriodDay.size() >= columns && TheSchool.DoublePeriod.size() >= columns && TheSchool.PeriodLoad.size() >= columns &&
         !TheSchool.PeriodsOnDay.empty();
}

// PossibleAA holding the model's allocations and nothing else, so that a caller writing the result back
// changes nothing.
void KeepTheModelsAllocations() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  TheCells.PossibleAA = Array2DByteSetLength({}, G + M, P);
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDList->Item(g - 1);
    const TPeriodAllocatedTDList* list = AutoBlock ? group->_ListBlockPeriodsAllocated.get() : &group->_ListPeriodsAllocated;
    if (list)
      for (const TPeriodAllocatedTD* a : *list)
        if (const int p = TBaseName::OrderNoOf(a->fPeriod); p >= 1 && p <= P) SetCell(g, p, 2);
  }
  for (int m = 1; m <= M; ++m) {
    TMeetingTD* meeting = MeetingTDList->Item(m - 1);
    if (const int p = TBaseName::OrderNoOf(AutoBlock ? meeting->fColPeriod : meeting->GetPeriod()); p >= 1 && p <= P)
      SetCell(G + m, p, 2);
  }
}

// What a search counts from a prepared state on starts again at nothing.
void ResetTheSearchCounts() {
  State().AllocCount = 0;
  State().AllocLoopCount = 0;
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  ClearLastChance();
}

// The run's state built from the model, its allocations taken over (all of them fixed when Locked).
// False when AStop came first: the state is then half built.
bool PrepareFromModel(bool Locked, const TRunStop& AStop = TRunStop()) {
  GetScaledPeriods(AutoBlock);
  TheCells.PossibleAA = Array2DByteSetLength(std::move(TheCells.PossibleAA), NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
  State().AddClass = false;
  MaximumSinglePeriodsPerDayForGroups();
  FeasibilityValue = 0;
  Halfway = NoPeriodsHalfWay();
  InitialiseTheData();
  if (const AllocationRun::TSetAside* setAside = AllocationRun::TSetAside::Current()) setAside->LowerLoads();
  if (!SetUpAllocationsAlreadyMade(Locked, AStop)) return false;
  CannotAllocate = {};
  ResetTheSearchCounts();
  return true;
}

// While held, the state the model gives is built once and given back for each preparation after:
// the model, its tables and what is set aside stay as they are meanwhile.
class TPrepareOnce {
public:
  TPrepareOnce() : fOuter(gOnce) { gOnce = this; }
  ~TPrepareOnce() { gOnce = fOuter; }
  TPrepareOnce(const TPrepareOnce&) = delete;
  TPrepareOnce& operator=(const TPrepareOnce&) = delete;

  static bool Prepare(bool Locked, const TRunStop& AStop) {
    if (!gOnce) return PrepareFromModel(Locked, AStop);
    if (!gOnce->fTaken) {
      if (!PrepareFromModel(Locked, AStop)) return false;
      gOnce->fState.Take();
      gOnce->fTaken = true;
      return true;
    }
    gOnce->fState.Give();
    ResetTheSearchCounts();
    return true;
  }

private:
  static inline TPrepareOnce* gOnce = nullptr;
  TPrepareOnce* fOuter;
  TPreparedState fState;
  bool fTaken = false;
};

// The state built again from the model, then AKeep's other allocations put as the preparation puts
// the model's; one the rules no longer let in is left out. False when AStop came first: the state then
// holds only some of them, and is no state to keep.
bool PrepareKeeping(const Array2DByte& AKeep, const TRunStop& AStop) {
  const auto done = qScopeGuard([] { FeasibilityValue = 0; });
  if (!TPrepareOnce::Prepare(State().gLocked, AStop)) return false;
  for (int g = 1, rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD(); g <= rows; ++g) {
    if (AStop.Now()) return false;
    for (int c = 1; c <= P; ++c)
      if (HeldIn(AKeep, g, c) && Cell(g, c) == 1) {
        FeasibilityValue = 0;
        autoAllocate(putA, 24, c, g);
      }
  }
  return true;
}

// What one search from the prepared state left: its cells once the rules are kept, the periods left,
// and when it ended infeasible the advice and the rows the first infeasibility note names.
struct TOutcome : AllocationRun::TBestState {
  QString advice;
  int advisedLeft = -1;  // the periods left in the state the advice was found in
  std::vector<int> obstacle;
  bool timeLimit = false;  // the search was stopped by the time limit
  bool cancelled = false;  // or by Cancel
};

// The rows of the note: its group, or the groups and meetings of its teacher, room or roll class.
std::vector<int> RowsOfNote(const AllocRecord& ANote) {
  const int rows = NoGroupsTD() + NoMeetingsTD();
  if (ANote.AllocType == lastSpread || ANote.AllocType == Lastdouble) {
    const int q = std::uint16_t(ANote.AllocGroup);
    return q >= 1 && q <= rows ? std::vector<int>{q} : std::vector<int>{};
  }
  const Array2DInteger* table = ANote.AllocType == teacherA || ANote.AllocType == TeacherDayA ? &TheSchool.GroupNoFromTchr
                                : ANote.AllocType == roomA || ANote.AllocType == RoomDayA   ? &TheSchool.GroupNoFromRm
                                : ANote.AllocType == rClassA || ANote.AllocType == RClassDayA ? &GroupNoFromRC
                                                                                               : nullptr;
  const int x = std::uint16_t(ANote.AllocNumber);
  std::vector<int> found;
  if (!table || x < 1 || x >= int(table->size()) || (*table)[std::size_t(x)].empty()) return found;
  const Array1DInteger& row = (*table)[std::size_t(x)];
  for (int i = 1; i <= row[0] && i < int(row.size()); ++i)
    if (row[std::size_t(i)] >= 1 && row[std::size_t(i)] <= rows) found.push_back(row[std::size_t(i)]);
  return found;
}

TOutcome Search(const TRunStop& AStop) {
  // The tables stay as they are for the length of one search.
  const TFeasibilityMemo memo;
  State().AddClass = true;
  bool stopped = false;
  try {
    while (!FinishAutoAllocations(AStop)) {
    }
  } catch (const TStopped&) {
    stopped = true;
  }
  TOutcome outcome;
  outcome.cancelled = AStop.Cancelled();
  outcome.timeLimit = !outcome.cancelled && AStop.TimeUp();
  // A round stopped halfway is taken back; what a repair cut short noted is no advice.
  if (stopped || outcome.cancelled || outcome.timeLimit) {
    RemoveAllocations();
    FeasibilityValue = 0;
  }
  if (FeasibilityValue != 0) {
    outcome.advice = SuggestionsText(false);
    if (TheCells.nonAllocate.size() > 1) outcome.obstacle = RowsOfNote(TheCells.nonAllocate[1]);
    // A last round made in a position no repair could mend is taken back.
    RemoveAllocations();
  }
  TakeBackBrokenRules(State().gPrepared);
  outcome.left = outcome.advisedLeft = PeriodsLeft();
  outcome.cells = TheCells.PossibleAA;
  return outcome;
}

// A state with room made for what is in the way, so that the next search finds another way: of the
// rows the last infeasibility named and of some rows that still have periods left, their own allocations
// and those of rows that clash with them where they could go are lifted (ejected), the more the longer
// the search has found nothing better; now and then a scattered share of all of them as well.
Array2DByte Ruin(const TOutcome& AFrom, std::mt19937& ARandom, int AAttempt, int AUnchanged) {
  Array2DByte keep = AFrom.cells;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  const auto movable = [](int g, int c) { return !HeldIn(State().gPrepared, g, c); };
  const auto chance = [&ARandom](int APercent) { return int(ARandom() % 100u) < APercent; };
  std::vector<int> stuck;
  for (int g = 1; g <= rows; ++g) {
    int held = 0;
    for (int c = 1; c <= P; ++c) held += HeldIn(keep, g, c);
    if (held < At(TheSchool.PeriodsForGrp, g)) stuck.push_back(g);
  }
  std::shuffle(stuck.begin(), stuck.end(), ARandom);
  std::vector<int> targets = AFrom.obstacle;
  std::shuffle(targets.begin(), targets.end(), ARandom);
  targets.resize(std::min(targets.size(), std::size_t(2 + AUnchanged / 20)));
  for (std::size_t i = 0; i < stuck.size() && i < std::size_t(1 + AAttempt % 3); ++i) targets.push_back(stuck[i]);
  // Every other attempt a light touch: a few of the blockers, the targets' own allocations kept.
  const bool wide = AAttempt % 2 == 1;
  const int share = wide ? std::min(90, 30 + AUnchanged) : 10;  // percent of a target's blockers lifted
  for (int s : targets) {
    const std::vector<int> clashing = ClashingRowList(s);
    for (int c = 1; c <= P; ++c) {
      if (HeldIn(keep, s, c)) {
        if (wide && movable(s, c) && chance(share)) At(keep, s, c) = 1;
        continue;
      }
      if (At(State().gPrepared, s, c) != 1) continue;
      for (const int h : clashing)
        if (HeldIn(keep, h, c) && movable(h, c) && RowsClash(s, h) && chance(share)) At(keep, h, c) = 1;
    }
  }
  if (AAttempt % 5 == 4)
    for (int g = 1; g <= rows; ++g)
      for (int c = 1; c <= P; ++c)
        if (HeldIn(keep, g, c) && movable(g, c) && chance(5)) At(keep, g, c) = 1;
  return keep;
}

void FillRows(const std::vector<int>& AOrder, const TRunStop& AStop, std::mt19937* ARandom);

// Passes one attempt of the search again may make; one still going then stops as at the limit.
constexpr int kAttemptPasses = 3000;
// Attempts without a better state after which, while more than half of the periods are left, the rows the
// last infeasibility named take their periods before the search.
constexpr int kStalledAttempts = 20;

// One attempt of the search again from AFrom: a ruin of it (Ruin) and the search. With AFurther, the rows
// the last infeasibility named take their periods first once the attempts have stalled (above), and a ruin
// that leaves a state the first pass already finds infeasible is ruined once more around the rows that
// pass names, and searched again.
TOutcome Attempt(const TOutcome& AFrom, std::mt19937& ARandom, int AAttempt, int AUnchanged, bool AFurther,
                 const TRunStop& AStop, bool& AStopped) {
  const auto unbound = qScopeGuard([] { State().gPassBound = 0; });
  Array2DByte ruined = Ruin(AFrom, ARandom, AAttempt, AUnchanged);
  AStopped = !PrepareKeeping(ruined, AStop);
  if (AStopped) return {};
  if (AFurther && AUnchanged >= kStalledAttempts && AFrom.left * 2 > State().gStartLeft) {
    std::vector<int> first;
    for (int g : AFrom.obstacle)
      if (PeriodsLeftOfRow(g) > 0) first.push_back(g);
    if (!first.empty()) FillRows(first, AStop, &ARandom);
  }
  const int ruinedLeft = PeriodsLeft();
  State().gPassBound = State().gCounters.Passes + kAttemptPasses;
  TOutcome outcome = Search(AStop);
  if (AFurther && outcome.left >= ruinedLeft && !outcome.obstacle.empty() && !AStop.Now()) {
    TOutcome again;
    again.cells = std::move(ruined);
    again.obstacle = std::move(outcome.obstacle);
    AStopped = !PrepareKeeping(Ruin(again, ARandom, AAttempt | 1, AUnchanged), AStop);
    if (AStopped) return {};
    State().gPassBound = State().gCounters.Passes + kAttemptPasses;
    outcome = Search(AStop);
  }
  return outcome;
}

// Searches again while periods are left and the time allows, from the latest state that left no more
// than the one before it, keeping the best. From AGiveWay attempts on it gives way to the search by
// filling once a quarter of its attempts have found no better state. With AInterlude, at AGiveWay attempts
// it runs AInterlude on its best state instead, and ends if that says it is done; else it goes on for as
// many attempts again, and then gives way; and at APatiences' attempts in a row without a better state, or
// its work in feasibility passes.
// A school the rules make impossible is not searched again. ASeed varies the seed.
void RetryFromBest(TOutcome& ABest, const TRunStop& AStop, const AllocationRun::TPatiences& APatiences, int AGiveWay,
                   const std::function<bool(const TOutcome&)>& AInterlude = {}, unsigned ASeed = 0) {
  const int patience = APatiences.searchAgainAttempts, work = APatiences.searchAgainWork;
  if (ABest.left == 0 || !AStop.Limited() || AStop.Now() || patience <= 0 ||
      !AllocationRun::CannotBePlaced(State().gPrepared, TheCells.PossibleAA).isEmpty())
    return;
  const TPrepareOnce once;
  struct TUse : AllocationRun::TSearchAgainUse<TOutcome> {
    const TRunStop& stop;
    int giveWay;
    const std::function<bool(const TOutcome&)>& interlude;
    int work;
    // An attempt still going at the limit stops there like any search, with what it confirmed.
    int passesBefore = State().gCounters.Passes;
    // The attempts made, and when the last better state came.
    int attempts = 0, better = 0;
    // With an interlude: whether it has run.
    bool resumed = false;
    // A first search that stopped early, more than three quarters of the periods left, left a state whose
    // infeasibility comes from its first choices: the attempts then go further (Attempt).
    bool early;

    TUse(const TRunStop& AStop, int AGiveWay, const std::function<bool(const TOutcome&)>& AInterlude, int AWork,
         const TOutcome& ABest)
        : stop(AStop), giveWay(AGiveWay), interlude(AInterlude), work(AWork), early(ABest.left * 4 > State().gStartLeft * 3) {}
    bool GoOn(const TOutcome& ABest) { return (work <= 0 || State().gCounters.Passes - passesBefore < work) && Improving(ABest); }
    bool Improving(const TOutcome& ABest) {
      if (attempts < giveWay) return true;
      if (!interlude) return attempts - better <= attempts / 4;
      if (resumed) return attempts < 2 * giveWay;
      resumed = true;
      return !interlude(ABest) && !stop.Now();
    }
    std::optional<TOutcome> Attempt(const TOutcome& AFrom, std::mt19937& ARandom, int AAttempt, int AUnchanged) {
      bool stopped = false;
      TOutcome outcome = FirstGeneration::Attempt(AFrom, ARandom, AAttempt, AUnchanged, early, stop, stopped);
      if (stopped) return std::nullopt;
      return outcome;
    }
    void Tried(const TOutcome& ABest, bool ABetter) {
      ++State().gCounters.Retries;
      ++attempts;
      if (ABetter) {
        ++State().gCounters.RetriesBetter;
        better = attempts;
        AllocationRun::Kept(ABest.left);
      }
      AllocationRun::ShowNowAndThen();
    }
  } use(AStop, AGiveWay, AInterlude, work, ABest);
  AllocationRun::SearchAgain(ABest, AStop, SearchSeed + ASeed, patience, use);
  TheCells.PossibleAA = ABest.cells;
}

// The rows with periods left, those with the fewest open cells to spare first (ties by row, or at random
// with ARandom), after AFirst.
std::vector<int> FillOrder(const std::vector<int>& AFirst, std::mt19937* ARandom) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  std::vector<bool> first(std::size_t(rows + 1), false);
  std::vector<int> order;
  for (int g : AFirst)
    if (g >= 1 && g <= rows && !first[std::size_t(g)] && PeriodsLeftOfRow(g) > 0) {
      first[std::size_t(g)] = true;
      order.push_back(g);
    }
  std::vector<std::tuple<int, unsigned, int>> rest;  // (open cells - periods left, tie, row)
  for (int g = 1; g <= rows; ++g) {
    const int left = PeriodsLeftOfRow(g);
    if (left <= 0 || first[std::size_t(g)]) continue;
    int open = 0;
    for (int c = 1; c <= P; ++c) open += Cell(g, c) == 1;
    rest.emplace_back(open - left, ARandom ? (*ARandom)() % 4u : 0u, g);
  }
  std::sort(rest.begin(), rest.end());
  for (const auto& r : rest) order.push_back(std::get<2>(r));
  return order;
}

// Each row of AOrder takes the doubles and then the single periods that fit, in the order of the periods
// (or at random), placed as the preparation places the model's allocations, so that each one closes what
// it rules out; a half double left alone is then taken back with the rest that breaks a rule.
void FillRows(const std::vector<int>& AOrder, const TRunStop& AStop, std::mt19937* ARandom) {
  const int P = NoPeriodsTD();
  std::vector<int> columns(std::size_t(std::max(P, 0)));
  std::iota(columns.begin(), columns.end(), 1);
  const auto place = [](int g, int c) {
    FeasibilityValue = 0;
    autoAllocate(putA, 24, c, g);
  };
  // The progress follows the fill, a few times a second: a row that still lacks a double counts as it
  // began, since a half double it holds is taken back after.
  std::vector<std::pair<int, int>> started;  // rows filled so far, with the periods each lacked
  auto shown = std::chrono::steady_clock::now();
  const auto showNowAndThen = [&started, &shown] {
    const auto now = std::chrono::steady_clock::now();
    if (now - shown < std::chrono::milliseconds(250)) return;
    shown = now;
    int left = PeriodsLeft();
    for (const auto& [g, before] : started)
      if (g <= NoGroupsTD() && At(TheCells.DoublesRemForGrp, g) > 0) left += before - PeriodsLeftOfRow(g);
    AllocationRun::Kept(left);
  };
  for (int g : AOrder) {
    if (AStop.Now()) break;
    showNowAndThen();
    started.emplace_back(g, PeriodsLeftOfRow(g));
    if (ARandom) std::shuffle(columns.begin(), columns.end(), *ARandom);
    for (int c : columns) {
      if (g > NoGroupsTD() || At(TheCells.DoublesRemForGrp, g) <= 0 || PeriodsLeftOfRow(g) < 2) break;
      if (c >= 2 && ColumnDouble(c) && Cell(g, c - 1) == 1 && Cell(g, c) == 1) {
        place(g, c - 1);
        if (Cell(g, c) == 1) place(g, c);
      }
    }
    for (int c : columns) {
      if (PeriodsLeftOfRow(g) <= 0) break;
      if (Cell(g, c) == 1) place(g, c);
    }
  }
  State().CurrentlyAllocated = 0;
  FeasibilityValue = 0;
  TakeBackBrokenRules(State().gPrepared);
}

// Once no search finds a completable state with fewer periods left, the best state still has cells the
// rules leave open: each row with periods left takes what fits there. The state is then no longer one the
// feasibility pass accepts, so this comes last.
void FillWhatTheRulesAllow(TOutcome& ABest, const TRunStop& AStop) {
  if (ABest.left == 0 || AutoBlock) return;
  if (!PrepareKeeping(ABest.cells, AStop)) {
    TheCells.PossibleAA = ABest.cells;
    return;
  }
  FillRows(FillOrder({}, nullptr), AStop, nullptr);
  if (const int left = PeriodsLeft(); left < ABest.left) {
    ABest.left = left;
    ABest.cells = TheCells.PossibleAA;
    ShowLeft(AStop, left);
  }
  TheCells.PossibleAA = ABest.cells;
}

// A filled state with room made for what is left: of a few rows with periods left (the more the longer
// nothing better is found), the allocations of rows that clash with them where they could go are lifted,
// and some of their own, and the rows that gave way fill next, after them; every third time instead the
// allocations around the resource with the least room left (LiftAroundTheTightest). Every fourth time a
// share of one day's allocations too, and after a long while without a better state a scattered share of
// all of them, the larger the longer. AImpossible: the rows no timetable completes. AFirst: the rows to
// fill first.
Array2DByte RuinForFill(const Array2DByte& ACells, std::mt19937& ARandom, int AAttempt, int AUnchanged,
                        const std::vector<int>& AImpossible, std::vector<int>& AFirst) {
  Array2DByte keep = ACells;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD(), D = NoDaysTD();
  const auto movable = [](int g, int c) { return !HeldIn(State().gPrepared, g, c); };
  const auto chance = [&ARandom](int APercent) { return int(ARandom() % 100u) < APercent; };
  std::vector<int> stuck;
  // Every third attempt, room made around the resource with the least room left instead.
  const bool tightest = AAttempt % 3 == 2;
  for (int g = 1; g <= rows && !tightest; ++g)
    if (AllocationRun::RowPeriodsLeft(keep, g) > 0) stuck.push_back(g);
  if (tightest) LiftAroundTheTightest(State().gPrepared, keep, AImpossible, ARandom, AFirst);
  std::shuffle(stuck.begin(), stuck.end(), ARandom);
  stuck.resize(std::min(stuck.size(), std::size_t(1 + AAttempt % 3 + AUnchanged / 40)));
  const int share = std::min(80, 25 + AUnchanged / 4);  // percent of a row's blockers lifted
  std::vector<int> gaveWay;
  for (int s : stuck) {
    AFirst.push_back(s);
    if (AAttempt % 2 == 0) {
      // A few of the cells the row could have: every row in its way there lifted, and the row's own
      // allocations on those days now and then, so that its spread lets it in.
      std::vector<int> cells;
      for (int c = 1; c <= P; ++c)
        if (!HeldIn(keep, s, c) && At(State().gPrepared, s, c) == 1) cells.push_back(c);
      std::shuffle(cells.begin(), cells.end(), ARandom);
      cells.resize(std::min(cells.size(), std::size_t(AllocationRun::RowPeriodsLeft(keep, s) + AAttempt % 3)));
      for (int c : cells) {
        for (int h = 1; h <= rows; ++h)
          if (h != s && HeldIn(keep, h, c) && movable(h, c) && RowsClash(s, h)) {
            At(keep, h, c) = 1;
            gaveWay.push_back(h);
          }
        for (int o = 1; o <= P; ++o)
          if (ColumnDay(o) == ColumnDay(c) && HeldIn(keep, s, o) && movable(s, o) && chance(50)) At(keep, s, o) = 1;
      }
      continue;
    }
    for (int c = 1; c <= P; ++c) {
      if (HeldIn(keep, s, c)) {
        if (movable(s, c) && chance(share / 2)) At(keep, s, c) = 1;
        continue;
      }
      if (At(State().gPrepared, s, c) != 1) continue;
      for (int h = 1; h <= rows; ++h)
        if (h != s && HeldIn(keep, h, c) && movable(h, c) && RowsClash(s, h) && chance(share)) At(keep, h, c) = 1;
    }
  }
  AFirst.insert(AFirst.end(), gaveWay.begin(), gaveWay.end());
  if (AAttempt % 4 == 3 && D > 0) {
    const int d = 1 + int(ARandom() % unsigned(D));
    for (int c = 1; c <= P; ++c)
      if (ColumnDay(c) == d)
        for (int g = 1; g <= rows; ++g)
          if (HeldIn(keep, g, c) && movable(g, c) && chance(30)) At(keep, g, c) = 1;
  }
  if (AUnchanged >= 100 && AAttempt % 7 == 6) {
    const int scatter = std::min(20, 5 + AUnchanged / 100);
    for (int g = 1; g <= rows; ++g)
      for (int c = 1; c <= P; ++c)
        if (HeldIn(keep, g, c) && movable(g, c) && chance(scatter)) At(keep, g, c) = 1;
  }
  return keep;
}

// Whether every row with periods left in ACells is one of ARows.
bool OnlyTheseLeft(const Array2DByte& ACells, const std::vector<int>& ARows) {
  for (int g = 1, rows = NoGroupsTD() + NoMeetingsTD(); g <= rows; ++g)
    if (AllocationRun::RowPeriodsLeft(ACells, g) > 0 && std::find(ARows.begin(), ARows.end(), g) == ARows.end())
      return false;
  return true;
}

// The fill made again from its best state with room made for what is left (an ejection chain, else
// RuinForFill), until nothing is left, what is left belongs to AImpossible (rows no timetable can complete), or AStop: the search
// that goes on where the searches cannot, as from a state their analysis finds infeasible. With AProven
// (the periods of those rows the rules show no timetable places; -1: not counted), what is left ends it
// only when it is as many: a state that leaves more has not been shown the best, and one that leaves
// fewer shows that what was set aside was more than no timetable places. A state that leaves no more than
// the one before it is gone on from; after a while without a better one, the best. Each fill's count is
// reported to AStop, which may give way on it. ASeed varies the seed.
void SearchByFilling(TOutcome& ABest, const TRunStop& AStop, const std::vector<int>& AImpossible, int AProven = -1,
                     unsigned ASeed = 0) {
  if (AutoBlock || !AStop.Limited()) return;
  // Without the rows no timetable can complete set aside, a school the rules make impossible is not
  // searched again.
  if (AImpossible.empty() && !AllocationRun::CannotBePlaced(State().gPrepared, ABest.cells).isEmpty()) return;
  // The tables stay as they are for the length of the search: the rows each row clashes with are
  // worked out once, and the state the model gives is built once and given back for each state.
  const TFeasibilityMemo memo;
  const TPrepareOnce once;
  struct TUse : AllocationRun::TSearchAgainUse<AllocationRun::TBestState> {
    const TRunStop& stop;
    const std::vector<int>& impossible;
    int proven;
    std::vector<int> tabu;  // the rows the last chains moved
    bool noChain = false;   // none was found from the current cells
    int ruins = 0;

    TUse(const TRunStop& AStop, const std::vector<int>& AImpossible, int AProven)
        : stop(AStop), impossible(AImpossible), proven(AProven) {}
    bool GoOn(const AllocationRun::TBestState& ABest) const {
      return !(OnlyTheseLeft(ABest.cells, impossible) && (proven < 0 || ABest.left == proven));
    }
    std::optional<AllocationRun::TBestState> Attempt(const AllocationRun::TBestState& AFrom, std::mt19937& ARandom,
                                                     int AAttempt, int AUnchanged) {
      std::vector<int> first;
      // Every other time, one more period of a row that lacks some put where others are in its way, and
      // those moved on (an ejection chain); it reads the state of the current cells.
      Array2DByte keep = AFrom.cells;
      bool chain = false;
      if (AAttempt % 2 == 0 && !noChain) {
        if (!PrepareKeeping(AFrom.cells, stop)) return std::nullopt;
        chain = EjectionChainOrEject(State().gPrepared, keep, impossible, tabu, 3, stop, ARandom, first);
        noChain = !chain;
      }
      if (!chain) keep = RuinForFill(AFrom.cells, ARandom, ruins++, AUnchanged, impossible, first);
      if (!PrepareKeeping(keep, stop)) return std::nullopt;
      FillRows(FillOrder(first, &ARandom), stop, &ARandom);
      // The fill places through no step that shows its cells: the grid shows each fill now and then.
      AllocationRun::ShowNowAndThen();
      return AllocationRun::TBestState{TheCells.PossibleAA, PeriodsLeft()};
    }
    // From the latest fill that left no more than the one before it; after a while without a better
    // one, from the best.
    AllocationRun::TGoOnFrom NextFrom(const AllocationRun::TBestState& AOutcome, const AllocationRun::TBestState& ACurrent,
                                      const AllocationRun::TBestState&, int AUnchanged) {
      const AllocationRun::TGoOnFrom from = AUnchanged % 60 == 59   ? AllocationRun::TGoOnFrom::Best
                                            : AOutcome.left <= ACurrent.left ? AllocationRun::TGoOnFrom::Outcome
                                                                             : AllocationRun::TGoOnFrom::Current;
      if (from != AllocationRun::TGoOnFrom::Current) noChain = false;
      return from;
    }
    void Tried(const AllocationRun::TBestState& ABest, bool ABetter) {
      ++State().gCounters.Refills;
      if (ABetter) {
        ++State().gCounters.RefillsBetter;
        AllocationRun::Kept(ABest.left);
      }
      AllocationRun::ShowNowAndThen();
    }
  } use(AStop, AImpossible, AProven);
  AllocationRun::TBestState best{ABest.cells, ABest.left};
  AllocationRun::SearchAgain(best, AStop, 2u + SearchSeed + ASeed, 0, use);
  ABest.cells = std::move(best.cells);
  ABest.left = best.left;
  TheCells.PossibleAA = ABest.cells;
}

// The state the run ends with: the best of the searches' states, and of the first search's, once filled,
// and then filled again while ASearches allows (where the searches start over after it, AStartsOver,
// until it stalls as ABudget has it). The searches stop a little before the run's limit to leave the fill
// its time, and the fill stops at the limit; after Cancel or the limit it has a second.
void Finish(TOutcome& ABest, TOutcome AFirst, const TRunStop& AStop, const TRunStop& ASearches,
            const AllocationRun::TRunBudget& ABudget, bool AStartsOver, const std::vector<int>& AImpossible,
            int AProven) {
  const std::uint8_t feasibility = FeasibilityValue;  // as the searches left it
  const auto keepFeasibility = qScopeGuard([feasibility] { FeasibilityValue = feasibility; });
  const TRunStop fill = AStop.Now() ? TRunStop::Grace(1) : AStop;
  FillWhatTheRulesAllow(ABest, fill);
  // The first search's state, filled, is kept only where it leaves fewer than a best that leaves some.
  if (ABest.left > 0 && AFirst.left > ABest.left && !fill.Now()) {
    FillWhatTheRulesAllow(AFirst, fill);
    if (AFirst.left < ABest.left) ABest = std::move(AFirst);
  }
  SearchByFilling(ABest, ABudget.FirstGenerationFill(ASearches, ABest.left, AStartsOver), AImpossible, AProven);
  TheCells.PossibleAA = ABest.cells;
  ShowLeft(AStop, ABest.left);
}

// Where the best state still lacks periods once the search by filling has stalled, the search again
// and the search by filling start over from the first search's state with other seeds, as long as AStop
// allows, each until it gives way as ABudget has it. A fill settles near the state it starts from, and
// another start often goes further. The best of all is kept. AStalled is asked first at each stall,
// given the best state: true when it completed it, which ends the start overs.
void StartOver(TOutcome& ABest, const TOutcome& AFirst, const TRunStop& AStop, const AllocationRun::TRunBudget& ABudget,
               const std::function<bool(TOutcome&)>& AStalled) {
  if (ABudget.Patiences().searchAgainAttempts <= 0) return;
  // Each start over goes from the first search's state, its own searches' draws seeded by its round.
  struct TUse : AllocationRun::TSearchAgainUse<TOutcome> {
    TOutcome& best;
    const TOutcome& first;
    const TRunStop& stop;
    const AllocationRun::TRunBudget& budget;
    const std::function<bool(TOutcome&)>& stalled;

    TUse(TOutcome& ABest, const TOutcome& AFirst, const TRunStop& AStop, const AllocationRun::TRunBudget& ABudget,
         const std::function<bool(TOutcome&)>& AStalled)
        : best(ABest), first(AFirst), stop(AStop), budget(ABudget), stalled(AStalled) {}
    bool GoOn(const TOutcome& ABest) const { return AllocationRun::CannotBePlaced(State().gPrepared, ABest.cells).isEmpty(); }
    std::optional<TOutcome> Attempt(const TOutcome&, std::mt19937&, int AAttempt, int) {
      if (stalled && stalled(best)) return std::nullopt;
      if (stop.Now()) return std::nullopt;
      const unsigned round = unsigned(AAttempt) + 1;
      ++State().gCounters.StartOvers;
      TOutcome outcome = first;
      TheCells.PossibleAA = outcome.cells;
      {
        const TFeasibilityMemo memo;
        const AllocationRun::TRunBudget::TSearchAgain again = budget.FirstGenerationStartOver(stop);
        RetryFromBest(outcome, again.stop, budget.Patiences(), again.givesWayAfter, {}, round);
      }
      FillWhatTheRulesAllow(outcome, stop);
      SearchByFilling(outcome, budget.FirstGenerationFill(stop, outcome.left, true), {}, -1, round);
      return outcome;
    }
    AllocationRun::TGoOnFrom NextFrom(const TOutcome&, const TOutcome&, const TOutcome&, int) const {
      return AllocationRun::TGoOnFrom::Current;
    }
    void Tried(const TOutcome& ABest, bool ABetter) {
      if (ABetter) AllocationRun::Kept(ABest.left);
    }
  } use(ABest, AFirst, AStop, ABudget, AStalled);
  AllocationRun::SearchAgain(ABest, AStop, 0, 0, use);
  TheCells.PossibleAA = ABest.cells;
}

// Every cell ACells hold was held or open in the prepared state: none this engine's preparation closed
// (an unavailable teacher, room or roll class, a period the row may not have).
bool OnlyInOpenCells(const Array2DByte& ACells) {
  for (int g = 1, rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD(); g <= rows; ++g)
    for (int c = 1; c <= P; ++c)
      if (HeldIn(ACells, g, c) && !AllocationRun::OpenOrHeldAfterPreparation(State().gPrepared, g, c)) return false;
  return true;
}

// The walk (AWalk) from ABest's cells until AStop: true when it came to a timetable that this engine's
// take-back keeps whole too, AResult then what it came to and ABest its cells (each held as 2); else
// false, PossibleAA ABest's cells and the progress form this engine's again.
bool WalkFromTheBest(TOutcome& ABest, const TRunStop& AStop, const TWalk& AWalk, AllocationRun::TRunResult& AResult) {
  ++State().gCounters.Walks;
  TheCells.PossibleAA = ABest.cells;
  AllocationRun::TRunResult walked;
  walked.startLeft = State().gStartLeft;
  walked.periodsLeft = ABest.left;
  bool timetable = AWalk(AStop, walked);
  if (timetable) {
    for (Array1DByte& row : TheCells.PossibleAA)
      for (std::uint8_t& code : row)
        if (code == 6) code = 2;
    timetable = PeriodsLeft() == 0 && LeftOnceTakenBack(State().gPrepared) == 0 && OnlyInOpenCells(TheCells.PossibleAA);
  }
  if (!timetable) {
    TheCells.PossibleAA = ABest.cells;
    AllocationRun::Step("Please Wait...");
    return false;
  }
  ABest.cells = TheCells.PossibleAA;
  ABest.left = 0;
  ABest.advice.clear();
  AllocationRun::Kept(0);
  AResult = walked;
  return true;
}

// What the analysis finds infeasible in the cells PossibleAA holds, with this engine's state prepared
// again and those cells placed, so that the counts it reads are theirs; the cells stay as they are. None
// where it finds nothing, or where an internal error stops it (with a sentence saying so then).
AllocationRun::TAdviceMadeAgain AdviceOnTheCells() {
  const Array2DByte kept = TheCells.PossibleAA;
  const std::uint8_t feasibility = FeasibilityValue;
  const int infeasibilities = TheCells.NoInfeasibilities, allocated = State().CurrentlyAllocated;
  const auto putBack = qScopeGuard([&] {
    TheCells.PossibleAA = kept;
    FeasibilityValue = feasibility;
    TheCells.NoInfeasibilities = infeasibilities;
    State().CurrentlyAllocated = allocated;
  });
  // No advice rather than one of other cells.
  return AllocationRun::AdviceMadeAgain([&] {
    if (!PrepareKeeping(kept, TRunStop())) return QString();
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    if (AllocationFeasibility(1, Halfway) == NotFeasible && TheCells.nonAllocate.size() > 1) return SuggestionsText(false);
    return QString();
  });
}

// The result of a run that began with AStartLeft periods left and ended in PossibleAA: how it ended,
// what no timetable can place (with every row ASetAside took off, put back by now), and the engine's
// advice (what the last infeasibility named in the best state, found again on its cells where AAgain: the
// fill went on from where it was found; else the row with the fewest open periods for those it lacks).
AllocationRun::TRunResult Result(int AStartLeft, const QString& AAdvice, const TRunStop& AStop,
                                 const AllocationRun::TSetAside* ASetAside, bool AAgain = false) {
  AllocationRun::TRunResult result;
  result.startLeft = AStartLeft;
  result.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  result.end = AllocationRun::EndOf(AStop, result.periodsLeft, 0);
  if (result.periodsLeft > 0) {
    const AllocationRun::TFinding found = AllocationRun::WhatCannotBePlaced(State().gPrepared, TheCells.PossibleAA);
    result.impossible = ASetAside ? ASetAside->Naming(found) : found.why;
    // What the last infeasibility named is true of the state found, not of the school.
    const AllocationRun::TAdviceMadeAgain made = AAgain ? AdviceOnTheCells() : AllocationRun::TAdviceMadeAgain{AAdvice, {}};
    const QString& advice = made.advice;
    result.advice = advice.isEmpty() || result.periodsLeft >= AStartLeft ? advice
                                                                         : "With the allocations made so far: " + advice;
    if (result.advice.isEmpty()) result.advice = MostConstrainedGroup();
    result.advice = AllocationRun::JoinSentences(result.advice, made.notMade);
  }
  return result;
}

}  // namespace

namespace {

// AutoPrepare, an internal error in the preparation passed on (the model's allocations kept).
bool PrepareOrThrow(bool Locked, const TRunStop& AStop) {
  State().gPrepared.clear();
  if (!AnalysisTablesFit() && !AnalysisTablesSetUp(AutoBlock, false)) {
    KeepTheModelsAllocations();
    return false;
  }
  TAnalysisRun guard;
  if (guard.Refused()) return false;
  const TEngineCellsForLimitTests engineCells;
  try {
    if (!PrepareFromModel(Locked, AStop)) {
      KeepTheModelsAllocations();
      return false;
    }
  } catch (...) {
    KeepTheModelsAllocations();
    throw;
  }
  State().gLocked = Locked;
  State().gPrepared = TheCells.PossibleAA;
  return true;
}

// The run's preparation: an internal error in it leaves the model's allocations, with ASetAside's rows
// put back first, and AFailed the run's end on it.
bool PrepareOrEndTheRun(bool Locked, const TRunStop& AStop, std::optional<AllocationRun::TRunResult>& AFailed,
                        AllocationRun::TSetAside* ASetAside = nullptr) {
  AllocationRun::TRunResult result;
  try {
    return PrepareOrThrow(Locked, AStop);
  } catch (const std::exception& e) {
    result.error = e.what();
  } catch (...) {
    result.error = "unknown";
  }
  if (ASetAside) ASetAside->PutBack();
  result.end = AllocationRun::TEnd::Failed;
  result.startLeft = result.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  AFailed = result;
  return false;
}

}  // namespace

void AutoPrepare(bool Locked) {
  try {
    PrepareOrThrow(Locked, TRunStop());
  } catch (const std::exception& e) {
    ShowError(QString("Auto Allocate could not be prepared: an internal error (%1); nothing has been changed").arg(e.what()));
  }
}

bool AutoPrepare(bool Locked, const TRunStop& AStop, std::optional<AllocationRun::TRunResult>& AFailed) {
  return PrepareOrEndTheRun(Locked, AStop, AFailed);
}

bool Prepared() { return !State().gPrepared.empty(); }

bool SetAsideImpossible(AllocationRun::TSetAside& ASetAside, bool Locked, const TRunStop& AStop,
                        std::optional<AllocationRun::TRunResult>& AFailed) {
  if (State().gPrepared.empty() || !ASetAside.Take(State().gPrepared)) return false;
  PrepareOrEndTheRun(Locked, AStop, AFailed, &ASetAside);
  return true;
}

std::optional<AllocationRun::TRunEnd> TEngine::Run(const AllocationRun::TRunBudget& ABudget,
                                                      AllocationRun::TSetAside* ASetAside, const TWalk& AWalk) const {
  const TRunStop& stop = ABudget.Steps();
  if (State().gPrepared.empty()) return std::nullopt;  // the preparation failed and said so
  TAnalysisRun guard;
  if (guard.Refused()) return std::nullopt;
  const TEngineCellsForLimitTests engineCells;
  State().gCounters = {};
  RepairCounters = {};
  AutoTrial = 0;
  State().AddClass = true;
  const int start = State().SumPeriodsLeft;
  if (State().SumPeriodsLeft == 0 && !AutoBlock && ASetAside && ASetAside->Periods() > 0) {
    // Nothing is left but what is set aside: no search, and the result names it.
    const int startLeft = PeriodsLeft() + ASetAside->Periods();
    ASetAside->PutBack();
    return AllocationRun::TRunEnd{Result(startLeft, QString(), stop, ASetAside), true};
  }
  if (State().SumPeriodsLeft == 0) {
    ShowInfo("There are no groups or meetings with periods left to allocate.");
    return std::nullopt;
  }
  State().gStartLeft = PeriodsLeft() + (ASetAside ? ASetAside->Periods() : 0);
  const Array2DByte before = TheCells.PossibleAA;
  State().gDesignedSearch = true;
  AllocationRun::Kept(PeriodsLeft());
  AllocationRun::Step("Please Wait...");
  // The progress stays for the driver's close where the run hands it an end.
  bool handedBack = false;
  const auto stopClock = qScopeGuard([&handedBack] {
    State().gDesignedSearch = false;
    if (!handedBack) AllocationRun::CloseProgress();
  });
  AllocationRun::TRunResult result;
  try {
    if (AutoBlock) {
      try {
        while (!FinishAutoAllocations(stop)) {
        }
      } catch (const TStopped&) {
        RemoveAllocations();
        FeasibilityValue = 0;
        if (ASetAside) ASetAside->PutBack();  // the result counts every period
        result = Result(State().gStartLeft, QString(), stop, ASetAside);
        handedBack = true;
        return AllocationRun::TRunEnd{std::move(result)};
      }
      // Blocking stops once the groups of more than one teacher are placed; the rest is for the grid. It
      // ends on its own message: the advice where it stopped short, else none; and why each row set aside
      // was left.
      if (FeasibilityValue != 0) {
        result.advice = result.message = SuggestionsText(State().SumPeriodsLeft == start);
        RemoveAllocations();
      }
      if (ASetAside) {
        ASetAside->PutBack();
        result.impossible = ASetAside->Why();
        result.message = AllocationRun::JoinSentences(result.impossible, result.message);
      }
      result.startLeft = State().gStartLeft;
      result.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
      result.end = AllocationRun::EndOf(stop, result.periodsLeft, 0);
      handedBack = true;
      return AllocationRun::TRunEnd{std::move(result), false, true};
    }
    const TRunStop searches = ABudget.Searches();
    TOutcome best, first;
    {
      // The searches share one memo of the passes: the tables stay as they are between them.
      const TFeasibilityMemo memo;
      best = Search(searches);
      State().gDesignedSearch = false;
      ShowLeft(searches, best.left);
      first = best;
      // The search again gives way to the search by filling once it stops gaining, if its work bound has
      // not ended it before.
      const AllocationRun::TRunBudget::TSearchAgain again = ABudget.FirstGenerationSearchAgain(searches);
      RetryFromBest(best, again.stop, ABudget.Patiences(), again.givesWayAfter);
    }
    std::vector<int> impossible;
    int proven = -1;
    if (ASetAside) {
      // The rows set aside count again: the fill places of them what the rules let in.
      impossible = ASetAside->Rows();
      proven = ASetAside->Periods();
      ASetAside->PutBack();
      best.left = AllocationRun::PeriodsLeft(best.cells);
      first.left = AllocationRun::PeriodsLeft(first.cells);
    }
    // With no rows set aside, the searches start over from the first search's state once they stall.
    const bool startsOver = ABudget.FirstGenerationStartsOver(!impossible.empty());
    const TOutcome start = startsOver ? first : TOutcome{};
    Finish(best, std::move(first), stop, searches, ABudget, startsOver, impossible, proven);
    State().gCounters.FirstStartLeft = best.left;
    // At a stall the walk has the rest of the limit from the best state, and a timetable it comes to ends
    // the run. It goes the same way from the same cells: where it ends before the limit, the start overs
    // go on, and it is made again only from other cells.
    bool walked = false;
    Array2DByte walkedFrom;
    const auto walk = [&](TOutcome& ABest) {
      if (ABest.cells == walkedFrom) return false;
      walkedFrom = ABest.cells;
      walked = WalkFromTheBest(ABest, stop, AWalk, result);
      return walked;
    };
    if (startsOver) StartOver(best, start, searches, ABudget, AWalk ? walk : std::function<bool(TOutcome&)>());
    if (!walked) result = Result(State().gStartLeft, best.advice, searches, ASetAside,
                                 !best.advice.isEmpty() && best.left != best.advisedLeft);
  } catch (const std::exception& e) {
    TheCells.PossibleAA = before;
    FeasibilityValue = 0;
    if (ASetAside) ASetAside->PutBack();
    result = {};
    result.end = AllocationRun::TEnd::Failed;
    result.error = e.what();
    result.startLeft = result.periodsLeft = State().gStartLeft;
    handedBack = true;
    return AllocationRun::TRunEnd{std::move(result)};
  }
  handedBack = true;
  return AllocationRun::TRunEnd{std::move(result), true};
}

namespace {

// AWork on this engine's state prepared again from the model, beside the cells PossibleAA holds (left
// periods there): its outcome is kept when it leaves fewer, else PossibleAA stays as it was. An internal
// error in the preparation or the work puts the cells back as they were and is passed on.
template <class TWork>
bool KeepIfFewerLeft(bool Locked, const TRunStop& AStop, TWork AWork) {
  const Array2DByte original = TheCells.PossibleAA;
  const int left = AllocationRun::PeriodsLeft(original);
  if (left == 0 || AutoBlock || AStop.Now()) return false;
  bool better = false;
  try {
    if (PrepareOrThrow(Locked, AStop)) {
      TAnalysisRun guard;
      if (!guard.Refused()) {
        const TEngineCellsForLimitTests engineCells;
        const auto settled = qScopeGuard([] { FeasibilityValue = 0; });
        const TOutcome best = AWork(original, left);
        better = best.left < left;
        if (better) TheCells.PossibleAA = best.cells;
      }
    }
  } catch (...) {
    TheCells.PossibleAA = original;
    throw;
  }
  if (!better) TheCells.PossibleAA = original;
  return better;
}

}  // namespace

bool FillCells(bool Locked, const TRunStop& AStop, const std::vector<int>* AImpossible, bool ACaption, int AProven) {
  return KeepIfFewerLeft(Locked, AStop, [&](const Array2DByte& AOriginal, int ALeft) {
    if (ACaption) AllocationRun::Kept(ALeft);
    TOutcome best;
    best.cells = AOriginal;
    for (Array1DByte& row : best.cells)
      for (std::uint8_t& code : row)
        if (code == 6) code = 2;
    best.left = ALeft;
    FillWhatTheRulesAllow(best, AStop);
    if (AImpossible) SearchByFilling(best, AStop.Earlier(std::min(1.0, AStop.Seconds() / 60)), *AImpossible, AProven);
    if (best.left < ALeft) ShowLeft(AStop, best.left);
    return best;
  });
}

bool SearchFromTheStart(bool Locked, const TRunStop& AStop, const AllocationRun::TPatiences& APatiences) {
  // The analysis as this engine's own runs make it.
  const TNinePointOneFor nine(false);
  const bool designedBefore = State().gDesignedSearch;
  const auto showBefore = qScopeGuard([designedBefore] { State().gDesignedSearch = designedBefore; });
  return KeepIfFewerLeft(Locked, AStop, [&](const Array2DByte&, int) {
    const int startLeft = State().gStartLeft;
    const auto restore = qScopeGuard([startLeft] { State().gStartLeft = startLeft; });
    State().gStartLeft = PeriodsLeft();
    AutoTrial = 0;
    State().AddClass = true;
    TOutcome best, filled;
    filled.left = -1;  // none
    {
      const TFeasibilityMemo memo;
      State().gDesignedSearch = true;
      best = Search(AStop);
      State().gDesignedSearch = false;
      ShowLeft(AStop, best.left);
      // Halfway through, the search by filling has its turn from the search again's best state: it often
      // goes much further; where it does not complete, the search again goes on, as it may complete where
      // the fill cannot.
      const AllocationRun::TRunBudget::TSearchAgain again =
          AllocationRun::TRunBudget::FromTheStartSearchAgain(AStop, APatiences);
      RetryFromBest(best, again.stop, APatiences, again.givesWayAfter, [&](const TOutcome& AFrom) {
        filled = AFrom;
        FillWhatTheRulesAllow(filled, AStop);
        SearchByFilling(filled, AllocationRun::TRunBudget::FromTheStartFill(AStop, APatiences, filled.left), {});
        return filled.left == 0;
      });
    }
    FillWhatTheRulesAllow(best, AStop);
    if (filled.left >= 0 && filled.left < best.left) best = std::move(filled);
    return best;
  });
}

void AutoClear() {
  for (Array2DInteger* a : {&TheCells.TResourcePeriod, &TheCells.RResourcePeriod, &TheCells.RCResourcePeriod}) a->clear();
  for (Array1DInteger* a : {&TheCells.TLotAct, &TheCells.TLotMax, &TheCells.RLotAct, &TheCells.RLotMax, &TheCells.RCLotAct, &TheCells.RCLotMax}) a->clear();
  State().Allocate.clear();
  State().CurrentlyAllocated = 0;
  State().meetingClassUsed.clear();
}

}  // namespace FirstGeneration
