/*
 * Brings the engine from the timetable's existing allocations to a state a run can start from, and
 * releases the working arrays afterwards. The public entry points lead to PrepareOrThrow, which
 * saves the display copy, runs Prepare and puts the cells back if that stops or fails. Prepare
 * sizes the arrays, has SetUpAllocationsAlreadyMade enter what survives, then marks the cells a
 * repair may free, measures the clashes between roll classes and runs the matching. These steps
 * share the cells of PossibleAA, numbered from 1 with the G group rows first and meeting m at row
 * G + m; code 1 is open and 3 closed. A stop during the take-over travels as TPrepareStopped, and
 * the recoding timed there sets how early the matching must end.
 */
#include "timetable/allocation/second_generation_prepare.h"


#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

#include "core/messages.h"
#include "core/progress.h"
#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_one_teacher.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/top_roll_class_bounds.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

// A null list counts as empty, so the loops and array sizes built on it come to nothing.
int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }

// Enters one allocation in its cell. Manual or Locked lets it into a cell that is not open, and a
// closed cell (3) is set to open (1) before AllocateGroup is called.
void SetUpAllocation(int GrpNo, int PrdNo, bool Manual, bool Locked) {
  std::uint8_t& code = At(TheCells.PossibleAA, GrpNo, PrdNo);
  if (!Manual && !Locked && code != 1) return;
  if (code == 3) code = 1;
  FeasibilityValue = 0;
  AllocateGroup(putA, 24, PrdNo, GrpNo);
}

// Closes a cell only while it reads 1, so an allocation entered earlier is not disturbed by an
// unavailability found later.
void HoldIfOpen(int g, const TPeriodTD* period) {
  if (period && At(TheCells.PossibleAA, g, period->GetOrderNo()) == 1) HoldInEligible(period->GetOrderNo(), g);
}

void HoldUnavailable(int g, TPeriodUnavailableTDList& list) {
  for (TPeriodUnavailableTD* u : list)
    if (u) HoldIfOpen(g, u->GetPeriod());
}

