// Opening a period for a group short of its spread, and exchanging lessons between the groups of a
// roll class on different days.
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

using namespace repair;

namespace {

// The periods a spread note's reason allows.
bool Allowed(int TheNum, int p) {
  // Reason 38 opens only the first half of the cycle and 40 only the second: with Halfway at 2,
  // period 2 passes for 38 and period 3 for 40. Reason 39 and those above 40 allow no period, so
  // passes 1 and 4 do nothing for them.
  if (TheNum < 38) return true;
  if (TheNum == 38) return p <= Halfway;
  if (TheNum == 40) return p > Halfway;
  return false;
}

bool TaughtBy(int g, const TTeacherTD* t) {
  if (!t || g < 1 || g > NoGroupsTD()) return false;
  for (TClassTD* c : GroupNo(g)->GetListClasses())
    if (OwnTeacher(c) == t) return true;
  return false;
}

}  // namespace

// Looks for a day below the group's daily maximum and opens a period there at the cost of other
// lessons. Pass 1 acts on canReplace's answer for one closed period, pass 4 takes over a whole
// double, and pass 5 relieves a day that already has an open period. The first repair made ends
// the call.
bool TInfeasibilityRepair::MakeEligibleGroup(int TheNum, int TheGrpNo, bool Primary) {
  const int g = TheGrpNo, D = NoDaysTD(), G = NoGroupsTD();
  if (g < 1) return false;
  const int U = TheSchool.RURRoomLimit.empty() ? 0 : int(TheSchool.RURRoomLimit.size()) - 2;
  const bool maxSpread = !MiscTD || MiscTD->fMaxDaySpread;
  for (int pass : {1, 4, 5}) {
    // A missing MiscTD counts as maximum day spread on, which leaves pass 5 out.
    if (pass == 5 && maxSpread) break;
    for (int d = 1; d <= D; ++d) {
      if (AllocationOnDay(d, g) >= MaxSinglePeriodsForGroupOnDay(g, d)) continue;
      // adjacentDayLimitations takes its day from this field, so it must be set before that call.
      fGroupDay = d;
      if (EligPerOnDay(d, g) != 0) {
        if (pass == 5 && CanMakeRoomWithLargePrdGrp(g, d)) return true;
        continue;
      }
      for (int p : DayColumns(d)) {
        if (!In(Cell(g, p), {3, 5}) || !Allowed(TheNum, p)) continue;
        if (pass == 1) {
          const int r = canReplace(g, p, 0, 0);
          if (r == 1) {
            const int g2 = findClashingGroup(g, p);
            if (g2 <= 0) continue;
            if (!Primary) {
              if (Switching(g, g2, p, TheNum, d, lastSpread)) return true;
            } else if (!DoesOptimumSpreadApply(g2)) {
              checkPutBack(g2, p);
              autoAllocate(lastSpread, 37, p, g);
              return true;
            }
          } else if (r == 16 || r == 17) {
            const int clashing = r == 17 ? findClashingGroup(g, p) : 0;
            // Answer 16 tries the groups placed at p in turn; for 17 the range shrinks to the one
            // clashing group, and is empty if none was found.
            for (int g2 = r == 16 ? 1 : clashing; g2 >= 1 && g2 <= (r == 16 ? G : clashing); ++g2) {
              if (!Placed(g2, p)) continue;
              if (r == 16 && (g2 > G || !GroupNo(g2)->IfPeriodAllocatedAutomatically(PeriodTDObj(ColumnPeriod(p)), false)))
                continue;
              // Only a record that g2 itself loads, with less than g2's share left below its
              // limit, counts: with limit 3, usage 3 and a share of 1, 4 exceeds 3 and the
              // exchange is tried; with usage 2 it is not.
              for (int u = 1; u <= U; ++u)
                if (At(TheSchool.RURGroups, u, g2) > 0 && At(TheCells.RURPeriods, u, p) + At(TheSchool.RURGroups, u, g2) > At(TheSchool.RURRoomLimit, u) &&
                    Switching(g, g2, p, TheNum, d, lastSpread))
                  return true;
            }
          } else if (r == 512 && At(TheCells.PeriodsRemForGrp, g) == 1) {
            if (adjacentDayLimitations(g)) return true;
          }
        } else if (pass == 4) {
          if (!ColumnDouble(p) || !In(Cell(g, p - 1), {3, 5}) || At(TheCells.DoublesRemForGrp, g) <= 0) continue;
          const int g2 = findClashingGroup(g, p);
          // The double is (p - 1, p). One group must hold both halves, since only that group is
          // tested for cover and taken out.
          if (g2 <= 0 || findClashingGroup(g, p - 1) != g2) continue;
          if (canCoverIt(g2, p, g, true) && FindIfEnufPeriodsAvailable(g2, d, p)) {
            checkPutBack(g2, p);
            checkPutBack(g2, p - 1);
            PeriodGroupFound(g2);
            autoAllocate(DoubleA, 9, p, g);
            autoAllocate(DoubleA, 9, p - 1, g);
            return true;
          }
        }
      }
    }
  }
  return false;
}

