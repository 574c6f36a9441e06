#include "timetable/allocation/allocation_driver.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>
#include <exception>
#include <random>
#include <vector>

#include "core/messages.h"
#include "core/progress.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/block_selection.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/existing_allocations.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

TRunCounters gCounters;
QElapsedTimer gClock;     // since the run started
bool gRetrying = false;   // a search again from the best state, which stops at the time limit

bool BeforeDeadline() { return gClock.isValid() && gClock.elapsed() < qint64(RunSeconds * 1000); }

// One FinishAutoAllocations call: the main loop and its nested steps share this state; the saved free
// choices go with the object, whatever way the call ends.
class TFinishAutoAllocations {
public:
  bool Run();

private:
  DegreesOfFeasibility Pass(bool AIneligibleOnly) {
    ++gCounters.Passes;
    return AllocationFeasibility(AIneligibleOnly ? 1 : 0, Halfway);
  }
  static void setDegreesOfFreedom() { DegreesOfFreedom = BlockBound(NoPeriodsTD()) + 1; }
  static void ApplyForced(bool ANotEligCloses = false) {
    for (int i = 1; i <= LastCount; ++i) {
      const AllocRecord e = At(LastAllocate, i);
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
    for (int i = 1; i <= LastIneligCount; ++i) {
      const AllocRecord e = At(LastAllocate, i);
      if (Cell(e.AllocGroup, e.AllocPeriod) == 1) Noteligible(e.AllocPeriod, e.AllocGroup);
    }
  }
  static void ApplyRecorded(bool ANotEligCloses = false) {
    if (LastIneligCount > 0) ApplyIneligibles();
    else ApplyForced(ANotEligCloses);
  }
  void Refresh() { Count = SumPeriodsLeft != 0 ? 1 : 0; }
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
  static void GroupsWithoutTeacherAndRoom();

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
    LastCount = 0;
    LastIneligCount = 0;
    DegFree = Pass(false);
    if (DegFree == NoDegrees) ApplyForced();
    else if (DegFree == IsInEligible || (DegFree == NotFeasible && LastIneligCount > 0)) ApplyIneligibles();
    Refresh();
  } while ((DegFree == NoDegrees || DegFree == IsInEligible) && Count != 0);
}