// Measures how far roll classes compete for periods. It adds to the clash arrays and reads
// UnLocked, so Prepare must size the arrays afresh and finish marking the cells first.
void getGroupPeriodClashIndices() {
  const int RC = Count(RollClassTDList), G = NoGroupsTD();
  State().school.SCGPeriodsForRC = Array1DIntegerSetLength({}, RC);
  auto group = [&](int g) { return g >= 1 && g <= G ? GroupTDList->Item(g - 1) : nullptr; };
  auto periods = [&](int g) { return At(TheSchool.PeriodsForGrp, g); };
  for (int rc = 1; rc <= RC; ++rc)
    for (int k = 1, n = At(GroupNoFromRC, rc, 0); k <= n; ++k) {
      TGroupTD* x = group(At(GroupNoFromRC, rc, k));
      if (x && x->GetListClasses().size() == 1) {
        // Element rc sums the periods of the roll class's groups that have exactly one class;
        // element 0 is the running total over the roll classes.
        At(State().school.SCGPeriodsForRC, rc) += periods(x->GetOrderNo());
        At(State().school.SCGPeriodsForRC, 0) += periods(x->GetOrderNo());
      }
    }
  // Groups of one roll class, found once rather than for every pair of roll classes.
  std::vector<char> oneRollClass(std::size_t(G + 1), 0);
  for (int g = 1; g <= G; ++g) {
    TGroupTD* x = group(g);
    oneRollClass[std::size_t(g)] = x && x->GetListRollClasses().size() == 1;
  }
  auto single = [&](int g) { return g >= 1 && g <= G && oneRollClass[std::size_t(g)]; };
  for (int l = 1; l <= RC; ++l)
    for (int m = l + 1; m <= RC; ++m) {
      // A roll class with no periods in one-class groups takes no part, and both measures stay 0
      // for its pairs.
      if (At(State().school.SCGPeriodsForRC, l) == 0 || At(State().school.SCGPeriodsForRC, m) == 0) continue;
      int XNo = 0;
      for (int i = 1, ni = At(GroupNoFromRC, l, 0); i <= ni; ++i)
        for (int j = 1, nj = At(GroupNoFromRC, m, 0); j <= nj; ++j) {
          const int a = At(GroupNoFromRC, l, i), b = At(GroupNoFromRC, m, j);
          // A group that both roll classes share adds its periods to GroupPeriodClash, in both
          // directions so that the table stays symmetric. Two different groups that clash count
          // towards GroupNumberClash instead, and only if each belongs to a single roll class.
          if (a == b) {
            At(State().school.GroupPeriodClash, l, m) += periods(a);
            At(State().school.GroupPeriodClash, m, l) += periods(a);
          } else if (single(a) && single(b) && SchoolFacts::Clash(At(ArrayGroupClash, a, b))) {
            // Each clashing pair adds the periods of both groups, so a group counts once for every
            // partner: 3 periods against groups of 2 and 4 give 5 + 7 = 12.
            XNo += periods(a) + periods(b);
          }
        }
      At(State().school.GroupNumberClash, l, m) = At(State().school.GroupNumberClash, m, l) = XNo;
    }
  const int P = NoPeriodsTD();
  // Periods held in cells that may not be freed are no longer to be placed, so they move out of
  // SCGPeriodsForRC into row and column 0 of GroupNumberClash. A roll class 2 with 20 such
  // periods, 3 of them fixed, ends with 17, and its element (2, 0) is 3.
  for (int g = 1; g <= G; ++g) {
    TGroupTD* x = GroupTDList->Item(g - 1);
    if (x->GetListClassGroups().isEmpty() || x->GetListClassGroups().first()->GetMRCG() ||
        x->GetListClasses().size() != 1 || x->GetListRollClasses().isEmpty())
      continue;
    if (At(TheCells.PeriodsRemForGrp, g) == At(TheSchool.PeriodsForGrp, g)) continue;  // not partly allocated
    const int rc = x->GetListRollClasses().first()->GetOrderNo();
    for (int p = 1; p <= P; ++p)
      if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p)) && !At(State().UnLocked, g, p)) {
        --At(State().school.SCGPeriodsForRC, 0);
        --At(State().school.SCGPeriodsForRC, rc);
        ++At(State().school.GroupNumberClash, rc, 0);
        ++At(State().school.GroupNumberClash, 0, 0);
      }
  }
}

}  // namespace

namespace {
double gRecodingSeconds = 0;  // the last preparation's recoding of every roll class
}  // namespace

