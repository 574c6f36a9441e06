/*
 * Works through the notes in nonAllocate until one is repaired and, unless it is the last, its
 * resource can still hold the periods its groups need; the whole batch is then confirmed, and
 * otherwise FeasibilityValue becomes 3. Run drives this: loop guard first, then the finder and the
 * loop record, then RepairNote, Fallback and CanCoverPeriods for each note. The small helpers in
 * the repair namespace read the shared tables of TheCells and TheSchool. CannotAllocate carries
 * the stopping note from one call to the next, where the loop record counts it.
 */
#include "timetable/allocation/infeasibility_repair.h"

#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

AllocRecord CannotAllocate;
TRepairCounters RepairCounters;

namespace repair {

// True while doubles do not take up all periods: 5 periods with 2 doubles give 4 < 5, but 4
// periods with 2 doubles give none.
bool Singles(int g) { return 2 * At(TheSchool.DoublesForGrp, g) < At(TheSchool.PeriodsForGrp, g); }
bool HasRoom(int g, int d) {
  return AllocationOnDay(d, g) < MaxSinglePeriodsForGroupOnDay(g, d) || !DoesOptimumSpreadApply(g);
}
// A mark at p pairs it with p - 1, so the pair with the later neighbour is read from the mark at p
// + 1.
bool DoubleThrough(int g, int p) {
  return (ColumnDouble(p) && Placed(g, p - 1)) || (p < NoPeriodsTD() && ColumnDouble(p + 1) && Placed(g, p + 1));
}
bool IsResourceKind(AllocateType t) {
  return In(t, {teacherA, roomA, rClassA, TeacherDayA, RoomDayA, RClassDayA});
}
// Every kind but teacher and room falls to the roll class table, so callers filter with
// IsResourceKind first.
Array2DInteger& Counts(AllocateType t) {
  switch (PlainKind(t)) {
    case teacherA: return TheCells.TResourcePeriod;
    case roomA: return TheCells.RResourcePeriod;
    default: return TheCells.RCResourcePeriod;
  }
}
int LotAct(AllocateType t, int n) {
  switch (PlainKind(t)) {
    case teacherA: return At(TheCells.TLotAct, n);
    case roomA: return At(TheCells.RLotAct, n);
    default: return At(TheCells.RCLotAct, n);
  }
}
int LotMax(AllocateType t, int n) {
  switch (PlainKind(t)) {
    case teacherA: return At(TheCells.TLotMax, n);
    case roomA: return At(TheCells.RLotMax, n);
    default: return At(TheCells.RCLotMax, n);
  }
}
bool ClassOf(TClassTD* c, AllocateType t, int n) {
  switch (PlainKind(t)) {
    case teacherA: return OwnTeacher(c) && OwnTeacher(c)->GetOrderNo() == n;
    case roomA: return OwnRoom(c) && OwnRoom(c)->GetOrderNo() == n;
    case rClassA:
      return c->GetClassGroup() && c->GetClassGroup()->GetRollClass() &&
             c->GetClassGroup()->GetRollClass()->GetOrderNo() == n;
    default: return false;
  }
}
int RollClassOfGroup(int g) {
  if (g < 1 || g > NoGroupsTD()) return 0;
  TClassGroupTD* cg = GroupNo(g)->ClassGroup();
  return cg && cg->GetRollClass() ? cg->GetRollClass()->GetOrderNo() : 0;
}
int Blocks(AllocateType t, int n) { return n >= 1 ? FindBlcksForRCRmOrTchr(t, n) : 0; }
int GroupOfBlock(AllocateType t, int n, int b) { return FindGrpfromRCRmOrTchr(t, n, b); }
// Cells with a code other than 3 or 5 stay as they are; PNOT also runs for a cell that was already
// 5.
void Open(int g, int p) {
  if (!In(Cell(g, p), {3, 5})) return;
  SetCell(g, p, 5);
  PNOT(p, g);
}

}  // namespace repair

