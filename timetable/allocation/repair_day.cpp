// Giving one of a resource's groups a possibility on a day it cannot be filled on.
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/day_double_rules.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"

namespace FirstGeneration {

using namespace repair;

// Works through its passes in order and stops at the first that succeeds. Pass 1 takes a lesson of
// a fully placed group from another day, pass 2 moves a blocking group of another resource, pass 6
// tries to open a double, and pass 7 breaks up a double placed on another day.
bool TInfeasibilityRepair::MakeEligibleDay(int theDyNo, int TheNo, AllocateType TheType) {
  const int D = theDyNo, days = NoDaysTD(), blocks = Blocks(TheType, TheNo);
  // CanReplaceGroupOnDay takes the resource from these two fields, so they must be set before pass
  // 1 calls it.
  fDayType = TheType;
  fDayNo = TheNo;
  const TDayColumns dayCols = DayColumns(D);
  for (int pass : {1, 2, 6, 7}) {
    for (int b = 1; b <= blocks; ++b) {
      const int g = GroupOfBlock(TheType, TheNo, b);
      if (g < 1) continue;
      const int PR = At(TheCells.PeriodsRemForGrp, g), onD = AllocationOnDay(D, g), eligD = EligPerOnDay(D, g);
      if (pass == 1) {
        // A group with no periods left can only come to day D by giving up a lesson elsewhere, so
        // D must have room for it before any other day is searched.
        if (PR != 0 || onD >= MaxSinglePeriodsForGroupOnDay(g, D) || !Singles(g) || eligD != 0 ||
            !CanReplaceGroupOnDay(g, D))
          continue;
        for (int d = 1; d <= days; ++d) {
          const int c = AllocationOnDay(d, g);
          if (d == D || c <= 0 || c > MaxSinglePeriodsForGroupOnDay(g, d)) continue;
          for (int q : DayColumns(d)) {
            if (!Placed(g, q) || !canCoverIt(g, q, 0, false) || !FindIfEnufPeriodsAvailable(g, d, q)) continue;
            checkPutBack(g, q);
            PeriodGroupFound(g);
            // Close the freed cell if it is open again; otherwise the group could go straight back
            // there instead of to day D.
            if (Cell(g, q) == 1) Noteligible(q, g);
            return true;
          }
        }
      } else if (pass == 2) {
        if (PR <= 0 || onD >= MaxSinglePeriodsForGroupOnDay(g, D) || !Singles(g) || eligD != 0) continue;
        for (int p : dayCols) {
          if (!In(Cell(g, p), {3, 5})) continue;
          const int r = canReplace(g, p, 0, 0);
          if (r == 1) {
            const int g2 = findClashingGroup(g, p);
            // The group in the way must not belong to the resource being repaired, or that
            // resource would lose one lesson on the day to gain another.
            if (g2 <= 0 || !Placed(g2, p) || !FromDifferentTypeAndNo(TheType, TheNo, g2) || !canCoverIt(g2, p, g, false))
              continue;
            if (FindIfEnufPeriodsAvailable(g2, D, p)) {
              checkPutBack(g2, p);
              PeriodGroupFound(g2);
              autoAllocate(TheType, TheNo, p, g);
              return true;
            }
            // When g2 has too few other periods to be simply taken out, an exchange through a
            // third group may still make room.
            if (canSwitch(g, g2, p, TheNo, TheType)) return true;
          } else if (r == 4096 && canPutDoubleIn(g, p)) {
            for (int d = 1; d <= days; ++d) {
              if (d == D || AllocationOnDay(d, g) != 1) continue;
              const TDayColumns cols = DayColumns(d);
              for (std::size_t i = 1; i < cols.size(); ++i) {
                const int q = cols[i];
                if (!Placed(g, q)) continue;
                for (int b3 = 1; b3 <= blocks; ++b3) {
                  const int g3 = GroupOfBlock(TheType, TheNo, b3);
                  // A group of the same resource must fit the hole at q before g is taken out, so
                  // the resource's place there is refilled at once.
                  if (g3 < 1 || canReplace(g3, q, g, p) != 0) continue;
                  checkPutBack(g, q);
                  autoAllocate(TheType, TheNo, q, g3);
                  return true;
                }
              }
            }
          }
        }
      } else if (pass == 6) {
        if (At(TheCells.DoublesRemForGrp, g) <= 0 || PR <= 1 || onD != 0 || eligD != 0) continue;
        for (std::size_t i = 1; i < dayCols.size(); ++i) {
          const int q = dayCols[i];
          if (OpenDoubleWithOneClash(g, q, D)) return true;
        }
      } else {
        // This pass wants a group whose doubles are all placed, with nothing on D but at least two
        // open cells there to hold a pair.
        if (!(At(TheCells.DoublesRemForGrp, g) == 0 && At(TheSchool.DoublesForGrp, g) > 0) || !Singles(g) || onD != 0 || eligD <= 1)
          continue;
        for (int d = 1; d <= days; ++d) {
          if (d == D || AllocationOnDay(d, g) < 2) continue;
          const TDayColumns cols = DayColumns(d);
          // The pair is q - 1 and q, so the search starts at the day's second column.
          for (std::size_t i = 1; i < cols.size(); ++i) {
            const int q = cols[i];
            if (!ColumnDouble(q) || !Placed(g, q - 1) || !Placed(g, q)) continue;
            int half = 0;
            // Only one half needs a cover, because the other stays behind as a single. The first
            // half is preferred when both could be covered.
            if (canCoverIt(g, q - 1, 0, false)) half = q - 1;
            else if (canCoverIt(g, q, 0, false)) half = q;
            if (half == 0) continue;
            // The pair with the lowest summed count wins, and the earlier one on a tie: sums of 5
            // and 3 pick the second pair. The count stays at 171 for a type that is not a day
            // type, which is never below best, so no target is found.
            int target = 0, best = 171;
            for (int p : dayCols) {
              if (!ColumnDouble(p) || Cell(g, p - 1) != 1 || Cell(g, p) != 1) continue;
              int count = 171;
              if (TheType == RClassDayA) count = At(TheCells.RCResourcePeriod, TheNo, p - 1) + At(TheCells.RCResourcePeriod, TheNo, p);
              else if (TheType == TeacherDayA) count = At(TheCells.TResourcePeriod, TheNo, p - 1) + At(TheCells.TResourcePeriod, TheNo, p);
              else if (TheType == RoomDayA) count = At(TheCells.RResourcePeriod, TheNo, p - 1) + At(TheCells.RResourcePeriod, TheNo, p);
              if (count < best) {
                best = count;
                target = p;
              }
            }
            if (target == 0) continue;
            // Nothing is taken out until a target pair is known. A group of three periods with one
            // double has one period left; freeing a half makes it two, and the new double uses
            // both.
            checkPutBack(g, half);
            autoAllocate(DoubleA, 9, target, g);
            autoAllocate(DoubleA, 9, target - 1, g);
            return true;
          }
        }
      }
    }
  }
  return false;
}

// Looks for a period of the day that GrpNoIn could take without costing another group of the
// resource its last open cell on that day.
bool TInfeasibilityRepair::CanReplaceGroupOnDay(int GrpNoIn, int DyNo) {
  const int blocks = Blocks(fDayType, fDayNo);
  for (int p : DayColumns(DyNo)) {
    if (!FindIfEligibleOnPeriod(fDayType, fDayNo, p)) continue;
    bool onlyChance = false;
    for (int b = 1; b <= blocks && !onlyChance; ++b) {
      const int g = GroupOfBlock(fDayType, fDayNo, b);
      // If another group has just one eligible period on the day and it is p, taking p would shut
      // that group out, so p is passed over.
      onlyChance = g >= 1 && g != GrpNoIn && Cell(g, p) == 1 && EligPerOnDay(DyNo, g) == 1;
    }
    if (!onlyChance && canReplace(GrpNoIn, p, 0, 0) == 0) return true;
  }
  return false;
}

// Compares GrpNoIn with every block of the resource; a resource without blocks gives true.
bool TInfeasibilityRepair::FromDifferentTypeAndNo(AllocateType TheType, int TheNo, int GrpNoIn) {
  const int blocks = Blocks(TheType, TheNo);
  for (int b = 1; b <= blocks; ++b)
    if (GroupOfBlock(TheType, TheNo, b) == GrpNoIn) return false;
  return true;
}

}  // namespace FirstGeneration
