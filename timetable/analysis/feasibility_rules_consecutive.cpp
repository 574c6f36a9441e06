// Consecutive-day rules of the feasibility pass: a two-period group kept off successive days, a
// three-period group kept off three successive days. The days form a ring: after the last comes day 1.
#include "timetable/analysis/feasibility_frame.h"

#include "timetable/model/misc_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

namespace {

const char kTwoPeriodReason[] = "due to a 2 period group not being able to have allocations on consecutive days.";
const char kThreePeriodReason[] = "due to a 3 period group not being able to have allocations on consecutive days.";

}  // namespace

// Both helpers expect d within 1 to D. With D = 5, day 5 is followed by day 1, and day 1 is
// preceded by day 5.
int TFeasibilityPass::RingNext(int d) const { return d == D ? 1 : d + 1; }
int TFeasibilityPass::RingPrevious(int d) const { return d == 1 ? D : d - 1; }

// Adds placed, forced and required periods for the day, so the three-period rules treat a day as
// used before anything is actually placed on it.
int TFeasibilityPass::TakenOnDay(int b, int d) const {
  return At(Allocated, b, d) + At(MustAllocateDay, b, d) + At(PeriodCountMin, b, d);
}

// Returns -1 when the block's group is not an uncoloured three-period group without doubles.
// Callers test for more than 1 or exactly 1, so -1 drops out of both. Otherwise the result is the
// unplaced periods less those already forced or required.
int TFeasibilityPass::ThreeConsecLeft(int b) const {
  const int g = GroupOf(b);
  if (g < 1 || g > G || At(TheSchool.GroupColorNo, g) != 0 || At(TheSchool.PeriodsForGrp, g) != 3 || At(TheSchool.DoublesForGrp, g) != 0) return -1;
  return At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0) - At(PeriodCountMin, b, 0);
}

// Both periods must still be unplaced; once one is allocated the group no longer qualifies.
bool TFeasibilityPass::TwoConsecGrp(int /*theNo*/, int g) const {
  return g >= 1 && g <= G && At(TheSchool.GroupColorNo, g) == 0 && At(TheSchool.PeriodsForGrp, g) == 2 && At(TheCells.PeriodsRemForGrp, g) == 2 &&
         At(TheSchool.DoublesForGrp, g) == 0;
}

// Testing 2 takes eligibility away, Testing 0 forces a period, and other values change nothing.
// True means that something changed.
bool TFeasibilityPass::NoTwoConsec(int theNo, int Testing) {
  if (!MiscTD || !MiscTD->fSuccessive2Periods) return false;
  bool result = false;
  const int n = Blocks();
  auto forcedOrRequired = [&](int b, int d) { return At(MustAllocateDay, b, d) > 0 || At(PeriodCountMin, b, d) > 0; };
  if (Testing == 2) {
    if (forcedOrRequired(0, 0)) {
      for (int b = 1; b <= n; ++b) {
        if (!forcedOrRequired(b, 0) || !TwoConsecGrp(theNo, GroupOf(b))) continue;
        for (int d = 1; d <= D; ++d) {
          if (!forcedOrRequired(b, d)) continue;
          for (int next : {RingPrevious(d), RingNext(d)})
            if (MtrxEligPerOnDay(b, next) > 0 && removeEligible(b, next, theNo, kTwoPeriodReason)) result = true;
        }
      }
      // The three-day scan below runs only when this stage removed nothing.
      if (result) return true;
    }
    std::vector<int> PeriodDay(std::size_t(D + 1));
    for (int b = 1; b <= n; ++b) {
      if (forcedOrRequired(b, 0) || !TwoConsecGrp(theNo, GroupOf(b))) continue;
      int days = 0;
      for (int d = 1; d <= D; ++d) {
        At(PeriodDay, d) = MtrxEligPerOnDay(b, d) > 0 ? 1 : 0;
        days += At(PeriodDay, d);
      }
      // With exactly three open days in a row, say 2, 3 and 4, using day 3 would leave only its
      // neighbours for the other period. Day 3 is therefore removed, and 2 and 4 remain.
      if (days != 3) continue;
      for (int d = 1; d <= D; ++d)
        if (At(PeriodDay, d) == 1 && At(PeriodDay, RingPrevious(d)) == 1 && At(PeriodDay, RingNext(d)) == 1) {
          if (removeEligible(b, d, theNo, kTwoPeriodReason)) result = true;
          break;
        }
    }
  } else if (Testing == 0) {
    std::vector<int> PeriodDay(std::size_t(D + 1));
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      if (At(MustAllocateDay, b, 0) != 0 || !TwoConsecGrp(theNo, g)) continue;
      int days = 0;
      for (int d = 1; d <= D; ++d) {
        At(PeriodDay, d) = MtrxEligPerOnDay(b, d);
        if (At(PeriodDay, d) > 0) ++days;
      }
      // Take open days 1, 3 and 4 of five. Days 3 and 4 cannot both be used, so one period has to
      // go on day 1. If day 1 has a single open period, that period is forced.
      if (days != 3) continue;
      int lone = 0;
      for (int d = 1; d <= D && lone == 0; ++d)
        if (At(PeriodDay, d) == 1 && At(PeriodDay, RingPrevious(d)) == 0 && At(PeriodDay, RingNext(d)) == 0) lone = d;
      if (lone == 0) continue;
      int d2 = 0;
      for (int d = 1; d <= D && d2 == 0; ++d)
        if (d != lone && At(PeriodDay, d) > 0) d2 = d;
      // d2 is the lower of the two other days, so its partner can only be the next day, or day D
      // when d2 is day 1.
      const bool pairAdjacent = d2 == 1 ? (At(PeriodDay, 2) > 0 || At(PeriodDay, D) > 0)
                                : d2 < D ? At(PeriodDay, d2 + 1) > 0
                                         : false;
      if (!pairAdjacent) continue;
      for (int p = FirstOfDay(lone); p <= LastOfDay(lone); ++p)
        if (At(Mtrx, b, p) == 1) {
          registerMustAllocate(theNo, 2, b, p, g, lone);
          result = true;
          break;
        }
    }
  }
  return result;
}