using namespace repair;

void TInfeasibilityRepair::ClearFinder() { PeriodGroupFinder = Array1DIntegerSetLength({}, NoPeriodsTD()); }

// A situation is the periods left together with the note that stopped the previous call, since
// CannotAllocate is not yet overwritten when Run calls this.
void TInfeasibilityRepair::CanAdjustCaughtLoop() {
  State().AllocLoopCount = 1;
  int atOrBelow = 0;
  for (int i = 1; i <= State().AllocCount; ++i)
    if (At(State().AllocSumPer, i) <= State().SumPeriodsLeft) ++atOrBelow;
  // Entries made with more periods left are dropped. With sums 40, 35, 40 and 38 left, only the
  // second survives and moves to slot 1. Copying in place works because kept never passes i.
  if (atOrBelow < State().AllocCount) {
    if (atOrBelow == 0) {
      State().AllocCount = 0;
    } else {
      int kept = 0;
      for (int i = 1; i <= State().AllocCount; ++i) {
        if (At(State().AllocSumPer, i) > State().SumPeriodsLeft) continue;
        ++kept;
        At(State().AllocSumPer, kept) = At(State().AllocSumPer, i);
        At(State().CountAllocate, kept) = At(State().CountAllocate, i);
        At(State().AllocCountNum, kept) = At(State().AllocCountNum, i);
      }
      State().AllocCount = kept;
    }
  }
  for (int i = 1; i <= State().AllocCount; ++i) {
    const AllocRecord& e = At(State().CountAllocate, i);
    if (At(State().AllocSumPer, i) == State().SumPeriodsLeft && e.AllocType == CannotAllocate.AllocType &&
        e.AllocNumber == CannotAllocate.AllocNumber && e.AllocPeriod == CannotAllocate.AllocPeriod &&
        e.AllocGroup == CannotAllocate.AllocGroup) {
      ++At(State().AllocCountNum, i);
      State().AllocLoopCount = At(State().AllocCountNum, i);
      return;
    }
  }
  ++State().AllocCount;
  // Entries count from 1, so the arrays need room beyond AllocCount.
  const std::size_t size = std::size_t(State().AllocCount + 2);
  if (State().AllocSumPer.size() < size) State().AllocSumPer.resize(size);
  if (State().AllocCountNum.size() < size) State().AllocCountNum.resize(size);
  if (State().CountAllocate.size() < size) State().CountAllocate.resize(size);
  At(State().AllocSumPer, State().AllocCount) = State().SumPeriodsLeft;
  At(State().AllocCountNum, State().AllocCount) = 1;
  At(State().CountAllocate, State().AllocCount) = CannotAllocate;
}

bool TInfeasibilityRepair::RepairNote(const AllocRecord& R) {
  const int n = R.AllocNumber, p = R.AllocPeriod;
  switch (R.AllocType) {
    case teacherA:
    case roomA:
    case rClassA:
      // The first attempt that succeeds ends the chain, so the order decides which repair is made.
      return MakeEligiblePeriod(n, p, R.AllocType) || MakeEligibleDay(At(TheSchool.PeriodDay, p), n, R.AllocType) ||
             RCRmTchrNotFull(n, p, R.AllocType) || (R.AllocGroup == 0 && CanMakeEligibleDouble(n, p, R.AllocType));
    case lastSpread: return MakeEligibleGroup(n, R.AllocGroup, false);
    case Lastdouble: return MakeEligibleDouble(R.AllocGroup, p);
    case RClassDayA:
    case TeacherDayA:
    case RoomDayA:
      // A day note may come without a period; p is then 0 and must not be used to look up
      // PeriodDay.
      return (p > 0 && MakeEligibleDay(At(TheSchool.PeriodDay, p), n, R.AllocType)) ||
             (p == 0 && R.AllocGroup == 0 && RCRmTchrNotFull(n, 0, R.AllocType)) || MakeEligiblePeriodDay(n, R.AllocType);
    default: return false;
  }
}