// The order matters: surviving allocations are entered first, then unavailable periods, other
// loads and fixed meetings are dealt with, and only then does a recoding work out what follows.
// Closing the periods first would leave allocations to be forced into closed cells.
void SetUpAllocationsAlreadyMade(bool Locked, const TRunStop& AStop) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const auto stop = [&AStop] {
    if (AStop.Now()) throw TPrepareStopped{};
  };
  for (int g = 1; g <= G; ++g) {
    stop();
    const auto& allocated = GroupTDList->Item(g - 1)->_ListPeriodsAllocated;
    for (int i = 0; i < allocated.Count(); ++i)
      if (allocated.Items(i)->fManual || Locked)
        SetUpAllocation(g, allocated.Items(i)->fPeriod->GetOrderNo(), allocated.Items(i)->fManual, Locked);
  }
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDList->Item(g - 1);
    HoldUnavailable(g, group->_ListPeriodsUnavailable);
    for (TClassTD* c : group->GetListClasses()) {
      // A teacher or room with an order number below 1 closes nothing.
      if (c->GetTeacher() && c->GetTeacher()->GetOrderNo() >= 1)
        HoldUnavailable(g, *c->GetTeacher()->GetListPeriodsUnavailable());
      if (c->GetRoom() && c->GetRoom()->GetOrderNo() >= 1) HoldUnavailable(g, c->GetRoom()->_ListPeriodsUnavailable);
    }
  }
  for (int m = 1; m <= M; ++m) {
    TMeetingTD* meeting = MeetingTDList->Item(m - 1);
    HoldUnavailable(G + m, meeting->_ListPeriodsUnavailable);
    for (TTeacherTD* t : meeting->_ListTeachers)
      if (t) HoldUnavailable(G + m, *t->GetListPeriodsUnavailable());
  }
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDList->Item(g - 1);
    // A group without class groups has no load to compare, so its periods stay open; otherwise the
    // load of its first class group stands for the whole group.
    if (group->GetListClassGroups().isEmpty()) continue;
    const int load = group->GetListClassGroups().first()->GetLoad();
    for (int p = 1; p <= P; ++p)
      if (At(TheCells.PossibleAA, g, p) == 1 && load != At(TheSchool.PeriodLoad, p)) HoldInEligible(p, g);
  }
  for (int m = 1; m <= M; ++m) {
    TPeriodTD* fixed = MeetingTDList->Item(m - 1)->GetPeriod();
    if (!fixed) continue;
    const int f = fixed->GetOrderNo();
    // A meeting whose cell reads 0 or 2 is passed over. One that reads 3 is made eligible first,
    // and the allocation then follows.
    if (At(TheCells.PossibleAA, G + m, f) == 0 || At(TheCells.PossibleAA, G + m, f) == 2) continue;
    if (At(TheCells.PossibleAA, G + m, f) == 3) MakeEligible(std::uint16_t(f), std::uint16_t(G + m));
    FeasibilityValue = 0;
    AllocateGroup(putA, 24, f, G + m);
  }
  stop();
  // A false result means the recoding was stopped. It is turned into the exception so that
  // PrepareOrThrow restores the cells instead of going on with half-recoded ones.
  if (!TryNewCoding(false, false, &AStop)) throw TPrepareStopped{};
  UpDatePossibleAAValues(6, 0);
  // The allocations not made by hand wait until here when unlocked. What was entered before the
  // first recoding ends as code 6, what is entered here as code 2.
  if (!Locked)
    for (int g = 1; g <= G; ++g) {
      stop();
      const auto& allocated = GroupTDList->Item(g - 1)->_ListPeriodsAllocated;
      for (int i = 0; i < allocated.Count(); ++i) {
        const int p = allocated.Items(i)->fPeriod->GetOrderNo();
        // True is passed for Manual although the allocation is not manual, so that a cell closed
        // in the meantime is opened and entered rather than skipped. Cells reading 0 or 2 are left
        // as they are.
        if (!allocated.Items(i)->fManual && At(TheCells.PossibleAA, g, p) != 0 && At(TheCells.PossibleAA, g, p) != 2)
          SetUpAllocation(g, p, true, Locked);
      }
    }
  // A group whose periods are all doubles (6 periods, 3 doubles) cannot use a period with no
  // partner. DoublePeriod at p says that p can follow p - 1 as the second half.
  for (int g = 1; g <= G; ++g) {
    if (At(TheCells.PeriodsRemForGrp, g) <= 0 || At(TheSchool.PeriodsForGrp, g) != 2 * At(TheSchool.DoublesForGrp, g)) continue;
    for (int p = 1; p <= P; ++p) {
      if (At(TheCells.PossibleAA, g, p) != 1) continue;
      const int before = p > 1 ? At(TheCells.PossibleAA, g, p - 1) : 0;
      // The period stays open as a second half if the one before it is usable. With doubles at 1-2
      // and 3-4 of 6 periods, and period 1 closed (3), period 2 fails here and is closed because 3
      // is no second half; 3 stays as a first half, while 5 and 6 are closed.
      if (At(TheSchool.DoublePeriod, p) && p > 1 && before != 0 && before != 3 && before != 5) continue;
      if (p < P) {
        if (!At(TheSchool.DoublePeriod, p + 1)) HoldInEligible(p, g);
      } else {
        HoldInEligible(p, g);
      }
    }
  }
  stop();
  const auto recoding = std::chrono::steady_clock::now();
  if (!TryNewCoding(false, true, &AStop)) throw TPrepareStopped{};
  // A recoding cut short throws before this assignment, so the time of the last complete one
  // stands.
  gRecodingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - recoding).count();
  UpDatePossibleAAValues(2, 3);
  CalculateResourcePeriodsAndAllotments();
  OneTeacherInMoreThanOneGroupV91(false);
  State().CurrentlyAllocated = 0;
  setBlcks.Clear();
  const int RC = Count(RollClassTDList);
  State().fullRCOrder = Array1DIntegerSetLength({}, RC);
  // Element 0 counts the complete roll classes, and each of them gets its rank at its own index:
  // with 2 and 3 complete out of three, the elements 0 to 3 read 2, 0, 1, 2. An incomplete roll
  // class keeps 0.
  for (int rc = 1; rc <= RC; ++rc)
    if (At(TheCells.RCLotAct, rc) == 0) At(State().fullRCOrder, rc) = ++At(State().fullRCOrder, 0);
}

