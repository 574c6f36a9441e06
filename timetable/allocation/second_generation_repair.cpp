/*
 * Repairs an infeasible state by removing, moving or re-placing allocations, starting from the
 * first entry of TheCells.nonAllocate. FixInfeasibility saves the state if it is the best, tries
 * the half-cycle move, then passes to RemoveAllocations, which counts the infeasibility against
 * its resource or row and tries switchAbout before TLastTry clears whole roll classes. The blocks
 * in Repair all change the shared TheCells and State(), in the order change cells, Recode, then
 * test. The outcome of a test is left in State().df, and State().WipeLoopCount carries the number
 * of recurrences that decides how hard the repair tries. Snapshots for revert exist only while
 * RemoveAllocations runs.
 */
#include "timetable/allocation/second_generation_repair.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "timetable/allocation/second_generation_loop.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace Repair {

bool IsGroupRow(int g) { return g >= 1 && g <= NoGroupsTD(); }
// Rows count from 1 and the list from 0, so row 1 is item 0. Rows above NoGroupsTD() belong to
// meetings and give null.
TGroupTD* Group(int g) { return IsGroupRow(g) ? GroupTDList->Item(g - 1) : nullptr; }

int RollClassOf(int g) {
  TGroupTD* group = Group(g);
  if (!group || group->GetListClassGroups().isEmpty()) return 0;
  TRollClassTD* rc = group->GetListClassGroups().first()->GetRollClass();
  return rc ? rc->GetOrderNo() : 0;
}

bool OrdinaryGroup(int g) {
  TGroupTD* group = Group(g);
  return group && group->GetListTeachers().size() < 2 && group->GetListClassGroups().size() < 2;
}

bool Allocated(int g, int p) { return SchoolFacts::Held(At(TheCells.PossibleAA, g, p)); }
// An allocation whose UnLocked flag is false stays through every wipe, so a wiped row can still
// hold periods.
bool Removable(int g, int p) { return Allocated(g, p) && At(State().UnLocked, g, p); }
bool DayKind(AllocateType t) { return t == RClassDayA || t == TeacherDayA || t == RoomDayA; }

AllocateType BaseKind(AllocateType t) {
  switch (t) {
    case RClassDayA: return rClassA;
    case TeacherDayA: return teacherA;
    case RoomDayA: return roomA;
    default: return t;
  }
}

// Closed cells are reopened because a removal may have freed what closed them, and roll classes
// that need no more periods are judged too.
void Recode() { TryNewCoding(false, true); }

bool Feasible() {
  State().df = AllocationFeasibility(1, Halfway);
  return State().df != NotFeasible;
}

// Opened only when closed: reopening an open cell would count it twice. A row that needs no more
// periods is not given another.
void Force(int g, int p, AllocateType t, int n) {
  if (At(TheCells.PeriodsRemForGrp, g) <= 0) return;
  const int code = At(TheCells.PossibleAA, g, p);
  if (code != 1 && !SchoolFacts::Held(code)) MakeEligible(std::uint16_t(p), std::uint16_t(g));
  // AllocateGroup takes the period before the group, the reverse of Force's own order.
  AllocateGroup(t, n, p, g);
}

void ClearInfeasibility() {
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
}

// Copies cells 1 to P of every group and meeting row; column 0 is not copied. A target with
// another number of rows is made anew, and rows too short for P + 1 cells throw before memcpy
// could run past their end.
void backUpPossibleAA(Array2DByte& possible) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  if (int(possible.size()) != rows + 2) possible = Array2DByteSetLength({}, rows, P);
  if (P < 1) return;
  for (int g = 1; g <= rows; ++g) {
    const Array1DByte& from = At(TheCells.PossibleAA, g);
    Array1DByte& to = At(possible, g);
    if (int(from.size()) < P + 1 || int(to.size()) < P + 1) throw std::out_of_range("backUpPossibleAA");
    std::memcpy(to.data() + 1, from.data() + 1, std::size_t(P));
  }
}

