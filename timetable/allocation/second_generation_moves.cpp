// The repair's targeted moves: an infeasible teacher, room or roll class (on the cycle, a day or a period)
// or an infeasible spread or double of a group is met with a few removals, swaps or forced allocations
// around it; each move is tested and kept, or put back.
#include <vector>

#include "timetable/allocation/second_generation_repair.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration::Repair {

namespace {

int Code(int g, int p) { return At(TheCells.PossibleAA, g, p); }
bool Closed(int g, int p) { return Code(g, p) == 3 || Code(g, p) == 5; }
int Symbol(int g, int p) { return At(State().possibleAASymbol, g, p); }
bool ClashOnly(int symbol) { return symbol == 1 || symbol == 65536 || symbol == 131072; }
// PeriodsOnDay is cumulative, entry d holding the last period of day d: with six periods a day,
// day 2 runs from 6 + 1 = 7 to 12.
int FirstOfDay(int d) { return At(TheSchool.PeriodsOnDay, d - 1) + 1; }
int LastOfDay(int d) { return At(TheSchool.PeriodsOnDay, d); }
int DayOf(int p) { return At(TheSchool.PeriodDay, p); }
bool DoublesOnly(int g) { return At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g); }

// Turns the infeasibility in InFeasFix into the window LoLim to HiLim and the blocks LoBlck to
// HiBlck that findPeriodDayFix and its helpers walk. A set period gives its whole day for a day
// kind and otherwise just itself; without one the window is the cycle, or one half for certain
// spreads when the cycle is longer than nine days.
void prepareForSelection(bool includeSpread) {
  const int P = NoPeriodsTD(), D = NoDaysTD();
  const int p = State().InFeasFix.AllocPeriod;
  if (p > 0) {
    if (DayKind(State().InFeasFix.AllocType)) {
      State().LoLim = FirstOfDay(DayOf(p));
      State().HiLim = LastOfDay(DayOf(p));
    } else {
      State().LoLim = State().HiLim = p;
    }
  } else {
    State().LoLim = 1;
    State().HiLim = P;
    if (D > 9 && State().InFeasFix.AllocType == lastSpread) {
      if (State().InFeasFix.AllocNumber == 40) State().LoLim = Halfway + 1;
      if (State().InFeasFix.AllocNumber == 38) State().HiLim = Halfway;
    }
  }
  State().ZeeType = State().InFeasFix.AllocType;
  State().ANo = State().InFeasFix.AllocNumber;
  State().LoBlck = State().HiBlck = 0;
  const bool spreadKind = State().ZeeType == lastSpread || State().ZeeType == Lastdouble;
  TGroupTD* group = Group(State().InFeasFix.AllocGroup);
  if (State().InFeasFix.AllocGroup > 0 && spreadKind && includeSpread) {
    if (group && group->GetListClassGroups().size() == 1) {
      State().ANo = RollClassOf(State().InFeasFix.AllocGroup);
      State().LoBlck = State().HiBlck = group->GetListClassGroups().first()->GetBlockNo();
      State().ZeeType = rClassA;
    }
  } else if (!spreadKind) {
    State().ZeeType = BaseKind(State().ZeeType);
    State().LoBlck = 1;
    State().HiBlck = FindBlcksForRCRmOrTchr(State().ZeeType, State().ANo);
  }
}

// Tells whether freeing a period could give the group an open cell in the window: it must have no
// cell coded 0 or 1 there yet, and must either be below its daily limit or not be bound by it.
// With a limit of 1 and one period held in the window the answer is no, unless the group has
// doubles only or the spread rule does not apply.
bool isItClearToMakeEligible(int grpNo) {
  int n = 0;
  for (int p = State().LoLim; p <= State().HiLim; ++p) {
    if (Code(grpNo, p) == 0 || Code(grpNo, p) == 1) return false;
    n += Allocated(grpNo, p);
  }
  return At(TheSchool.MaxSinglePrdsPerDayForGrp, grpNo) > n || DoublesOnly(grpNo) || !DoesOptimumSpreadApply(grpNo);
}

void backUpRow(AllocateType AType, int theNo) {
  const int P = NoPeriodsTD();
  for (int b = 1, n = FindBlcksForRCRmOrTchr(AType, theNo); b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(AType, theNo, b);
    if (g < 1) continue;
    for (int p = 1; p <= P; ++p) At(State().possibleAABkup, g, p) = At(TheCells.PossibleAA, g, p);
  }
}