bool TFinishAutoAllocations::TryToBecomeFeasible(bool MoreThanOne) {
  if (AutoBlock) return false;
  FeasibilityValue = 0;
  if (AdjustToFixInfeasibility()) {
    MoreThan1DegFreeCount = 0;
    LastCount = 0;
    LastIneligCount = 0;
    HasAllocated = 0;
    Count = 0;
    return true;
  }
  if (MoreThanOne && HasAllocated < MoreThan1Bkup) {
    FeasibilityValue = 0;
    RemoveAllocations();
    ++gCounters.StepBacks;
    return true;
  }
  if (AllocLoopCount == 20 || !MoreThanOne) {
    while (hasAllocatedBkup < MoreThan1Bkup) {
      FeasibilityValue = 0;
      RemoveAllocations();
      ++gCounters.StepBacks;
      const AllocRecord e = At(MoreThan1DegFreeBkup, hasAllocatedBkup);
      checkPutBack(e.AllocGroup, e.AllocPeriod);
      if (e.AllocType == DoubleA) checkPutBack(e.AllocGroup, e.AllocPeriod - 1);
      HasAllocated = hasAllocatedBkup;
      TheLoop();
      if (DegFree == NotFeasible && Count > 0) continue;
      Confirm();
      if (AllocLoopCount >= 20) AllocLoopCount = 0;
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
  ++gCounters.ChoiceRounds;
  if (AutoBlock) SelectBlocksToAllocate();
  MoreThan1Bkup = MoreThan1DegFreeCount;
  if (MoreThan1Bkup <= 0) {
    Result = false;
    return;
  }
  MoreThan1DegFreeBkup.assign(MoreThan1DegFreeAllocate.begin(),
                              MoreThan1DegFreeAllocate.begin() + std::min<std::ptrdiff_t>(MoreThan1Bkup + 1,
                                                                                           std::ptrdiff_t(MoreThan1DegFreeAllocate.size())));
  MoreThan1DegFreeBkup.resize(std::size_t(MoreThan1Bkup + 2));
  HasAllocated = 0;
  do {
    TheLoop();
    if (DegFree == NotFeasible && Count > 0) Result = TryToBecomeFeasible(true);
    else Confirm();
  } while (HasAllocated < MoreThan1Bkup && Result && Count != 0);
}

void TFinishAutoAllocations::GroupsWithoutTeacherAndRoom() {
  if (SumPeriodsLeft != 0) return;
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, R = RoomTDList ? RoomTDList->Count() : 0;
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  for (int t = 1; t <= T; ++t)
    if (At(TLotAct, t) > 0) return;
  for (int r = 1; r <= R; ++r)
    if (At(RLotAct, r) > 0) return;
  for (int rc = 1; rc <= RC; ++rc)
    if (At(RCLotAct, rc) > 0) {
      ShowInfo("There is at least one group, whose classes have no rooms or teachers, that has not had all of its "
               "periods allocated.");
      return;
    }
}

bool TFinishAutoAllocations::Run() {
  LastCount = 0;
  LastIneligCount = 0;
  setDegreesOfFreedom();
  const int G = NoGroupsTD(), P = NoPeriodsTD(), cells = (G + NoMeetingsTD()) * P + 2;
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  int size;
  if (RC * P > SumPeriodsLeft && RC * P > DegreesOfFreedom) size = G * P + 2;
  else size = (DegreesOfFreedom < SumPeriodsLeft ? SumPeriodsLeft : DegreesOfFreedom) + 2;
  // A pass may record an entry for every cell; the lists are never smaller than that.
  LastAllocate.assign(std::size_t(std::max(size, cells)), AllocRecord{});
  MoreThan1DegFreeAllocate.assign(std::size_t(std::max(DegreesOfFreedom + 2, cells)), AllocRecord{});
  if (Pass(true) != NotFeasible) {
    do {
      Result = true;
      setDegreesOfFreedom();
      LastCount = 0;
      LastIneligCount = 0;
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
    } while (Result && SumPeriodsLeft != 0 && (MCGPeriodsLeft != 0 || !AutoBlock) && (!gRetrying || BeforeDeadline()));
  }
  GroupsWithoutTeacherAndRoom();
  return true;
}

}  // namespace

double RunSeconds = 60;
int RetryPatience = 300;

const TRunCounters& RunCounters() { return gCounters; }

bool FinishAutoAllocations() {
  TFinishAutoAllocations run;
  return run.Run();
}

namespace {

// The cells after the last preparation, when only the model has closed any; empty when it failed.
Array2DByte gPrepared;
bool gLocked = false;  // of the last preparation
int gStartLeft = 0;    // periods left when the run started

// The analysis tables are those of the model as it is: every group, meeting and period has its row.
bool AnalysisTablesFit() {
  const std::size_t rows = std::size_t(NoGroupsTD() + NoMeetingsTD() + 1), columns = std::size_t(NoPeriodsTD() + 1);
  return PeriodsForGrp.size() >= rows && ArrayGroupClash.size() >= rows && GroupMaxPeriodsPerDay.size() >= rows &&
         PeriodDay.size() >= columns && DoublePeriod.size() >= columns && PeriodLoad.size() >= columns &&
         !PeriodsOnDay.empty();
}

// PossibleAA holding the model's allocations and nothing else, so that a caller writing the result back
// changes nothing.
void KeepTheModelsAllocations() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  PossibleAA = Array2DByteSetLength({}, G + M, P);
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

// The run's state built from the model, its allocations taken over (all of them fixed when Locked).
void PrepareFromModel(bool Locked) {
  GetScaledPeriods(AutoBlock);
  PossibleAA = Array2DByteSetLength(std::move(PossibleAA), NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
  AddClass = false;
  MaximumSinglePeriodsPerDayForGroups();
  FeasibilityValue = 0;
  Halfway = NoPeriodsHalfWay();
  InitialiseTheData();
  SetUpAllocationsAlreadyMade(Locked);
  AllocCount = 0;
  AllocLoopCount = 0;
  CannotAllocate = {};
  FeasibilityValue = 0;
  NoInfeasibilities = 0;
  ClearLastChance();
}

// The state built again from the model, then AKeep's other allocations put as the preparation puts
// the model's; one the rules no longer let in is left out.
void PrepareKeeping(const Array2DByte& AKeep) {
  PrepareFromModel(gLocked);
  for (int g = 1, rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD(); g <= rows; ++g)
    for (int c = 1; c <= P; ++c)
      if (HeldIn(AKeep, g, c) && Cell(g, c) == 1) {
        FeasibilityValue = 0;
        autoAllocate(putA, 24, c, g);
      }
  FeasibilityValue = 0;
}

// What one search from the prepared state left: its cells once the rules are kept, the periods left
// and the advice when it ended infeasible.
struct TOutcome {
  Array2DByte cells;
  int left = 0;
  QString advice;
};

TOutcome Search(int AStart) {
  AddClass = true;
  while (!FinishAutoAllocations()) {
  }
  TOutcome outcome;
  if (FeasibilityValue != 0) {
    outcome.advice = SuggestionsText(SumPeriodsLeft == AStart);
    // A last round made in a position no repair could mend is taken back.
    RemoveAllocations();
  }
  TakeBackBrokenRules(gPrepared);
  outcome.left = PeriodsLeft();
  outcome.cells = PossibleAA;
  return outcome;
}

// The best state with room made for groups that still have periods left: some of the run's allocations
// that hold the cells the model leaves open to such a group are lifted (ejected), at times the group's
// own too, and now and then a scattered share of all of them, so that the next search finds another way.
Array2DByte Ruin(const Array2DByte& ABest, std::mt19937& ARandom, int AAttempt) {
  Array2DByte keep = ABest;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  const auto movable = [](int g, int c) { return !HeldIn(gPrepared, g, c); };
  std::vector<int> stuck;
  for (int g = 1; g <= rows; ++g) {
    int held = 0;
    for (int c = 1; c <= P; ++c) held += HeldIn(keep, g, c);
    if (held < At(PeriodsForGrp, g)) stuck.push_back(g);
  }
  std::shuffle(stuck.begin(), stuck.end(), ARandom);
  const std::size_t chosen = std::min(stuck.size(), std::size_t(1 + AAttempt % 3));
  for (std::size_t i = 0; i < chosen; ++i) {
    const int s = stuck[i];
    std::vector<std::pair<int, int>> holders;
    for (int c = 1; c <= P; ++c) {
      if (At(gPrepared, s, c) != 1 || HeldIn(keep, s, c)) continue;
      for (int h = 1; h <= rows; ++h)
        if (h != s && HeldIn(keep, h, c) && movable(h, c) && GroupsClash(s, h)) holders.emplace_back(h, c);
    }
    std::shuffle(holders.begin(), holders.end(), ARandom);
    const std::size_t lift = std::min(holders.size(), std::size_t(2 + AAttempt % 4));
    for (std::size_t j = 0; j < lift; ++j) At(keep, holders[j].first, holders[j].second) = 1;
    if (AAttempt % 2 == 1)
      for (int c = 1; c <= P; ++c)
        if (HeldIn(keep, s, c) && movable(s, c)) At(keep, s, c) = 1;
  }
  if (AAttempt % 5 == 4)
    for (int g = 1; g <= rows; ++g)
      for (int c = 1; c <= P; ++c)
        if (HeldIn(keep, g, c) && movable(g, c) && ARandom() % 20 == 0) At(keep, g, c) = 1;
  return keep;
}

QString LeftCaption(int ALeft) {
  return "Automatic Allocate ... " + QString::number(ALeft) + " group periods left to allocate ";
}

// Searches again from the best state while periods are left and the time allows, keeping the best.
// A school the rules make impossible is not searched again.
void RetryFromBest(TOutcome& ABest, int AStart) {
  if (ABest.left == 0 || !BeforeDeadline() || RetryPatience <= 0 || !GroupThatCannotBePlaced(gPrepared).isEmpty() ||
      !ResourceThatCannotBePlaced(gPrepared).isEmpty())
    return;
  std::mt19937 random(20261228u);
  gRetrying = true;
  const auto done = qScopeGuard([] {
    gRetrying = false;
    Progress().Close();
  });
  Progress().PBarSetUp(LeftCaption(ABest.left), "Please Wait...", std::max(1, int(RunSeconds)));
  for (int attempt = 0, unchanged = 0; ABest.left > 0 && BeforeDeadline() && unchanged < RetryPatience; ++attempt) {
    PrepareKeeping(Ruin(ABest.cells, random, attempt));
    TOutcome outcome = Search(AStart);
    ++gCounters.Retries;
    ++unchanged;
    if (outcome.left < ABest.left) {
      ABest = std::move(outcome);
      ++gCounters.RetriesBetter;
      unchanged = 0;
      Progress().PBarCaption(LeftCaption(ABest.left));
    }
    Progress().PBarPosition(int(gClock.elapsed() / 1000));
  }
  PossibleAA = ABest.cells;
}

// The closing message of a run that ended with periods left.
// AAdvice: the advice of a run that ended infeasible, empty for one that found nothing more to do.
QString StoppedText(const QString& AAdvice, bool AMadeNoAllocations, int ALeft) {
  QString reason = GroupThatCannotBePlaced(gPrepared);
  if (reason.isEmpty() && !AAdvice.isEmpty()) return AAdvice + (AAdvice.endsWith('.') ? " " : ". ") + PeriodsLeftText(ALeft);
  if (reason.isEmpty()) reason = ResourceThatCannotBePlaced(gPrepared);
  if (reason.isEmpty())
    reason = "No further allocation could be made without breaking a rule: " + MostConstrainedGroup() + ".";
  if (AMadeNoAllocations) reason = "It was not possible to make any additional allocations. " + reason;
  return reason + " " + PeriodsLeftText(ALeft);
}

}  // namespace

void AutoPrepare(bool Locked) {
  gPrepared.clear();
  if (!AnalysisTablesFit() && !AnalysisTablesSetUp(AutoBlock, false)) {
    KeepTheModelsAllocations();
    return;
  }
  TAnalysisRun guard;
  if (guard.Refused()) return;
  const TEngineCellsForLimitTests engineCells;
  try {
    PrepareFromModel(Locked);
    gLocked = Locked;
    gPrepared = PossibleAA;
  } catch (const std::exception&) {
    KeepTheModelsAllocations();
    ShowError("The automatic allocation could not be prepared on an internal error; no allocation was changed.");
  }
}

void AutoStart() {
  if (gPrepared.empty()) return;  // the preparation failed and said so
  TAnalysisRun guard;
  if (guard.Refused()) return;
  const TEngineCellsForLimitTests engineCells;
  gCounters = {};
  RepairCounters = {};
  AutoTrial = 0;
  AddClass = true;
  const int start = SumPeriodsLeft;
  if (SumPeriodsLeft == 0) {
    ShowInfo("There are no groups or meetings with periods left to allocate.");
    return;
  }
  gStartLeft = PeriodsLeft();
  const Array2DByte before = PossibleAA;
  gClock.start();
  QString text;
  try {
    if (AutoBlock) {
      while (!FinishAutoAllocations()) {
      }
      // Blocking stops once the groups of more than one teacher are placed; the rest is for the grid.
      if (FeasibilityValue != 0) {
        Suggestions(SumPeriodsLeft == start);
        RemoveAllocations();
      }
      return;
    }
    TOutcome best = Search(start);
    RetryFromBest(best, start);
    if (best.left == 0) text = "All the periods of the groups and meetings have been allocated.";
    else text = StoppedText(best.advice, PeriodsLeft() == gStartLeft, best.left);
  } catch (const std::exception&) {
    PossibleAA = before;
    FeasibilityValue = 0;
    ShowError("The automatic allocation stopped on an internal error; the allocations are as they were before the "
              "run.");
    return;
  }
  ShowInfo(text);
}

void AutoClear() {
  for (Array2DInteger* a : {&TResourcePeriod, &RResourcePeriod, &RCResourcePeriod}) a->clear();
  for (Array1DInteger* a : {&TLotAct, &TLotMax, &RLotAct, &RLotMax, &RCLotAct, &RCLotMax}) a->clear();
  Allocate.clear();
  CurrentlyAllocated = 0;
  meetingClassUsed.clear();
}

}  // namespace FirstGeneration