namespace {

// The engine's cells as the display copy shows the allocations, so that writing the result back changes
// nothing.
void CellsAsDisplayed() {
  TheCells.PossibleAA = TheCells.PossibleMA;
  // The codes are reduced to two: 2 and 3 become 2 and the rest 0, so a row of 1, 2, 3, 0 becomes
  // 0, 2, 2, 0.
  for (Array1DByte& row : TheCells.PossibleAA)
    for (std::uint8_t& code : row) code = code == 2 || code == 3 ? 2 : 0;
  State().SumPeriodsLeft = State().MCGPeriodsLeft = 0;
  State().CurrentlyAllocated = 0;
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
}

void Prepare(bool Locked, const TRunStop& AStop, const TRunStop& ATakeOverStop);

// The preparation, an internal error passed on; the preparation opens the display copy's cells, so
// that one cut short or failed puts it back first.
void PrepareOrThrow(bool Locked, const TRunStop& AStop, const TRunStop& ATakeOverStop) {
  PrepareFailed = PrepareStopped = false;
  // Copied before Prepare can change it. Both handlers must put it back before CellsAsDisplayed,
  // which builds PossibleAA from it.
  Array2DByte displayed = TheCells.PossibleMA;
  try {
    Prepare(Locked, AStop, ATakeOverStop);
  } catch (const TPrepareStopped&) {
    // A stop is not passed on: the call returns normally, so the caller has to look at the flags
    // to know that nothing was prepared.
    PrepareFailed = PrepareStopped = true;
    TheCells.PossibleMA = std::move(displayed);
    CellsAsDisplayed();
  } catch (...) {
    PrepareFailed = true;
    TheCells.PossibleMA = std::move(displayed);
    CellsAsDisplayed();
    throw;
  }
}

// Turns an internal error into a message and returns normally; PrepareFailed remains set for the
// caller.
void AutoPrepareV91(bool Locked, const TRunStop& AStop, const TRunStop& ATakeOverStop) {
  QString what;
  try {
    PrepareOrThrow(Locked, AStop, ATakeOverStop);
    return;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown";
  }
  ShowError("Auto Allocate could not be prepared: an internal error (" + what + "); nothing has been changed");
}

}  // namespace

bool PrepareStopped = false;

// With a limit of 60 seconds and a recoding of 4, 6 seconds are kept; a recoding of 12 would ask
// for 18 and gets the quarter, 15. Before a recoding has been timed the result is 0.
double CloseSeconds(const TRunStop& AStop) { return std::min(AStop.Seconds() / 4, 1.5 * gRecodingSeconds); }

// Three arguments select the overload in the unnamed namespace, so this does not call itself. Here
// the matching and the take-over get separate stops, while the forms given AStop use it for both.
void AutoPrepareV91(bool Locked) { AutoPrepareV91(Locked, TRunStop(0), TRunStop()); }

void AutoPrepareV91(bool Locked, const TRunStop& AStop) { AutoPrepareV91(Locked, AStop, AStop); }

void PrepareOrThrow(bool Locked, const TRunStop& AStop) { PrepareOrThrow(Locked, AStop, AStop); }