// The row's only reason at PrdNo is its teacher's consecutive-periods or periods-off limit: the row is
// forced in and other roll classes of the teacher that have one allocation that day are cleared in turn.
bool teacherShift(int grpNo, int PrdNo) {
  TGroupTD* group = Group(grpNo);
  const int t = group && !group->GetListTeachers().isEmpty() && group->GetListTeachers().first()
                    ? group->GetListTeachers().first()->GetOrderNo()
                    : 0;
  const int d = DayOf(PrdNo);
  if (t == 0 || d == 0) return false;
  std::vector<bool> RC(std::size_t((RollClassTDList ? RollClassTDList->Count() : 0) + 2), true);
  ClearInfeasibility();
  Force(grpNo, PrdNo, autoA, 0);
  // The row's own roll class is marked as tried, or the loop could wipe the row just forced in.
  RC.at(std::size_t(RollClassOf(grpNo))) = false;
  Recode();
  for (int k = 1, n = At(TheSchool.GroupNoFromTchr, t, 0); k <= n; ++k) {
    const int g2 = At(TheSchool.GroupNoFromTchr, t, k);
    TGroupTD* other = Group(g2);
    if (g2 == grpNo || !other || AllocationOnDay(d, g2) != 1 || other->GetListClasses().size() != 1) continue;
    const int rc = RollClassOf(g2);
    if (rc <= 0 || !RC.at(std::size_t(rc))) continue;
    RC.at(std::size_t(rc)) = false;
    backUpRow(rClassA, rc);
    WipeRow(rClassA, rc);
    Recode();
    // Success leaves the roll class cleared for the search to place again; otherwise its rows come
    // back from the backup before the next one is tried.
    if (Feasible()) return true;
    ClearInfeasibility();
    for (int b = 1, nb = FindBlcksForRCRmOrTchr(rClassA, rc); b <= nb; ++b)
      if (const int row = FindGrpfromRCRmOrTchr(rClassA, rc, b); row >= 1) recoverAllocations(row, State().possibleAABkup);
  }
  return false;
}

// Without complex, the move is tried only if the clashing group's roll class has a nonzero
// RCLotAct; findPeriodDayFix drops that condition in its later passes.
bool makeTheAmendment(int PrdNo, int GrpNo, int GrpNo2, bool complex) {
  const int rc = RollClassOf(GrpNo2);
  if (complex || At(TheCells.RCLotAct, rc) != 0) return makeAmends(PrdNo, GrpNo, rc);
  return false;
}

// Looks through the window for a closed cell of the group that one move can open, and stops at the
// first success. The first period is tried before the limit is checked, so LoLim must be a valid
// period.
bool getAmendment(int GrpNo, bool complex) {
  bool Result = false;
  int PrdNoX = State().LoLim;
  do {
    if (Closed(GrpNo, PrdNoX)) {
      if (Symbol(GrpNo, PrdNoX) == 1024) {
        Result = teacherShift(GrpNo, PrdNoX);
      } else {
        const int g2 = findClashingGroup(GrpNo, PrdNoX);
        if (g2 > 0 && OrdinaryGroup(g2) && Removable(g2, PrdNoX) && g2 != GrpNo && ClashOnly(Symbol(GrpNo, PrdNoX)))
          Result = makeTheAmendment(PrdNoX, GrpNo, g2, complex);
      }
    }
    ++PrdNoX;
  } while (!Result && PrdNoX <= State().HiLim);
  return Result;
}

// A swap with another block of the same roll class on one day.
bool AmendWithinRollClass(int grpNo, int RCNo, int prdNoX) {
  // While doubles remain, the day may already hold one period of the group, the half that prdNoX
  // is to complete, and only prdNoX is tried. Without them the group must hold nothing that day,
  // and each of the day's periods is a candidate.
  const int d = DayOf(prdNoX), k = At(TheCells.DoublesRemForGrp, grpNo) > 0 ? 1 : 0;
  if (EligPerOnDay(d, grpNo) > 0 || AllocationOnDay(d, grpNo) > k || At(TheSchool.MaxSinglePrdsPerDayForGrp, grpNo) != 1)
    return false;
  for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
    if ((k == 1 && p != prdNoX) || !Closed(grpNo, p) || Symbol(grpNo, p) != 0) continue;
    const int b = noTypeClash(rClassA, RCNo, grpNo, p);
    if (b <= 0) continue;
    const int g2 = FindGrpfromRCRmOrTchr(rClassA, RCNo, b);
    if (g2 == grpNo || !Allocated(g2, p) || !(Symbol(g2, prdNoX) == 4096 || k == 1)) continue;
    DeAllocateGroup(g2, p);
    Force(grpNo, p, rClassA, RCNo);
    Recode();
    if (Feasible()) return true;
    DeAllocateGroup(grpNo, p);
    Force(g2, p, rClassA, RCNo);
    Recode();
  }
  return false;
}