// The cells and the periods left must be written together, since later states are compared by the
// count alone. The cell array of an earlier best is reused.
void KeepAsBest() {
  std::optional<AllocationRun::TBestState>& best = State().best;
  if (!best) best.emplace();
  backUpPossibleAA(best->cells);
  best->left = State().SumPeriodsLeft;
}

bool SaveIfBest() {
  if (!AllocationRun::Betters(State().best, {State().SumPeriodsLeft})) return false;
  KeepAsBest();
  return true;
}

namespace {

// Whether cells 1 to P of both rows hold allocations in the same periods.
bool SameAllocations(const Array1DByte& ARow, const Array1DByte& ASaved, int P) {
  if (int(ARow.size()) < P + 1 || int(ASaved.size()) < P + 1) return false;
  const std::uint8_t* a = ARow.data();
  const std::uint8_t* b = ASaved.data();
  // Most rows are as they were saved, code for code.
  if (std::memcmp(a + 1, b + 1, std::size_t(P)) == 0) return true;
  // Codes may differ while the allocations agree: a cell saved as open (1) and since closed (3)
  // holds nothing either way, so the row still counts as the same.
  bool differ = false;
  for (int p = 1; p <= P; ++p) differ |= SchoolFacts::Held(a[p]) != SchoolFacts::Held(b[p]);
  return !differ;
}

}  // namespace

void recoverAllocations(int GrpNo, const Array2DByte& possibleAABk) {
  const int P = NoPeriodsTD();
  // A row that holds the saved row's allocations already is left as it is.
  if (P >= 1 && SameAllocations(At(TheCells.PossibleAA, GrpNo), At(possibleAABk, GrpNo), P)) return;
  // Removal comes before forcing because Force refuses a row that needs no more periods. A
  // one-period group now in period 5 and saved in period 2 must first lose 5, which brings its
  // remaining count back to 1, before 2 can be forced.
  for (int p = 1; p <= P; ++p)
    if (Allocated(GrpNo, p) && !SchoolFacts::Held(At(possibleAABk, GrpNo, p))) DeAllocateGroup(GrpNo, p);
  for (int p = 1; p <= P; ++p)
    if (SchoolFacts::Held(At(possibleAABk, GrpNo, p)) && !Allocated(GrpNo, p)) Force(GrpNo, p, autoA, 2);
}

// Needs possibleAABkup2, which RemoveAllocations fills before any move. All rows are put back
// first and the codes rebuilt once at the end.
void revert() {
  ClearInfeasibility();
  for (int g = 1, rows = NoGroupsTD() + NoMeetingsTD(); g <= rows; ++g) recoverAllocations(g, State().possibleAABkup2);
  Recode();
}

// Returns true only if a period was really removed, so a row with nothing but locked allocations
// gives false. It does not recode; the caller does that after its last removal.
bool wipeGroup(AllocateType AType, int GrpNo) {
  TGroupTD* group = Group(GrpNo);
  // Clearing for a teacher, room, spread or double touches only groups with exactly one class,
  // while clearing for a roll class takes groups with any number of them.
  if (AType != rClassA && AType != RClassDayA && (!group || group->GetListClasses().size() != 1)) return false;
  if (!group || group->GetMRCG()) return false;
  bool removed = false;
  for (int p = 1, P = NoPeriodsTD(); p <= P; ++p)
    if (Removable(GrpNo, p)) {
      DeAllocateGroup(GrpNo, p);
      removed = true;
    }
  return removed;
}

// ANo is a group row for lastSpread and Lastdouble, and otherwise the number of a roll class, room
// or teacher whose blocks are walked.
bool WipeRow(AllocateType AType, int ANo) {
  bool removed = false;
  if (AType == lastSpread || AType == Lastdouble) {
    removed = wipeGroup(AType, ANo);
  } else {
    for (int b = 1, n = FindBlcksForRCRmOrTchr(AType, ANo); b <= n; ++b)
      removed = wipeGroup(AType, FindGrpfromRCRmOrTchr(AType, ANo, b)) || removed;
  }
  if (removed) Recode();
  return removed;
}