namespace {

void Prepare(bool Locked, const TRunStop& AStop, const TRunStop& ATakeOverStop) {
  GetScaledPeriods(AutoTrial == 2);
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD(), D = NoDaysTD();
  const int T = Count(TeacherTDList), R = Count(RoomTDList), RC = Count(RollClassTDList);
  TheCells.PossibleAA = Array2DByteSetLength({}, G + M, P);
  State().best.reset();
  ForgetTheShownBest();
  State().possibleAASymbol = Array2DIntegerSetLength({}, G + M, P);
  State().UnLocked = Array2DBooleanInitialise(Array2DBooleanSetLength({}, G + M, P), true);
  State().SpreadCrash = Array1DIntegerSetLength({}, G);
  State().DoubleCrash = Array1DIntegerSetLength({}, G);
  State().Teach2DCrash = Array2DIntegerSetLength({}, T, P + D + 1);
  State().Room2DCrash = Array2DIntegerSetLength({}, R, P + D + 1);
  State().RC2DCrash = Array2DIntegerSetLength({}, RC, P + D + 1);
  // The display copy is replaced by an empty one only when its number of rows no longer fits;
  // otherwise the allocations it shows are kept.
  if (int(TheCells.PossibleMA.size()) != G + M + 2) TheCells.PossibleMA = Array2DByteSetLength({}, G + M, P);
  MaximumSinglePeriodsPerDayForGroups();
  FeasibilityValue = 0;
  Halfway = NoPeriodsHalfWay();
  // One flat list with room for each cell once and two more entries: 32 rows of 25 periods give
  // 802.
  State().Allocate.assign(std::size_t((G + M) * P + 2), {});
  InitialiseTheData();
  if (const AllocationRun::TSetAside* setAside = AllocationRun::TSetAside::Current()) setAside->LowerDailyBounds();
  SetUpAllocationsAlreadyMade(Locked, ATakeOverStop);
  for (int g = 1; g <= G + M; ++g)
    for (int p = 1; p <= P; ++p)
      if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p)))
        At(State().UnLocked, g, p) = !Locked && At(State().possibleAASymbol, g, p) == 0;
  // Allocations placed by hand are fixed: no repair takes them away.
  for (int g = 1; g <= G; ++g)
    for (TPeriodAllocatedTD* a : GroupTDList->Item(g - 1)->_ListPeriodsAllocated)
      if (a->fManual && a->fPeriod && a->fPeriod->GetOrderNo() >= 1 && a->fPeriod->GetOrderNo() <= P)
        At(State().UnLocked, g, a->fPeriod->GetOrderNo()) = false;
  // A complete roll class keeps what it has. The mark is set on the group's cell, so a group
  // shared with an incomplete roll class is fixed for that one too.
  for (int rc = 1; rc <= RC; ++rc) {
    if (At(TheCells.RCLotAct, rc) != 0) continue;
    for (int k = 1, n = At(GroupNoFromRC, rc, 0); k <= n; ++k) {
      const int g = At(GroupNoFromRC, rc, k);
      for (int p = 1; g >= 1 && p <= P; ++p)
        if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) At(State().UnLocked, g, p) = false;
    }
  }
  State().school.GroupPeriodClash = Array2DIntegerSetLength({}, RC, RC);
  State().school.GroupNumberClash = Array2DIntegerSetLength({}, RC, RC);
  getGroupPeriodClashIndices();
  State().WipeLoopCount = 0;
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  ClearLastChance();
  // Worked out only now because the take-over has just timed the recoding that CloseSeconds
  // depends on.
  const TRunStop matching = AStop.Earlier(CloseSeconds(AStop));
  PrepareForTopRCAllocations(&matching);
  // Cleared again after the matching, so that the run begins with no best state.
  State().best.reset();
}

}  // namespace

// Clearing an empty array does nothing, so a second call is harmless. UnLocked is not released
// here; the next Prepare builds it anew.
void AutoClearV91() {
  for (Array2DInteger* a : {&TheCells.TResourcePeriod, &TheCells.RResourcePeriod, &TheCells.RCResourcePeriod}) a->clear();
  for (Array1DInteger* a : {&TheCells.TLotAct, &TheCells.TLotMax, &TheCells.RLotAct, &TheCells.RLotMax, &TheCells.RCLotAct, &TheCells.RCLotMax}) a->clear();
  State().Allocate.clear();
  State().best.reset();
  ForgetTheShownBest();
  State().fullRCOrder.clear();
  State().possibleMABkup.clear();
  for (Array2DInteger* a : {&State().school.GroupPeriodClash, &State().school.GroupNumberClash}) a->clear();
  for (Array1DInteger* a : {&State().DoubleCrash, &State().SpreadCrash}) a->clear();
  for (Array2DInteger* a : {&State().Teach2DCrash, &State().Room2DCrash, &State().RC2DCrash, &State().possibleAASymbol})
    a->clear();
  AllocationRun::CloseProgress();
}

}  // namespace SecondGeneration