// The resource has exactly one group left that needs singles, and groups whose singles are placed but
// not their doubles: a single of such a group gives way to the group that needs singles.
bool OnlyOneWithSingles(AllocateType AType, int theNo) {
  if (FeasibilityValue != 0) return false;
  const int D = NoDaysTD(), blocks = FindBlcksForRCRmOrTchr(AType, theNo);
  std::vector<bool> GrpWithDandS(std::size_t(blocks + 2), false);
  // GrpNoX ends as the one group needing singles, 0 for none or -1 for several. SRemNo and RemNo
  // count cases that rule the exchange out; DRemNo counts groups that may give up a single.
  int DRemNo = 0, SRemNo = 0, RemNo = 0, GrpNoX = 0;
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(AType, theNo, b);
    if (g < 1 || At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
    if (At(TheSchool.MaxSinglePrdsPerDayForGrp, g) == 1) {
      for (int d = 1; d <= D; ++d) {
        if (EligPerOnDay(d, g) <= 0 || AllocationOnDay(d, g) != 1) continue;
        for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
          if (!Allocated(g, p)) continue;
          // DoublePeriod at p says that p can pair with p - 1, so the pair of p and p + 1 is
          // looked up at p + 1, and not on the day's last period. An open neighbour means that
          // this single may still grow into a double.
          if (At(TheSchool.DoublePeriod, p) && Code(g, p - 1) == 1) ++SRemNo;
          else if (p != LastOfDay(d) && At(TheSchool.DoublePeriod, p + 1) && Code(g, p + 1) == 1) ++SRemNo;
        }
      }
      if (At(TheCells.PeriodsRemForGrp, g) > 1 && At(TheSchool.DoublesForGrp, g) == 0) {
        GrpNoX = GrpNoX == 0 ? g : -1;
      } else if (At(TheCells.PeriodsRemForGrp, g) == 2 * At(TheCells.DoublesRemForGrp, g) && !DoublesOnly(g)) {
        // Only doubles are left here: of 5 periods with 2 doubles, 4 periods and 2 doubles remain,
        // so the single is placed.
        ++DRemNo;
        GrpWithDandS[std::size_t(b)] = true;
      } else {
        ++RemNo;
      }
    } else if (!DoublesOnly(g)) {
      ++SRemNo;
    }
  }
  if (DRemNo <= 0 || GrpNoX <= 0 || SRemNo != 0 || RemNo != 0) return false;
  for (int b = 1; b <= blocks; ++b) {
    if (!GrpWithDandS[std::size_t(b)]) continue;
    const int g = FindGrpfromRCRmOrTchr(AType, theNo, b);
    for (int d = 1; d <= D; ++d) {
      if (EligPerOnDay(d, g) != 0 || AllocationOnDay(d, g) != 1) continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        if (!Allocated(g, p)) continue;
        if (findClashingGroup(GrpNoX, p) != g || Symbol(GrpNoX, p) != 0 || !OrdinaryGroup(g) || !Removable(g, p))
          continue;
        DeAllocateGroup(g, p);
        // theNo is passed as a roll class, which holds because findPeriodDayFix calls this for
        // roll classes only.
        Force(GrpNoX, p, rClassA, theNo);
        Recode();
        if (Feasible()) return true;
        DeAllocateGroup(GrpNoX, p);
        Force(g, p, rClassA, theNo);
      }
    }
  }
  return false;
}