// Gives the clashing row when there is exactly one in the period, 0 when there is none and -1 when
// there are several. Meeting rows count as well, and the scan ends at the second clash.
int findClashingGroup(int GrpNo, int PrdNo) {
  int found = 0, row = 0;
  for (int l = 1, rows = NoGroupsTD() + NoMeetingsTD(); l <= rows && found < 2; ++l)
    if (l != GrpNo && Allocated(l, PrdNo) && SchoolFacts::Clash(At(ArrayGroupClash, l, GrpNo))) {
      ++found;
      row = l;
    }
  return found == 1 ? row : found > 1 ? -1 : 0;
}

// The result is a block index within the resource, not a group row; callers turn it into one with
// FindGrpfromRCRmOrTchr. 0 means no other block is allocated then, and a grpNo of 0 leaves no
// group out.
int noTypeClash(AllocateType AType, int theNo, int grpNo, int PrdNo) {
  for (int b = 1, n = FindBlcksForRCRmOrTchr(AType, theNo); b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(AType, theNo, b);
    if (g >= 1 && g != grpNo && Allocated(g, PrdNo)) return b;
  }
  return 0;
}

// RCNo selects the change: above 0 clears that roll class and forces the group into the period, 0
// takes the group out of the period, and -1 takes it out of the period before as well. Without a
// period or a group the present state is only tested. A state that fails the test is reverted.
bool makeAmends(int PrdNo, int GrpNo, int RCNo) {
  ClearInfeasibility();
  if (PrdNo > 0 && GrpNo > 0) {
    if (RCNo > 0) {
      // A group with no periods remaining can be forced only if clearing the roll class gives it
      // one back, so it must belong to that roll class. The refusal comes before any cell is
      // changed.
      if (At(TheCells.PeriodsRemForGrp, GrpNo) == 0) {
        TGroupTD* group = Group(GrpNo);
        bool member = false;
        for (TRollClassTD* rc : group ? group->GetListRollClasses() : QList<TRollClassTD*>())
          member = member || (rc && rc->GetOrderNo() == RCNo);
        if (!member) return false;
      }
      WipeRow(rClassA, RCNo);
      Force(GrpNo, PrdNo, rClassA, RCNo);
    } else {
      if (Allocated(GrpNo, PrdNo)) DeAllocateGroup(GrpNo, PrdNo);
      if (RCNo == -1 && PrdNo > 1) DeAllocateGroup(GrpNo, PrdNo - 1);
    }
    Recode();
  }
  // With every period placed there is nothing left to test, and any df other than NotFeasible
  // counts as success.
  if (State().SumPeriodsLeft == 0) {
    State().df = IsInEligible;
  } else if (!Feasible()) {
    revert();
  }
  return State().df != NotFeasible;
}

}  // namespace Repair

bool HalfCycleMoves = true;

namespace {

using namespace Repair;

int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }

// The pointers lead into the shared tables and own nothing; count is the highest record number to
// walk.
struct TKindArrays {
  int count;
  Array1DInteger* lotAct;
  Array2DInteger* crash;
};

// The records of teachers, rooms or roll classes; null crash for the other kinds.
TKindArrays KindArrays(AllocateType t) {
  switch (BaseKind(t)) {
    case teacherA: return {Count(TeacherTDList), &TheCells.TLotAct, &State().Teach2DCrash};
    case roomA: return {Count(RoomTDList), &TheCells.RLotAct, &State().Room2DCrash};
    case rClassA: return {Count(RollClassTDList), &TheCells.RCLotAct, &State().RC2DCrash};
    default: return {0, nullptr, nullptr};
  }
}

