// Colour groups of a roll class that will only reach their day limits if a colour group goes on a
// given period, and days on which a colour's surplus of singles squeezes out periods still to fill.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>

#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/feasibility_cells.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

// Checks, colour by colour, whether the colour's day limits leave its groups no choice. TestingNo
// picks the outcome: 0 registers a cell that must be allocated, 1 reports an infeasibility when
// the colour's day distribution cannot be used up, 2 closes cells of blocks outside the colour.
// The call returns true at the first finding, so one colour is dealt with at a time. colourSquash
// reads the same CountColoursLimit table for the opposite trouble, a colour holding so many of a
// day's singles that columns stay empty.
bool TFeasibilityPass::OneColourNeedsToGoOn(int theNo, int TestingNo) {
  if (TheSchool.NoColorGroups <= 0 || (TheType != rClassA && TheType != RClassDayA)) return false;
  const int n = Blocks();
  const int columns = TheSchool.ColorMaxPeriodsPerDay.empty() ? 0 : int(At(TheSchool.ColorMaxPeriodsPerDay, 0).size()) - 1;
  Array1DInteger ColourEligPeriod = Array1DIntegerSetLength({}, P);
  Array1DInteger ColourEligDay = Array1DIntegerSetLength({}, D);
  Array1DInteger RemDay = Array1DIntegerSetLength({}, std::max(D, columns));
  Array1DInteger AllocDay = Array1DIntegerSetLength({}, D);
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    if (At(CountColoursLimit, c, 0) <= 0) continue;
    TBlockSet BlckSet;
    // ColorGroup holds running ends, so ends 2 and 5 mean a colour of 3 groups. Unless as many
    // blocks are found here, the totals would miss a group's need and the colour is skipped.
    const int CountNo1 = At(TheSchool.ColorGroup, c) - At(TheSchool.ColorGroup, c - 1);
    int CountNo2 = 0, CountNo3 = 0, CountNo = 0;
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      if (g < 1 || g > G || !findColorGroup(g, c)) continue;
      BlckSet.Include(b);
      ++CountNo2;
      CountNo += At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0);
    }
    for (int d = 1; d <= D; ++d) CountNo3 += At(CountColoursLimit, c, d);
    if (CountNo1 != CountNo2) continue;

    ColourEligPeriod = Array1DIntegerInitialise(std::move(ColourEligPeriod));
    ColourEligDay = Array1DIntegerInitialise(std::move(ColourEligDay));
    // ColourEligPeriod[p] tallies the colour's blocks open at p, ColourEligDay[d] the different
    // periods they cover. Blocks open at {1} and {1, 2} give period tallies 2 and 1 but a day
    // tally of 2, because the post-increment counts a period for its day at the first block alone.
    for (int b = 1; b <= n; ++b) {
      if (!BlckSet.Contains(b)) continue;
      for (int d = 1; d <= D; ++d)
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
          if (At(Mtrx, b, p) == 1 && At(ColourEligPeriod, p)++ == 0) ++At(ColourEligDay, d);
    }

    // Limits that add up to exactly what the groups still need leave no slack: needs of 1 and 1
    // against day limits of 1 and 1 mean that both days must reach their limit.
    if (CountNo3 == CountNo && TestingNo != 1)
      for (int d = 1; d <= D; ++d) {
        if (At(ColourEligDay, d) != At(CountColoursLimit, c, d)) continue;
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
          if (At(ColourEligPeriod, p) == 1 && TestingNo == 0) {
            for (int b = 1; b <= n; ++b)
              if (At(Mtrx, b, p) == 1 && BlckSet.Contains(b)) return registerMustAllocate(theNo, 9, b, p, GroupOf(b), d);
          } else if (At(ColourEligPeriod, p) > 1 && TestingNo == 2) {
            QString st = "  ";
            bool first = true;
            for (int b = 1; b <= n; ++b)
              if (BlckSet.Contains(b) && At(Mtrx, b, p) == 1) {
                st += (first ? "" : ", ") + GetGrpOrMtng(GroupOf(b));
                first = false;
              }
            bool removed = false;
            for (int b = 1; b <= n; ++b) {
              if (BlckSet.Contains(b) || At(Mtrx, b, p) != 1) continue;
              At(Mtrx, b, p) = 0;
              --At(CountCol, p);
              lastChanceDeleteRecord(theNo, b, p, 0,
                                     "Eligible periods for " + GetGrpOrMtng(GroupOf(b)) + " need to be made ineligible on " +
                                         Words(p) +
                                         " as one of these groups (with the same colour) needs to be allocated then :- " + st);
              removed = true;
            }
            if (removed) return true;
          }
        }
      }

    if (!NinePointOneTD || TestingNo == 2) continue;
    RemDay = Array1DIntegerInitialise(std::move(RemDay));
    AllocDay = Array1DIntegerInitialise(std::move(AllocDay));
    // Entry 0 of the row is the total number of days and entry k the days with k periods. RemDay
    // keeps what is left of them, and K ends at the size where the entries reach the total: total
    // 3 with entries 2 and 1 gives K = 2.
    const int most = At(TheSchool.ColorMaxPeriodsPerDay, c, 0);
    At(RemDay, 0) = most;
    int K = 0;
    for (int k = 1, sum = 0; k <= columns && k + 1 < int(RemDay.size()); ++k) {
      At(RemDay, k) = At(TheSchool.ColorMaxPeriodsPerDay, c, k);
      sum += At(RemDay, k);
      K = k;
      if (sum >= most) break;
    }
    K = std::max(K, 1);
    auto take = [&](int k) {
      --At(RemDay, k);
      --At(RemDay, 0);
    };
    for (int b = 1; b <= n; ++b) {
      if (!BlckSet.Contains(b)) continue;
      const int g = GroupOf(b);
      for (int d = 1; d <= D; ++d) {
        int k = At(TheCells.PeriodsRemForGrp, g) == 0 ? HeldOnDay(d, g) : At(Allocated, b, d) + At(MustAllocateDay, b, d);
        At(AllocDay, d) += k;
        At(AllocDay, 0) += k;
        // A count above K is split: 3 periods with K = 2 use up a day of 2 and a day of 1.
        while (k > 0)
          if (k > K) {
            take(K);
            k -= K;
          } else {
            take(k);
            k = 0;
          }
      }
    }
    // Days still short are filled on paper, up to their limit, with the largest size left that
    // fits. The step down ends at 1 even when no day of 1 is left, so the total in RemDay[0]
    // decides afterwards.
    for (int d = 1; d <= D && At(RemDay, 0) >= 0; ++d) {
      int k = std::min(DailyPrdsReqd(c) - At(AllocDay, d), At(CountColoursLimit, c, d));
      if (k <= 0) continue;
      k = std::min(k, int(RemDay.size()) - 2);
      while (At(RemDay, k) == 0 && k > 1) --k;
      take(k);
    }
    // Distribution days still left over have no day to go to. The report names the day with the
    // largest limit, the earliest on a tie: limits 1, 2, 2 give day 2.
    if (TestingNo == 1 && At(RemDay, 0) > 0) {
      int day = 1;
      for (int d = 2; d <= D; ++d)
        if (At(CountColoursLimit, c, d) > At(CountColoursLimit, c, day)) day = d;
      getInfeasibility(theNo, theNo, FirstOfDay(day), 0, TheType);
      return true;
    }
    if (TestingNo == 0 && At(RemDay, 0) == 0)
      for (int d = 1; d <= D; ++d) {
        if (At(CountColoursLimit, c, d) <= 0 || At(CountColoursLimit, c, d) != At(ColourEligDay, d)) continue;
        for (int b = 1; b <= n; ++b) {
          if (!BlckSet.Contains(b)) continue;
          for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
            if (At(Mtrx, b, p) == 1) return registerMustAllocate(theNo, 9, b, p, GroupOf(b), d);
        }
      }
  }
  return false;
}

// Takes the colour's surplus off the day's singles and compares the rest with the day's columns: 3
// singles, 2 of them the colour's with a limit of 1, leave 2 for 3 columns. Days with doubles or
// multiples are passed over, as one block may fill several columns there.
bool TFeasibilityPass::colourSquash(int theNo) {
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    if (At(CountColoursLimit, c, 0) <= 0) continue;
    for (int d = 1; d <= D; ++d)
      if (At(CountMult, 0, d) + At(CountDouble, 0, d) == 0 && At(CountColoursAvail, c, d) > At(CountColoursLimit, c, d) &&
          At(CountSingle, 0, d) - At(CountColoursAvail, c, d) + At(CountColoursLimit, c, d) < At(CountColDay, d)) {
        getInfeasibility(theNo, theNo, FirstOfDay(d), 0, TheType);
        return true;
      }
  }
  return false;
}