// Seven passes over the resource's blocks, each finished before the next begins, so that the
// simplest removals come first. Pass 1 takes out a single and pass 2 a whole double; passes 3 to 6
// ask getAmendment to open a closed cell, 5 and 6 with the complex moves; pass 7 hands a period
// from one group to another and finds the giver a new one.
bool findPeriodDayFix(AllocateType allocType, int allocNumber) {
  const int D = NoDaysTD();
  prepareForSelection(false);
  bool Result = false;
  for (int loopCount = 1; loopCount <= 7 && !Result; ++loopCount) {
    for (int b = State().LoBlck; b <= State().HiBlck && !Result; ++b) {
      const int g = FindGrpfromRCRmOrTchr(allocType, allocNumber, b);
      if (!OrdinaryGroup(g)) continue;
      if (loopCount <= 2 && FindNoDaysRequiredToScheduleGroup(g) >= D) continue;
      if (State().LoLim != State().HiLim && !isItClearToMakeEligible(g)) continue;
      switch (loopCount) {
        case 1:
        case 2:
        case 4:
        case 6: {
          if (At(TheCells.PeriodsRemForGrp, g) >= At(TheSchool.PeriodsForGrp, g)) break;
          for (int d = 1; d <= D && !Result; ++d) {
            const int n = AllocationOnDay(d, g);
            // A day with two periods counts only if one of the group's doubles is already placed,
            // and not in pass 1; pass 2 in turn skips days with one period.
            const bool qualifies = (n == 1 && loopCount != 2) ||
                                   (n == 2 && At(TheSchool.DoublesForGrp, g) > At(TheCells.DoublesRemForGrp, g) && loopCount > 1);
            if (!qualifies) continue;
            for (int p = FirstOfDay(d); p <= LastOfDay(d) && !Result; ++p) {
              if (!Allocated(g, p)) continue;
              // The double is met at its second half: with periods 3 and 4 held, p = 4 matches,
              // and 4 and 3 are both removed.
              if (loopCount == 2 && !(At(TheSchool.DoublePeriod, p) && Code(g, p - 1) == 2)) continue;
              if (!Removable(g, p)) continue;
              if (loopCount <= 2) {
                DeAllocateGroup(g, p);
                if (loopCount == 2) DeAllocateGroup(g, p - 1);
                Recode();
                if (Feasible()) {
                  // The removal has already made the state feasible, so the outcome of this extra
                  // exchange is not needed.
                  if (State().WipeLoopCount > 1 && (State().ZeeType == rClassA || State().ZeeType == RClassDayA))
                    OnlyOneWithSingles(State().ZeeType, State().ANo);
                  return true;
                }
                if (loopCount == 1 && State().LoLim == State().HiLim) Result = AmendWithinRollClass(g, RollClassOf(g), State().LoLim);
                // makeAmends stands before the || so that it runs even after a successful swap,
                // whose success is still kept.
                if (DoesOptimumSpreadApply(g)) Result = makeAmends(0, 0, 0) || Result;
              } else {
                Result = getAmendment(g, loopCount == 6);
                if (Result) return true;
                revert();
              }
            }
          }
          break;
        }
        case 3:
        case 5:
          Result = getAmendment(g, loopCount == 5);
          if (Result) return true;
          revert();
          break;
        case 7: {
          if (At(TheCells.PeriodsRemForGrp, g) <= 0) break;
          const int P = NoPeriodsTD();
          for (int d = 1; d <= D; ++d) {
            if (DoesOptimumSpreadApply(g) && AllocationOnDay(d, g) >= At(TheSchool.MaxSinglePrdsPerDayForGrp, g)) continue;
            for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
              const int gx = findClashingGroup(g, p);
              if (gx <= 0 || At(TheCells.PeriodsRemForGrp, gx) != 0 || !OrdinaryGroup(gx) || !Removable(gx, p) || gx == g)
                continue;
              const int s = Symbol(g, p);
              if (s != 0 && !ClashOnly(s)) continue;
              for (int x = std::max(1, State().LoLim); x <= std::min(P, State().HiLim); ++x) {
                if (Symbol(gx, x) != 0) continue;
                // The count of periods left checks each step: from c = 20 with rows of weight 1 it
                // must read 21 after gx is removed, 20 after g takes p and 19 after gx takes x.
                // Any other count shows that a step did not take or had a side effect, and the
                // move is reverted.
                const int c = State().SumPeriodsLeft;
                bool held = true;
                DeAllocateGroup(gx, p);
                Recode();
                held = State().SumPeriodsLeft == c + RowWeight(gx);
                if (held) {
                  AllocateGroup(autoA, 0, p, g);
                  Recode();
                  held = State().SumPeriodsLeft == c + RowWeight(gx) - RowWeight(g);
                }
                if (held) {
                  AllocateGroup(autoA, 0, x, gx);
                  Recode();
                  if (State().SumPeriodsLeft == c - RowWeight(g)) return true;
                }
                revert();
              }
            }
          }
          break;
        }
      }
    }
  }
  return Result;
}

