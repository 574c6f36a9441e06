#include "timetable/allocation/allocation_driver.h"

#include <exception>

#include "core/messages.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/block_selection.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/existing_allocations.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/put_back.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

TRunCounters gCounters;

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
    } while (Result && SumPeriodsLeft != 0 && (MCGPeriodsLeft != 0 || !AutoBlock));
  }
  GroupsWithoutTeacherAndRoom();
  return true;
}

}  // namespace

const TRunCounters& RunCounters() { return gCounters; }

bool FinishAutoAllocations() {
  TFinishAutoAllocations run;
  return run.Run();
}

void AutoPrepare(bool Locked) {
  TAnalysisRun guard;
  if (guard.Refused()) return;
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

void AutoStart() {
  TAnalysisRun guard;
  if (guard.Refused()) return;
  gCounters = {};
  RepairCounters = {};
  AutoTrial = 0;
  AddClass = true;
  const int start = SumPeriodsLeft;
  if (SumPeriodsLeft == 0) {
    ShowInfo("There are no groups or meetings with periods left to allocate.");
    return;
  }
  try {
    while (!FinishAutoAllocations()) {
    }
  } catch (const std::exception&) {
    try {
      RemoveAllocations();
    } catch (const std::exception&) {
    }
    FeasibilityValue = 0;
    ShowError("The automatic allocation stopped on an internal error; the allocations of its last round were "
              "taken back.");
    return;
  }
  if (FeasibilityValue == 0) return;
  Suggestions(SumPeriodsLeft == start);
  // The last round was made in a position no repair could mend: it is taken back, so that only
  // confirmed allocations are left for the caller (not, say, one half of a double).
  RemoveAllocations();
}

void AutoClear() {
  for (Array2DInteger* a : {&TResourcePeriod, &RResourcePeriod, &RCResourcePeriod}) a->clear();
  for (Array1DInteger* a : {&TLotAct, &TLotMax, &RLotAct, &RLotMax, &RCLotAct, &RCLotMax}) a->clear();
  Allocate.clear();
  CurrentlyAllocated = 0;
  meetingClassUsed.clear();
}

}  // namespace FirstGeneration