// The days form a ring. With five days and fGroupDay 5, the day after is 1; a lesson there makes
// day 2 the one beyond. If the consecutive days rule (answer 512) also bars day 2, the lesson on
// day 1 is taken out, which frees both sides of it. Nothing is placed here, so the group then has
// one more period to place.
bool TInfeasibilityRepair::adjacentDayLimitations(int GrpNo) {
  const int D = NoDaysTD(), day = fGroupDay;
  const int after = day == D ? 1 : day + 1, before = day == 1 ? D : day - 1;
  auto firstPlaced = [&](int d) {
    for (int q : DayColumns(d))
      if (Placed(GrpNo, q)) return q;
    return 0;
  };
  int neighbour = after, q = firstPlaced(after);
  if (q == 0) {
    neighbour = before;
    q = firstPlaced(before);
  }
  if (q == 0) return false;
  int beyond;
  if (neighbour == after) beyond = neighbour == D ? 1 : neighbour + 1;
  else beyond = neighbour == 1 ? D : neighbour - 1;
  for (int x : DayColumns(beyond))
    if (canReplace(GrpNo, x, 0, 0) == 512) {
      checkPutBack(GrpNo, q);
      return true;
    }
  return false;
}

// Another group of the roll class, sharing an open period with TheGrpNo on this day and allowed
// more than one single there, is placed over a third group's lesson instead of on the shared
// period.
bool TInfeasibilityRepair::CanMakeRoomWithLargePrdGrp(int TheGrpNo, int DyNo) {
  const int RC = RollClassOfGroup(TheGrpNo);
  if (RC < 1) return false;
  const int blocks = Blocks(rClassA, RC);
  const TDayColumns cols = DayColumns(DyNo);
  for (int b = 1; b <= blocks; ++b) {
    const int g = GroupOfBlock(rClassA, RC, b);
    if (g < 1 || g == TheGrpNo || MaxSinglePeriodsForGroupOnDay(g, DyNo) <= 1) continue;
    if (EligPerOnDay(DyNo, TheGrpNo) == 0) continue;
    bool common = false;
    for (int p : cols) common = common || (Cell(g, p) == 1 && Cell(TheGrpNo, p) == 1);
    if (!common) continue;
    for (int p : cols)
      for (int b2 = 1; b2 <= blocks; ++b2) {
        const int g2 = GroupOfBlock(rClassA, RC, b2);
        if (g2 < 1 || g2 == g || g2 == TheGrpNo || !Placed(g2, p)) continue;
        if (canReplace(g, p, g2, 0) != 0 || !canCoverIt(g2, p, g, false) || !FindIfEnufPeriodsAvailable(g2, DyNo, p))
          continue;
        checkPutBack(g2, p);
        PeriodGroupFound(g);
        autoAllocate(rClassA, RC, p, g);
        return true;
      }
  }
  return false;
}