// Passes 1 and 2 serve an infeasible spread, first on closed cells with symbol 0 and then on those
// closed by a clash. Pass 3 serves an infeasible double and looks for a period beside one the
// group already holds, so that a swap completes the pair.
bool findSpreadFix(int allocGroup) {
  const int D = NoDaysTD();
  bool Result = false;
  for (int loopCount = 1; loopCount <= 3 && !Result; ++loopCount) {
    if (!OrdinaryGroup(allocGroup)) continue;
    if (loopCount <= 2 && State().InFeasFix.AllocType != lastSpread) continue;
    if (loopCount == 3 && State().InFeasFix.AllocType != Lastdouble) continue;
    for (int d = 1; d <= D; ++d) {
      if (loopCount <= 2 && DoesOptimumSpreadApply(allocGroup) &&
          AllocationOnDay(d, allocGroup) >= At(TheSchool.MaxSinglePrdsPerDayForGrp, allocGroup))
        continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        if (!Closed(allocGroup, p)) continue;
        if (loopCount <= 2) {
          const int s = Symbol(allocGroup, p);
          if ((loopCount == 1 && s != 0) || (loopCount == 2 && !ClashOnly(s))) continue;
          const int g = findClashingGroup(allocGroup, p);
          if (g <= 0 || !Group(g) || Group(g)->GetMRCG() || !Removable(g, p)) continue;
          // While WipeLoopCount is 1, makeAmends is given the row in the way; later it is given
          // the group itself along with that row's roll class.
          Result = State().WipeLoopCount == 1 ? makeAmends(p, g, 0) : makeAmends(p, allocGroup, RollClassOf(g));
        } else {
          const bool pairs = (At(TheSchool.DoublePeriod, p) && Allocated(allocGroup, p - 1)) ||
                             (p != LastOfDay(d) && At(TheSchool.DoublePeriod, p + 1) && Allocated(allocGroup, p + 1));
          if (pairs) Result = AmendWithinRollClass(allocGroup, RollClassOf(allocGroup), p);
        }
        if (Result) return true;
      }
    }
  }
  return Result;
}

// Group g's half of a long cycle that holds as many periods as its limit allows (0 the first, 1 the
// second), or -1.
int FullHalf(int g) {
  // One unheld period per half stands for all of them: if adding it would break the limit, the
  // half is full. A half with no unheld period is not tested, and the first half is reported when
  // both are full.
  const int P = NoPeriodsTD(), H = NoPeriodsHalfWay();
  int firstFree = 0, secondFree = 0;
  for (int p = 1; p <= P; ++p) {
    int& free = p <= H ? firstFree : secondFree;
    if (free == 0 && !Allocated(g, p)) free = p;
  }
  if (firstFree && BreaksHalfCycle(g, {firstFree})) return 0;
  if (secondFree && BreaksHalfCycle(g, {secondFree})) return 1;
  return -1;
}

// The whole analysis, not the ineligible test only: a move it finds infeasible would be repaired again.
bool AnalysisFeasible() {
  const bool feasible = AllocationFeasibility(0, Halfway) != NotFeasible;
  ClearInfeasibility();
  return feasible;
}