// Column 0 of a crash row holds its total and cell (0, 0) the total of all rows. Periods take
// columns 1 to P, days the next ones, and the last column counts infeasibilities with no group or
// period. With 50 periods and 5 days, day 3 is column 53 and the last column is 56.
void PruneRecords(int HiLim, Array2DInteger& A2Crash, const Array1DInteger& ALotAct, int allocNumber) {
  const int last = NoPeriodsTD() + NoDaysTD() + 1;
  if (At(A2Crash, 0, 0) <= 0) return;
  for (int r = 1; r <= HiLim; ++r)
    if (At(A2Crash, r, 0) > 0 && At(ALotAct, r) == 0 && r != allocNumber) {
      // The row's total must leave the grand total before the row is zeroed: a grand total of 9
      // with a row of 4 becomes 5.
      At(A2Crash, 0, 0) -= At(A2Crash, r, 0);
      for (int c = 0; c <= last; ++c) At(A2Crash, r, c) = 0;
    }
}

void GetOld2DInfeasRecords(int HiLim, const Array1DInteger& ALotAct, Array2DInteger& A2Crash, int allocNumber) {
  ++At(A2Crash, allocNumber, NoPeriodsTD() + NoDaysTD() + 1);
  ++At(A2Crash, allocNumber, 0);
  ++At(A2Crash, 0, 0);
  State().WipeLoopCount = At(A2Crash, allocNumber, 0);
  PruneRecords(HiLim, A2Crash, ALotAct, allocNumber);
}

void UpdateOld2DInfeasRecords(int HiLim, int DyPrdNo, bool dayType, Array2DInteger& A2Crash,
                              const Array1DInteger& ALotAct, int allocNumber) {
  const int c = DyPrdNo + (dayType ? NoPeriodsTD() : 0);
  // A first count in this column sets wipeFirst, which lets the targeted moves run even when the
  // row's total is already high. WipeLoopCount takes that total, not the count of this one period
  // or day.
  if (++At(A2Crash, allocNumber, c) == 1) State().wipeFirst = true;
  ++At(A2Crash, allocNumber, 0);
  ++At(A2Crash, 0, 0);
  State().WipeLoopCount = At(A2Crash, allocNumber, 0);
  PruneRecords(HiLim, A2Crash, ALotAct, allocNumber);
}

// Unlike the crash tables, entry 0 here counts the different rows seen, not the occurrences.
void UpdateSpreadRecords(Array1DInteger& ACrash, int allocNumber) {
  if (++At(ACrash, allocNumber) == 1) {
    ++At(ACrash, 0);
    State().wipeFirst = true;
  }
  State().WipeLoopCount = At(ACrash, allocNumber);
}

