// Making a group of a teacher, room or roll class able to take one period again, and the day-level
// variant over the periods where none of the resource's groups is placed.
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"

namespace FirstGeneration {

using namespace repair;

// Each repair looks at the resource's groups whose cell at the period has code 3 or 5. The passes
// first move a group's own lesson, then move out a lone clash that is part of a double, open a
// double, move out a lone clash of either sort, and last join half of a blocking double to its
// single. The first success returns at once, because counts read before it, such as PR, no longer
// match the cells. True does not promise that the group was placed: canMoveDouble only moves two
// other groups.
bool TInfeasibilityRepair::MakeEligiblePeriod(int TheNo, int ThePrdNo, AllocateType TheType) {
  const int P = ThePrdNo, D = At(TheSchool.PeriodDay, P), days = NoDaysTD();
  const int U = TheSchool.RURRoomLimit.empty() ? 0 : int(TheSchool.RURRoomLimit.size()) - 2, G = NoGroupsTD();
  const int blocks = Blocks(TheType, TheNo);
  // canMoveDouble takes the wanted period from this field, not from its arguments, so it must be
  // set before pass 8.
  fPeriodTarget = P;
  for (int pass = 1; pass <= 8; ++pass) {
    if (pass == 2 || pass == 4 || pass == 5) continue;
    for (int b = 1; b <= blocks; ++b) {
      const int g = GroupOfBlock(TheType, TheNo, b);
      if (g < 1 || !In(Cell(g, P), {3, 5})) continue;
      const int PR = At(TheCells.PeriodsRemForGrp, g);
      if (pass == 1) {
        // Only a group with a lesson already placed has one to bring here, and one that still has
        // an eligible period on the day is passed over.
        if (PR >= At(TheSchool.PeriodsForGrp, g) || !Singles(g) || EligPerOnDay(D, g) != 0) continue;
        if (HasRoom(g, D)) {
          for (int d2 = 1; d2 <= days; ++d2) {
            // While the optimum spread applies, a day with more lessons than its maximum of
            // singles gives none up: with a maximum of 1, a day holding 2 is skipped.
            const int a = AllocationOnDay(d2, g);
            if (d2 == D || a <= 0 || !(a <= MaxSinglePeriodsForGroupOnDay(g, d2) || !DoesOptimumSpreadApply(g)))
              continue;
            for (int q : DayColumns(d2)) {
              if (q == P || !Placed(g, q)) continue;
              if (canReplace(g, P, 0, q) == 0 && canCoverIt(g, q, 0, false) && FindIfEnufPeriodsAvailable(g, d2, q)) {
                // The old lesson goes back first: a group of one period, already placed, has 0
                // periods remaining until this makes it 1.
                checkPutBack(g, q);
                PeriodGroupFound(g);
                autoAllocate(TheType, TheNo, P, g);
                return true;
              }
            }
          }
        } else if (AllocationOnDay(D, g) == 1) {
          // The day has no room for another lesson of the group, so its only lesson there can
          // merely shift within the day.
          for (int q : DayColumns(D)) {
            if (q == P || !Placed(g, q)) continue;
            if (canCoverIt(g, q, 0, false) && canReplace(g, P, 0, q) == 0 &&
                EnoughGroupsAvailable(TheType, TheNo, g, q, P)) {
              checkPutBack(g, q);
              autoAllocate(TheType, TheNo, P, g);
              return true;
            }
          }
        }
      } else if (pass == 3 || pass == 7) {
        if (PR <= 0 || !Singles(g) || !HasRoom(g, D)) continue;
        const int r = canReplace(g, P, 0, 0);
        if (r == 1) {
          const int g2 = findClashingGroup(g, P);
          if (g2 <= 0) continue;
          const int partner = DoubleConsideration(g2, P, false);
          // Pass 3 accepts only a clashing group with a partner period here; pass 7 also accepts
          // one without, once pass 6 has had its turn.
          if (pass == 3 && partner <= 0) continue;
          if (!canCoverIt(g2, P, 0, partner > 0)) continue;
          if (FindIfEnufPeriodsAvailable(g2, D, P)) {
            checkPutBack(g2, P);
            if (partner > 0) checkPutBack(g2, partner);
            PeriodGroupFound(g2);
            autoAllocate(autoA, 9, P, g);
            return true;
          }
          // Merely putting g2 back did not pass the test above, so it trades periods with another
          // group of its roll class instead.
          if (findNewGroupAndNewPeriodforSwitch(g, g2, P)) return true;
        } else if (r == 16 && g <= G) {
          // Result 16 leads to the room limits. Only a limit that this group would exceed matters:
          // with a limit of 3 and 2 in use, a need of 2 makes 4 and a switch is tried, while a
          // need of 1 is skipped.
          for (int u = 1; u <= U; ++u) {
            if (At(TheSchool.RURGroups, u, g) <= 0 || At(TheCells.RURPeriods, u, P) + At(TheSchool.RURGroups, u, g) <= At(TheSchool.RURRoomLimit, u)) continue;
            for (int g3 = 1; g3 <= G; ++g3)
              if (g3 != g && Placed(g3, P) && At(TheSchool.RURGroups, u, g3) > 0 && Switching(g, g3, P, TheNo, D, TheType))
                return true;
          }
        }
      } else if (pass == 6) {
        if (At(TheCells.DoublesRemForGrp, g) <= 0 || PR <= 1 || AllocationOnDay(D, g) != 0 || EligPerOnDay(D, g) != 0) continue;
        // The callee expects the second column of a pair, so P is tried as the second half and
        // then as the first.
        for (int q : {P, P + 1}) {
          if (q <= NoPeriodsTD() && OpenDoubleWithOneClash(g, q, D)) return true;
        }
      } else if (pass == 8) {
        if (PR <= 0 || !Singles(g) || AllocationOnDay(D, g) >= MaxSinglePeriodsForGroupOnDay(g, D) ||
            canReplace(g, P, 0, 0) != 1)
          continue;
        const int g2 = findClashingGroup(g, P);
        // More doubles in total than remaining means that g2 has a double placed.
        if (g2 <= 0 || g2 > G || !Singles(g2) || At(TheSchool.DoublesForGrp, g2) <= At(TheCells.DoublesRemForGrp, g2) ||
            DoubleConsideration(g2, P, true) <= 0)
          continue;
        for (int d2 = 1; d2 <= days; ++d2) {
          if (d2 == D || AllocationOnDay(d2, g2) != 1) continue;
          int q = 0;
          for (int c : DayColumns(d2))
            if (Placed(g2, c)) {
              q = c;
              break;
            }
          // With two-period days, a double of g2 in columns 1 and 2 and its single in column 3,
          // column 3 ends no pair, so the next test tries column 4.
          if (ColumnDouble(q) && In(Cell(g2, q - 1), {3, 5}) && canMoveDouble(q - 1, g, g2)) return true;
          if (!LastOfDay(q) && ColumnDouble(q + 1) && In(Cell(g2, q + 1), {3, 5}) && canMoveDouble(q + 1, g, g2))
            return true;
        }
      }
    }
  }
  return false;
}

// The two canReplace results must add up to 1, so one half is free and the other has a single
// clash; any other obstacle rejects the pair.
bool TInfeasibilityRepair::OpenDoubleWithOneClash(int g, int q, int D) {
  if (!ColumnDouble(q) || !In(Cell(g, q - 1), {3, 5}) || !In(Cell(g, q), {3, 5})) return false;
  const int c = canReplace(g, q - 1, 0, 0);
  if ((c != 0 && c != 1) || canReplace(g, q, 0, 0) + c != 1) return false;
  // With q = 2, a clash in the first half gives c = 1 and column 1; otherwise c = 0 and column 2.
  const int at = q - c, g2 = findClashingGroup(g, at);
  if (g2 <= 0 || !canCoverIt(g2, at, 0, false) || !FindIfEnufPeriodsAvailable(g2, D, at)) return false;
  checkPutBack(g2, q - 1);
  checkPutBack(g2, q);
  PeriodGroupFound(g2);
  // The half that nothing forbade may still be closed, as the partner of a closed cell; both halves are
  // placed or the group would be left with half a double.
  Open(g, q - 1);
  Open(g, q);
  autoAllocate(DoubleA, 9, q, g);
  autoAllocate(DoubleA, 9, q - 1, g);
  return true;
}

// Trades GrpNo2's lesson at the target period for the one g3 holds at PrdNo. GrpNo itself is not
// placed.
bool TInfeasibilityRepair::canMoveDouble(int PrdNo, int GrpNo, int GrpNo2) {
  const int P = fPeriodTarget;
  const int g3 = findClashingGroup(GrpNo2, PrdNo);
  // g3 ends up in the period wanted for GrpNo, so a clash between them would only exchange one
  // blocker for another.
  if (g3 <= 0 || SchoolFacts::Clash(At(ArrayGroupClash, GrpNo, g3))) return false;
  if (canReplace(GrpNo2, PrdNo, g3, P) != 0 || canReplace(g3, P, GrpNo2, PrdNo) != 0) return false;
  checkPutBack(GrpNo2, P);
  checkPutBack(g3, PrdNo);
  autoAllocate(autoA, 9, P, g3);
  autoAllocate(autoA, 9, PrdNo, GrpNo2);
  return true;
}

// A change of three groups: with the old group at period 2 and g at period 5, g goes to 2, the old
// group to 5, and the new group joins g at 2. Hence g must not clash with the new group.
bool TInfeasibilityRepair::findNewGroupAndNewPeriodforSwitch(int GrpNewNo, int GrpOldNo, int ThePrdNo) {
  const int RC = RollClassOfGroup(GrpOldNo), P = NoPeriodsTD();
  if (RC < 1) return false;
  const int blocks = Blocks(rClassA, RC);
  for (int b = 1; b <= blocks; ++b) {
    const int g = At(GroupNoFromRC, RC, b);
    if (g < 1 || g == GrpOldNo || g == GrpNewNo || SchoolFacts::Clash(At(ArrayGroupClash, GrpNewNo, g))) continue;
    for (int q = 1; q <= P; ++q) {
      if (q == ThePrdNo || !Placed(g, q)) continue;
      if (canReplace(GrpOldNo, q, g, ThePrdNo) != 0 || canReplace(g, ThePrdNo, GrpOldNo, q) != 0) continue;
      checkPutBack(g, q);
      checkPutBack(GrpOldNo, ThePrdNo);
      autoAllocate(autoA, RC, ThePrdNo, g);
      autoAllocate(autoA, RC, q, GrpOldNo);
      autoAllocate(autoA, RC, ThePrdNo, GrpNewNo);
      return true;
    }
  }
  return false;
}

// A move within the day vacates a period of the resource. Unless LotAct is below LotMax, another
// of its groups must be waiting for that period, with GrpNo as what blocks it there.
bool TInfeasibilityRepair::EnoughGroupsAvailable(AllocateType TheType, int TheNo, int GrpNo, int OldPrdNo,
                                                 int NewPrdNo) {
  if (At(TheSchool.PeriodDay, OldPrdNo) != At(TheSchool.PeriodDay, NewPrdNo)) return true;
  if (LotAct(TheType, TheNo) < LotMax(TheType, TheNo)) return true;
  const int blocks = Blocks(TheType, TheNo), day = At(TheSchool.PeriodDay, OldPrdNo);
  for (int b = 1; b <= blocks; ++b) {
    const int g2 = GroupOfBlock(TheType, TheNo, b);
    if (g2 < 1 || !In(Cell(g2, OldPrdNo), {3, 5}) || At(TheCells.PeriodsRemForGrp, g2) <= 0 || EligPerOnDay(day, g2) != 0)
      continue;
    if (canReplace(g2, NewPrdNo, GrpNo, OldPrdNo) == 1 && findClashingGroup(g2, OldPrdNo) == GrpNo) return true;
  }
  return false;
}

// A period counts as a hole when none of the resource's groups has a code other than 0, 1, 3 or 5
// there; with no groups, each period is one.
bool TInfeasibilityRepair::MakeEligiblePeriodDay(int TheNo, AllocateType TheType) {
  if (!IsResourceKind(TheType)) return false;
  const int D = NoDaysTD(), blocks = Blocks(TheType, TheNo);
  for (int d = 1; d <= D; ++d) {
    bool firstHole = true;
    for (int p : DayColumns(d)) {
      bool hole = true;
      for (int b = 1; b <= blocks && hole; ++b) {
        const int g = GroupOfBlock(TheType, TheNo, b);
        if (g >= 1 && !In(Cell(g, p), {0, 1, 3, 5})) hole = false;
      }
      if (!hole) continue;
      bool answer = MakeEligiblePeriod(TheNo, p, PlainKind(TheType));
      // This repair takes the day and not the period, so it is tried only once a day, at the first
      // hole.
      if (!answer && firstHole) answer = MakeEligibleDay(d, TheNo, TheType);
      firstHole = false;
      if (answer) return true;
    }
  }
  return false;
}

}  // namespace FirstGeneration