// Moves one of g's periods out of its full half to a period q of the other half that is closed to g only
// by a clash with the one row x allocated there: x gives q up and takes g's old period if it is open to it.
bool moveOutOfFullHalf(int g) {
  // Only a group that still has periods to place gains from this, as the trade gives it room in
  // the half that was full.
  if (!IsGroupRow(g) || !OrdinaryGroup(g) || At(TheCells.PeriodsRemForGrp, g) <= 0) return false;
  const int full = FullHalf(g);
  if (full < 0) return false;
  const int P = NoPeriodsTD(), H = NoPeriodsHalfWay();
  // With 60 periods and H = 30, a full first half moves a period from 1 to 30 into 31 to 60, and a
  // full second half the other way.
  const int fromLo = full == 0 ? 1 : H + 1, fromHi = full == 0 ? H : P;
  const int toLo = full == 0 ? H + 1 : 1, toHi = full == 0 ? P : H;
  // halfCycleRepair sizes this table before the call and empties it afterwards.
  backUpPossibleAA(State().possibleAABkup2);
  for (int q = toLo; q <= toHi; ++q) {
    if (!Closed(g, q) || !ClashOnly(Symbol(g, q))) continue;
    const int x = findClashingGroup(g, q);
    if (x <= 0 || x == g || !OrdinaryGroup(x) || !Removable(x, q)) continue;
    for (int p = fromLo; p <= fromHi; ++p) {
      if (!Removable(g, p)) continue;
      ClearInfeasibility();
      DeAllocateGroup(x, q);
      DeAllocateGroup(g, p);
      Recode();
      // Recoding after the removals decides whether q really opened for g; if another reason keeps
      // the cell closed, the try is reverted.
      if (Code(g, q) == 1) {
        AllocateGroup(autoA, 0, q, g);
        Recode();
        // If p is not open to x, x stays one period short; the move can still be accepted, leaving
        // that period for the search.
        if (Code(x, p) == 1) {
          AllocateGroup(autoA, 0, p, x);
          Recode();
        }
        // x must not be left with a full half of its own, or the next repair would trade back.
        if (Allocated(g, q) && FullHalf(x) < 0 && AnalysisFeasible()) return true;
      }
      revert();
    }
  }
  return false;
}

// Per row, the periods left when the row was last moved out of a full half: at the same count the
// search has come back to where that move led, and it is not made again.
std::vector<int> movedAtLeft;

}  // namespace

// Collects the groups behind the infeasibility, the group itself for a spread or double and the
// resource's groups for a resource, and makes at most one move per call. Any other kind, or a
// cycle below ten days, gives false.
bool halfCycleRepair() {
  if (NoDaysTD() < 10) return false;
  const int g = State().InFeasFix.AllocGroup;
  std::vector<int> groups;
  if (State().InFeasFix.AllocType == lastSpread || State().InFeasFix.AllocType == Lastdouble) {
    groups.push_back(g);
  } else if (ResourceKind(State().InFeasFix.AllocType)) {
    const AllocateType t = BaseKind(State().InFeasFix.AllocType);
    for (int b = 1, n = FindBlcksForRCRmOrTchr(t, State().InFeasFix.AllocNumber); b <= n; ++b)
      groups.push_back(FindGrpfromRCRmOrTchr(t, State().InFeasFix.AllocNumber, b));
  }
  const int rows = NoGroupsTD() + NoMeetingsTD();
  State().possibleAABkup2 = Array2DByteSetLength({}, rows, NoPeriodsTD());
  bool moved = false;
  // -1 matches no count of periods left, so a fresh table holds back no row; it is rebuilt only
  // when too short for the rows.
  if (int(movedAtLeft.size()) < rows + 2) movedAtLeft.assign(std::size_t(rows + 2), -1);
  for (const int row : groups) {
    if (row < 1 || row > rows || movedAtLeft[std::size_t(row)] == State().SumPeriodsLeft) continue;
    // Read before the move, which can change the count when the row in the way finds no new place.
    const int left = State().SumPeriodsLeft;
    if ((moved = moveOutOfFullHalf(row))) {
      movedAtLeft[std::size_t(row)] = left;
      break;
    }
  }
  State().possibleAABkup2.clear();
  return moved;
}

// Picks the repair by the kind of infeasibility. The flag is cleared first so that the Feasible()
// tests judge the moves made here, while InFeasFix is still read afterwards for what to repair.
bool switchAbout() {
  ClearInfeasibility();
  if (ResourceKind(State().InFeasFix.AllocType)) return findPeriodDayFix(State().InFeasFix.AllocType, State().InFeasFix.AllocNumber);
  if (State().InFeasFix.AllocType == lastSpread || State().InFeasFix.AllocType == Lastdouble)
    return IsGroupRow(State().InFeasFix.AllocGroup) && findSpreadFix(State().InFeasFix.AllocGroup);
  return false;
}

}  // namespace SecondGeneration::Repair

// Empties the memory of past moves; the next halfCycleRepair refills it with -1, so that every row
// may move again. It has to be defined here because movedAtLeft is visible in this file only.
void SecondGeneration::ForgetHalfCycleMoves() { SecondGeneration::Repair::movedAtLeft.clear(); }