bool TInfeasibilityRepair::Fallback(const AllocRecord& R) {
  switch (R.AllocType) {
    case rClassA:
    case RClassDayA: return PrimarySchoolShuffle(R.AllocPeriod, R.AllocNumber);
    case lastSpread: return MakeEligibleGroup(R.AllocNumber, R.AllocGroup, true);
    default: return false;
  }
}

// The resource's open memberships left can still hold the periods its groups have still to place.
bool TInfeasibilityRepair::CanCoverPeriods(const AllocRecord& R) {
  // Kinds that name no resource pass, as there is nothing to count.
  if (!IsResourceKind(R.AllocType) || R.AllocNumber < 1) return true;
  const int P = NoPeriodsTD(), n = R.AllocNumber;
  const Array2DInteger& counts = Counts(R.AllocType);
  int open = 0;
  for (int p = 1; p <= P; ++p) open += At(counts, n, p);
  int needed = 0;
  const int blocks = Blocks(R.AllocType, n);
  for (int b = 1; b <= blocks; ++b)
    if (const int g = GroupOfBlock(R.AllocType, n, b); g >= 1) needed += At(TheCells.PeriodsRemForGrp, g);
  // Compares totals only: one open membership against two groups lacking one period each is 1 < 2,
  // false. True does not prove that each group fits.
  return open >= needed;
}

void TInfeasibilityRepair::PeriodGroupFound(int GrpNo) {
  const int P = NoPeriodsTD();
  int handled = 0;
  // Slot 0 holds how many periods have a group noted, so the walk ends once that many are handled.
  for (int p = 1; handled < At(PeriodGroupFinder, 0) && p <= P; ++p) {
    const int g = At(PeriodGroupFinder, p);
    if (g <= 0) continue;
    ++handled;
    checkPutBack(g, p);
    autoAllocate(lastSpread, 37, p, GrpNo);
  }
}

bool TInfeasibilityRepair::Run() {
  bool result = false;
  ++RepairCounters.Calls;
  // A count of 19 still gets a repair; at 20 the call fails without touching CannotAllocate or the
  // loop record.
  if (State().AllocLoopCount >= 20) {
    ++RepairCounters.LoopGuardStops;
  } else {
    ClearFinder();
    CanAdjustCaughtLoop();
    AllocRecord stop{};
    for (fixNo = 1; fixNo <= TheCells.NoInfeasibilities && !(fStop && fStop->Now()); ++fixNo) {
      const AllocRecord R = At(TheCells.nonAllocate, fixNo);
      stop = R;
      result = RepairNote(R);
      if (!result && MiscTD && !MiscTD->fMaxDaySpread) result = Fallback(R);
      // A repair that fails this check is not undone here: its cells stay tentative, and a later
      // note's success confirms them too. The last note is exempt, having no successor to try.
      if (result && fixNo < TheCells.NoInfeasibilities) result = CanCoverPeriods(R);
      if (result) break;
    }
    CannotAllocate = stop;
    PeriodGroupFinder.clear();
  }
  if (result) {
    ++RepairCounters.Repaired;
    ConfirmAllocations();
  } else {
    FeasibilityValue = 3;
  }
  // Only a failure during a trial (AutoTrial not 0) keeps the notes for the caller.
  if (AutoTrial == 0 || FeasibilityValue < 3) TheCells.NoInfeasibilities = 0;
  return result;
}

bool RepairsOn = true;

bool AdjustToFixInfeasibility(const TRunStop* AStop) {
  // Returns before the frame exists, so neither the counters nor the loop record change.
  if (!RepairsOn) {
    FeasibilityValue = 3;
    if (AutoTrial == 0) TheCells.NoInfeasibilities = 0;
    return false;
  }
  TInfeasibilityRepair frame(AStop);
  return frame.Run();
}

QStringList PendingEngineRoutines() { return {}; }

}  // namespace FirstGeneration