// Clearing whole roll classes until the state is feasible again, and further ones while the same
// infeasibility has come back more often than roll classes were cleared.
class TLastTry {
public:
  explicit TLastTry(const TRunStop* AStop) : fStop(AStop) {}
  bool Run() {
    ++State().Statistics.lastTryCalls;
    const int RC = Count(RollClassTDList);
    RCNo = 0;
    RCsRemoved.assign(std::size_t(RC + 2), 0);
    findInfeasibility();
    AllocationsRemain.assign(std::size_t(RC + 2), false);
    checkAllocationsRemain();
    int countNo = 0;
    bool Result = false;
    if (State().SumPeriodsLeft == 0) State().df = IsInEligible;
    if (State().df != NotFeasible) return true;
    // Turns false for good once a removal finds nothing to remove; from then on roll classes are
    // picked by their clashes with RCNo.
    bool ok = true;
    for (;;) {
      bool candidate = true;
      if (ok && State().df == NotFeasible) {
        // Spread and double records name a group, so its roll class is cleared; other records name
        // the resource itself.
        const AllocRecord rec = TheCells.nonAllocate.size() > 1 ? TheCells.nonAllocate[1] : AllocRecord{};
        const bool removed = rec.AllocType == lastSpread || rec.AllocType == Lastdouble
                                 ? countRemovals(rClassA, RollClassOf(rec.AllocGroup))
                                 : countRemovals(rec.AllocType, rec.AllocNumber);
        if (!removed) {
          ok = false;
        } else {
          ++countNo;
          Recode();
          findInfeasibility();
        }
      } else if (RCNo > 0) {
        ++countNo;
        const int RCNo2 = findRCWithAllocatedGroups(RCNo);
        candidate = RCNo2 > 0;
        if (candidate && WipeRow(rClassA, RCNo2)) {
          Recode();
          findInfeasibility();
        }
        // Struck off whether or not anything was removed, so the same roll class is not picked
        // twice. With no pick this writes slot 0, which the loops over roll classes do not read.
        AllocationsRemain[std::size_t(RCNo2)] = false;
      }
      // Being feasible is not enough until as many clearings were made as the infeasibility has
      // come back: with WipeLoopCount 3, a state feasible after the first clearing still has two
      // more to go.
      Result = (countNo >= State().WipeLoopCount && State().df != NotFeasible) ||
               (countNo >= 1000 * State().WipeLoopCount && State().df == NotFeasible && AllocationsRemain[1]);
      bool ok2 = true;
      for (int rc = 1; rc <= RC; ++rc) ok2 = ok2 && !AllocationsRemain[std::size_t(rc)];
      // No roll class left to clear: going on would change nothing. A search with a time limit stops at it.
      if (Result || ok2 || RCNo == 0 || !candidate || (fStop && fStop->Now())) break;
    }
    return Result;
  }

private:
  const TRunStop* fStop;
  int RCNo = 0;
  std::vector<int> RCsRemoved;
  std::vector<bool> AllocationsRemain;

  // After a NotFeasible result the value and count are cleared again, so the finding lives on in
  // df and in nonAllocate, which the next turn of Run reads.
  void findInfeasibility() {
    std::fill(RCsRemoved.begin(), RCsRemoved.end(), 0);
    ClearInfeasibility();
    State().df = AllocationFeasibility(0, Halfway);
    if (State().df == NotFeasible) ClearInfeasibility();
  }

  // A roll class whose RCLotAct is not 0 stays flagged. With 0 it stays flagged only if, in some
  // period, the first allocated block found cannot be removed.
  void checkAllocationsRemain() {
    const int RC = Count(RollClassTDList), P = NoPeriodsTD();
    for (int rc = 1; rc <= RC; ++rc) {
      AllocationsRemain[std::size_t(rc)] = true;
      if (At(TheCells.RCLotAct, rc) != 0) continue;
      bool kept = false;
      for (int p = 1; p <= P && !kept; ++p)
        if (const int b = noTypeClash(rClassA, rc, 0, p); b > 0) kept = !Removable(FindGrpfromRCRmOrTchr(rClassA, rc, b), p);
      AllocationsRemain[std::size_t(rc)] = kept;
    }
  }

  // Picks the flagged roll class with the highest GroupPeriodClash against AllocNumber, then the
  // highest GroupNumberClash, then the lowest number. Period clashes of 6, 9 and 9 for roll
  // classes 2, 3 and 4 with equal number clashes give 3. Roll class 1 is not considered, and 0
  // means no candidate.
  int findRCWithAllocatedGroups(int AllocNumber) {
    const int RC = Count(RollClassTDList);
    int pick = 0;
    for (int rc = 2; rc <= RC; ++rc) {
      if (At(State().school.SCGPeriodsForRC, rc) <= 0 || !AllocationsRemain[std::size_t(rc)]) continue;
      if (pick == 0) {
        if (rc != AllocNumber) pick = rc;
        continue;
      }
      const int x = At(State().school.GroupPeriodClash, AllocNumber, rc),
                best = At(State().school.GroupPeriodClash, AllocNumber, pick);
      if (x > best ||
          (x == best &&
           At(State().school.GroupNumberClash, AllocNumber, rc) >
               At(State().school.GroupNumberClash, AllocNumber, pick)))
        pick = rc;
    }
    return pick;
  }