bool TInfeasibilityRepair::PrimarySchoolShuffle(int thePrdNo, int TheNo) {
  const int D = At(TheSchool.PeriodDay, thePrdNo), days = NoDaysTD();
  const int blocks = Blocks(rClassA, TheNo);
  auto group = [&](int b) { return GroupOfBlock(rClassA, TheNo, b); };
  // Pass 1: a one-class group's lesson on D for another group's lesson on another day.
  for (int b = 1; b <= blocks; ++b) {
    const int g = group(b);
    if (g < 1 || g > NoGroupsTD() || DoesOptimumSpreadApply(g) || AllocationOnDay(D, g) == 0) continue;
    const QList<TClassTD*>& classes = GroupNo(g)->GetListClasses();
    if (classes.size() != 1) continue;
    const TTeacherTD* t = classes.first()->GetTeacher();
    int DX = 0, best = 0;
    for (int d = 1; d <= days; ++d) {
      if (d == D) continue;
      int sum = 0;
      for (int b2 = 1; b2 <= blocks; ++b2)
        if (const int g2 = group(b2); b2 != b && g2 >= 1 && !TaughtBy(g2, t)) sum += AllocationOnDay(d, g2);
      // DX becomes the other day with the most lessons of groups that g's teacher does not teach;
      // the strict comparison keeps the earliest day on a tie.
      if (sum > best) {
        best = sum;
        DX = d;
      }
    }
    if (best == 0) continue;
    for (int p : DayColumns(D)) {
      if (!Placed(g, p)) continue;
      for (int b2 = 1; b2 <= blocks; ++b2) {
        const int g2 = group(b2);
        if (b2 == b || g2 < 1 || TaughtBy(g2, t)) continue;
        for (int q : DayColumns(DX)) {
          if (!Placed(g2, q) || !In(Cell(g, q), {3, 5}) || !In(Cell(g2, p), {3, 5})) continue;
          if (canReplace(g2, p, g, q) != 0) continue;
          // Both lessons come out before either goes in, since each takes the period the other
          // held. With A on periods 1, 2 and 3 and B on 4, in two days of two periods, a note at
          // period 1 puts A on 4 and B on 1.
          checkPutBack(g2, q);
          checkPutBack(g, p);
          autoAllocate(rClassA, TheNo, q, g);
          autoAllocate(rClassA, TheNo, p, g2);
          return true;
        }
      }
    }
  }
  // Pass 2: a fully placed group brought into the note's period, its lesson given to a group with periods left.
  for (int b = 1; b <= blocks; ++b) {
    const int g = group(b);
    if (g < 1 || DoesOptimumSpreadApply(g) || At(TheCells.PeriodsRemForGrp, g) != 0) continue;
    for (int b2 = 1; b2 <= blocks; ++b2) {
      const int g2 = group(b2);
      if (g2 < 1 || g2 == g || At(TheCells.PeriodsRemForGrp, g2) <= 0) continue;
      int bestCount = 0, bestQ = 0;
      for (int d = 1; d <= days; ++d) {
        if (d == D) continue;
        const int on = AllocationOnDay(d, g);
        if (on <= bestCount) continue;
        for (int q : DayColumns(d)) {
          if (!Placed(g, q) || !In(Cell(g2, q), {3, 5})) continue;
          // Group g must fit the note's period once q is given up, and g must be the one clash
          // that keeps g2 out of q.
          if (canReplace(g, thePrdNo, 0, q) == 0 && canReplace(g2, q, 0, 0) == 1 && findClashingGroup(g2, q) == g) {
            bestCount = on;
            bestQ = q;
            break;
          }
        }
      }
      if (bestQ == 0) continue;
      // g only changes periods and stays fully placed, while g2 gets one of its missing lessons.
      checkPutBack(g, bestQ);
      autoAllocate(rClassA, TheNo, thePrdNo, g);
      autoAllocate(rClassA, TheNo, bestQ, g2);
      return true;
    }
  }
  return false;
}

}  // namespace FirstGeneration