bool TFeasibilityPass::NoThreeConsecLessThan2Alloc(int theNo) {
  if (!MiscTD || !MiscTD->fSuccessive3Periods) return false;
  bool result = false;
  const int n = Blocks();
  for (int b = 1; b <= n; ++b) {
    if (ThreeConsecLeft(b) <= 1) continue;
    int taken = 0;
    for (int d = 1; d <= D && taken == 0; ++d)
      if (TakenOnDay(b, d) == 1) taken = d;
    int counted = 0, days[5] = {};
    for (int d = 1; d <= D; ++d)
      if (d == taken || MtrxEligPerOnDay(b, d) > 0) {
        // Counting continues past four so that a fifth day disqualifies the block, but only four
        // are stored, which keeps the index inside the array.
        ++counted;
        if (counted <= 4) days[counted] = d;
      }
    auto consec = [&] { return days[2] == RingNext(days[1]) && days[3] == RingNext(days[2]) && days[4] == RingNext(days[3]); };
    if (counted != 4 || taken == 0 || !consec()) continue;
    // With days 2 to 5 and day 3 taken, adding day 4 would need day 2 or 5 as the third, giving
    // three in a row either way, so day 4 is cleared. If an end day is taken, nothing is cleared.
    int clear = 0;
    if (taken == days[2])
      clear = days[3];
    else if (taken == days[3])
      clear = days[2];
    if (clear != 0 && removeEligible(b, clear, theNo, kThreePeriodReason)) result = true;
  }
  return result;
}

bool TFeasibilityPass::NoThreeConsec2Alloc(int theNo) {
  if (!MiscTD || !MiscTD->fSuccessive3Periods) return false;
  bool result = false;
  const int n = Blocks();
  for (int b = 1; b <= n; ++b) {
    if (ThreeConsecLeft(b) != 1) continue;
    int a = 0, c = 0;
    for (int d = 1; d <= D && c == 0; ++d)
      if (TakenOnDay(b, d) > 0) (a == 0 ? a : c) = d;
    // Both periods on one day leave c at 0, and there is no pair to extend.
    if (c == 0) continue;
    auto clear = [&](int d) {
      if (removeEligible(b, d, theNo, kThreePeriodReason)) result = true;
    };
    // Days 2 and 3 taken rule out days 1 and 4.
    if (c == a + 1) {
      clear(RingNext(c));
      clear(RingPrevious(a));
    } else if (c == D) {
      if (a == 1) clear(2);
      // With five days, 2 and 5 taken, day 1 would complete the run 5, 1, 2.
      if (a == 2) clear(1);
    } else if (c == D - 1 && a == 1) {
      // Likewise, with 1 and 4 taken, day 5 would complete 4, 5, 1.
      clear(D);
    }
  }
  return result;
}

bool TFeasibilityPass::NoThreeConsec(int theNo) {
  if (!MiscTD || !MiscTD->fSuccessive3Periods) return false;
  bool result = false;
  const int n = Blocks();
  // Stops at the first block found infeasible, so one call reports at most one group.
  for (int b = 1; b <= n && !result; ++b) {
    const int g = GroupOf(b);
    if (g < 1 || g > G || At(TheSchool.GroupColorNo, g) != 0 || At(TheSchool.PeriodsForGrp, g) != 3 || At(TheCells.DoublesRemForGrp, g) != 0 ||
        At(TheCells.PeriodsRemForGrp, g) <= 0)
      continue;
    int usable = 0, days[4] = {};
    for (int d = 1; d <= D && usable <= 3; ++d)
      if (TakenOnDay(b, d) > 0 || MtrxEligPerOnDay(b, d) > 0) {
        ++usable;
        if (usable <= 3) days[usable] = d;
      }
    // The days are stored in ascending order, so a run across the cycle's end appears as 1, 2, D
    // or 1, D-1, D and needs its own tests.
    auto consec = [&] {
      return (days[2] == RingNext(days[1]) && days[3] == RingNext(days[2])) ||
             (days[1] == 1 && days[2] == 2 && days[3] == D) || (days[1] == 1 && days[2] == D - 1 && days[3] == D);
    };
    // Fewer than three usable days is always infeasible here; exactly three is infeasible only
    // when they are consecutive.
    if (usable > 3 || (usable == 3 && !consec())) continue;
    result = true;
    TheLAType = TheType;
    // days[3] is unset when fewer than three days are usable, so 0 is passed instead of a period.
    getInfeasibility(theNo, 33, NinePointOneTD || usable < 3 ? 0 : LastOfDay(days[3]), g, lastSpread);
  }
  return result;
}