  // Besides removing, this sets RCNo, from which Run goes on clearing. For a teacher or room it is
  // the roll class that got the most periods back: a wipe that moves SumPeriodsLeft from 10 to 13
  // credits 3 to the group's roll class.
  bool countRemovals(AllocateType AType, int theNo) {
    if (AType == rClassA || AType == RClassDayA) {
      RCNo = theNo;
      return WipeRow(AType, theNo);
    }
    std::fill(RCsRemoved.begin(), RCsRemoved.end(), 0);
    bool Result = false;
    auto credit = [&](int rc, int amount) {
      if (rc < 1 || amount <= 0) return;
      // Slot 0 counts the different roll classes credited, so 0 there means no credit at all.
      if (RCsRemoved[std::size_t(rc)] == 0) ++RCsRemoved[0];
      RCsRemoved[std::size_t(rc)] += amount;
    };
    const int blocks = FindBlcksForRCRmOrTchr(AType, theNo);
    for (int b = 1; b <= blocks; ++b) {
      const int g = FindGrpfromRCRmOrTchr(AType, theNo, b), before = State().SumPeriodsLeft;
      Result = wipeGroup(AType, g) || Result;
      credit(RollClassOf(g), State().SumPeriodsLeft - before);
    }
    // When nothing was freed, the groups' full period numbers are credited instead, so that RCNo
    // can still name a roll class; Run stops if it is 0.
    if (RCsRemoved[0] == 0)
      for (int b = 1; b <= blocks; ++b) {
        const int g = FindGrpfromRCRmOrTchr(AType, theNo, b);
        if (Group(g) && Group(g)->GetListClasses().size() < 2) credit(RollClassOf(g), At(TheSchool.PeriodsForGrp, g));
      }
    if (RCsRemoved[0] > 0) {
      int best = 0;
      for (int rc = 1; rc < int(RCsRemoved.size()) - 1; ++rc)
        if (RCsRemoved[std::size_t(rc)] > (best ? RCsRemoved[std::size_t(best)] : 0)) best = rc;
      RCNo = best;
    }
    return Result;
  }
};

bool theLastTry(const TRunStop* AStop) {
  TLastTry run(AStop);
  return run.Run();
}

bool RemoveAllocations(AllocateType allocType, int allocNumber, const TRunStop* AStop) {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  if (AutoTrial == 1) {
    bool any = false;
    for (int g = 1; g <= G; ++g) {
      // Nothing of this group is allocated when its remaining periods are as many as its required
      // ones.
      if (At(TheSchool.PeriodsForGrp, g) <= At(TheCells.PeriodsRemForGrp, g)) continue;
      bool top = false;
      for (TClassGroupTD* cg : GroupTDList->Item(g - 1)->GetListClassGroups())
        top = top || (cg->GetRollClass() && cg->GetRollClass()->GetOrderNo() == 1);
      // Groups with a class group in roll class 1 keep their allocations in this mode.
      if (top) continue;
      any = true;
      for (int p = 1; p <= P; ++p)
        if (Removable(g, p)) DeAllocateGroup(g, p);
    }
    return any;
  }
  const int rows = G + NoMeetingsTD();
  State().possibleAABkup = Array2DByteSetLength({}, rows, P);
  State().possibleAABkup2 = Array2DByteSetLength({}, rows, P);
  // Taken before any cell changes, since makeAmends may revert to it.
  backUpPossibleAA(State().possibleAABkup2);
  const bool spreadKind = allocType == lastSpread || allocType == Lastdouble;
  // A resource infeasibility without a period starts as a first wipe; if it names a group it is
  // then not counted, and WipeLoopCount keeps its earlier value. Spread and double kinds start
  // false and are set by UpdateSpreadRecords at their first count.
  State().wipeFirst = !spreadKind && State().InFeasFix.AllocPeriod == 0;
  const TKindArrays kind = KindArrays(allocType);
  if (State().InFeasFix.AllocGroup == 0 && State().InFeasFix.AllocPeriod == 0) {
    if (kind.crash) GetOld2DInfeasRecords(kind.count, *kind.lotAct, *kind.crash, allocNumber);
  } else if (!State().wipeFirst) {
    if (kind.crash) {
      const bool day = DayKind(allocType);
      UpdateOld2DInfeasRecords(kind.count, day ? At(TheSchool.PeriodDay, State().InFeasFix.AllocPeriod) : State().InFeasFix.AllocPeriod, day,
                               *kind.crash, *kind.lotAct, allocNumber);
    } else if (allocType == lastSpread) {
      UpdateSpreadRecords(State().SpreadCrash, allocNumber);
    } else if (allocType == Lastdouble) {
      UpdateSpreadRecords(State().DoubleCrash, allocNumber);
    }
  }
  bool Result = false;
  // From the eighth recurrence on neither way is tried and the repair fails.
  if (State().WipeLoopCount <= 7) {
    bool moved = false;
    // The moves need a group or period to aim at. A resource at count 5 whose period is new still
    // gets them; the same period again at count 6 goes straight to clearing roll classes.
    if ((State().WipeLoopCount < 3 || State().wipeFirst) && (State().InFeasFix.AllocGroup > 0 || State().InFeasFix.AllocPeriod > 0)) {
      ++State().Statistics.targetedMovesTried;
      moved = switchAbout();
      State().Statistics.targetedMovesSucceeded += moved;
    }
    Result = moved || theLastTry(AStop);
  }
  State().possibleAABkup.clear();
  State().possibleAABkup2.clear();
  return Result;
}

}  // namespace

bool FixInfeasibility(const TRunStop* AStop) {
  ++State().Statistics.repairsCalled;
  const int G = NoGroupsTD();
  // Must come before the repair, which may take allocations away.
  if (SaveIfBest()) ++State().Statistics.bestStateSaves;
  // Records start at index 1. The stand-by record has no group, period or number to aim at.
  State().InFeasFix = TheCells.nonAllocate.size() > 1 ? TheCells.nonAllocate[1] : AllocRecord{putA, 0, 0, 0};
  bool Result = false;
  const int g = State().InFeasFix.AllocGroup;
  // A half-cycle move that succeeds ends the repair here, so the infeasibility is not counted
  // against its resource.
  if (AutoTrial != 1 && HalfCycleMoves && halfCycleRepair()) {
    Result = true;
  } else if (ResourceKind(State().InFeasFix.AllocType)) {
    Result = RemoveAllocations(State().InFeasFix.AllocType, State().InFeasFix.AllocNumber, AStop);
  } else if ((State().InFeasFix.AllocType == lastSpread || State().InFeasFix.AllocType == Lastdouble) && g >= 1 && g <= G) {
    if (AutoTrial != 1) Result = RemoveAllocations(State().InFeasFix.AllocType, g, AStop);
    else if (GroupTDList->Item(g - 1)->GetListClassGroups().size() == 1) Result = RemoveAllocations(rClassA, RollClassOf(g), AStop);
  }
  if (Result) {
    ConfirmAllocations();
    ++State().Statistics.repairsSucceeded;
  } else {
    FeasibilityValue = 3;
  }
  // The count of infeasibilities is kept only when AutoTrial is neither 0 nor 3 and
  // FeasibilityValue is 3 or more.
  if (AutoTrial == 0 || AutoTrial == 3 || FeasibilityValue < 3) TheCells.NoInfeasibilities = 0;
  return Result;
}

}  // namespace SecondGeneration
