// Colour groups of one resource (groups of a roll class that share a colour and so go on different
// days): columns only one colour can fill, a colour already on a day, and each colour's day profile.
#include "timetable/analysis/feasibility_frame.h"

#include <vector>

#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

// Closes open cells that a roll class's or other resource's colour groups can no longer use.
// detectOneAvailableColour runs its rules in stages over Mtrx and stops after the first stage that
// closes something, returning true. ColourTest serves the last stage: called for each block of a
// colour, it merges their rows into the shared PeriodSpreadCheck, where 2 (placed or registered)
// wins over 1 (open) whatever the block order. Because it adds to what is there, the array has to
// be cleared before each colour, and DailyLimitReach may run only after the last block is merged.
void TFeasibilityPass::ColourTest(int BlckNoX, int GrpNoX) {
  for (int p = 1; p <= P; ++p) {
    if (At(Mtrx, BlckNoX, p) > 1 || Placed(GrpNoX, p))
      At(TheCells.PeriodSpreadCheck, p) = 2;
    else if (At(Mtrx, BlckNoX, p) == 1 && At(TheCells.PeriodSpreadCheck, p) < 2)
      At(TheCells.PeriodSpreadCheck, p) = 1;
  }
}

bool TFeasibilityPass::detectOneAvailableColour(int theNo, int /*ALotMaxNo*/, int ALotActNo) {
  if (TheSchool.NoColorGroups < 1) return false;
  bool result = false;
  const int n = Blocks();
  // No column to spare: the periods still to allocate equal the columns counted. The rules that
  // argue from a column having to be filled hold only then.
  const bool tight = ALotActNo - At(MustAllocateDay, 0, 0) == CountNoX;
  const bool rollClasses = IsRollClassKind(TheType);
  // Indexes outside 1..G read as colour 0, which the rules treat as no colour, and keep the table
  // from being read out of range.
  auto colourOf = [&](int g) { return g >= 1 && g <= G ? At(TheSchool.GroupColorNo, g) : 0; };
  auto member = [&](int g, int c) { return g >= 1 && g <= G && findColorGroup(g, c); };
  auto named = [](int g) { return GroupTDList->Item(g - 1)->RollClassCodeAndBlockAndMRCGorClass(); };
  auto lead = [](const QString& group) { return "Eligible periods for " + group + " need to be made ineligible on "; };
  // Callers test the cell to be 1 first; a second removal of the same cell would lower CountCol
  // twice. Of the counts, this lambda adjusts CountCol alone, not the day counts that a later
  // stage reads.
  auto remove = [&](int b, int p, const QString& text) {
    At(Mtrx, b, p) = 0;
    --At(CountCol, p);
    lastChanceDeleteRecord(theNo, b, p, 0, text);
    result = true;
  };

  // A column that only single periods of one colour group can fill.
  if (tight)
    for (int d = 1; d <= D; ++d) {
      if (At(CountColDay, d) < 2) continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        if (At(CountCol, p) < 2) continue;
        int c = 0, open = 0, S = 0;
        bool alike = true;
        for (int b = 1; b <= n && alike; ++b) {
          if (At(Mtrx, b, p) != 1) continue;
          const int g = GroupOf(b);
          const bool single = At(CountSingle, b, d) > 0 && At(CountHalfDouble, b, d) == 0 &&
                              At(CountDouble, b, d) == 0 && At(CountMult, b, d) == 0;
          if (open == 0) c = colourOf(g);
          // One block that is open here but has another colour, no colour or more than singles on
          // the day could fill the column instead, so it ends the test.
          alike = c > 0 && colourOf(g) == c && single;
          ++open;
          S += At(TheSchool.PeriodsForGrp, g);
        }
        // S / D is a whole-number average of periods per day. Two groups of one period over 2 days
        // give 1, below the colour's 2 groups, so the rule goes on; with 4 periods in all it gives
        // 2 and the column is left alone.
        if (!alike || open < 2 || S / D >= At(TheSchool.ColorGroup, c) - At(TheSchool.ColorGroup, c - 1)) continue;
        for (int b = 1; b <= n; ++b) {
          const int g = GroupOf(b);
          // One group of the colour fills p and the others then stay off this day, so none of them
          // needs another period of it. Groups with doubles left or more periods than days could
          // need two periods on a day and are left out.
          if (!member(g, c) || At(TheCells.DoublesRemForGrp, g) != 0 || At(TheSchool.PeriodsForGrp, g) > D) continue;
          for (int q = FirstOfDay(d); q <= LastOfDay(d); ++q)
            if (q != p && At(Mtrx, b, q) == 1)
              remove(b, q, lead(GetGrpOrMtng(g)) + DayTDList->Item(d - 1)->NameListFormat() +
                               " as only groups with this colour can be allocated on " + Words(p));
        }
      }
    }
  if (result || !rollClasses) return result;

  // A possible double of a colour group on a day that already holds a group of that colour. Once a
  // cell has gone the block, partner and period walks take one step each.
  for (int d = 1; d <= D; ++d) {
    if (At(CountColDay, d) < 2) continue;
    for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
      if (At(CountCol, p) <= 0 || !At(TheSchool.DoublePeriod, p)) continue;
      int b = 1;
      do {
        const int g = GroupOf(b), c = colourOf(g);
        if (At(Mtrx, b, p) == 1 && At(Mtrx, b, p - 1) == 1 && c > 0 && At(CountDouble, b, d) > 0 && DaysReqd(c) <= D) {
          int b2 = 1;
          do {
            const int g2 = GroupOf(b2);
            if (member(g2, c)) {
              int p2 = FirstOfDay(d);
              do {
                // The colour is already on this day through block b2, so the double ending at p
                // loses both its cells. A single open cell beyond the pair stays: with 2, 3 and 4
                // open, closing 2 and 3 leaves 4.
                if (p2 != p && (At(Mtrx, b2, p2) > 1 || Placed(g2, p2)) && At(Mtrx, b, p) == 1) {
                  const QString text = lead(named(g)) + Words(p) + " as the (same colour) group " + named(g2) +
                                       " has already been allocated on this day.";
                  remove(b, p, text);
                  remove(b, p - 1, text);
                }
              } while (++p2 <= LastOfDay(d) && !result);
            }
          } while (++b2 <= n && !result);
        }
      } while (++b <= n && !result);
    }
  }
  if (result) return result;

  // A column that one colour group must fill.
  if (tight)
    for (int d = 1; d <= D; ++d) {
      if (At(CountColDay, d) < 2) continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        if (At(CountCol, p) < 2) continue;
        int firstGroup = 0, c = 0;
        bool alike = true;
        for (int b = 1; b <= n && alike; ++b) {
          if (At(Mtrx, b, p) != 1) continue;
          const int g = GroupOf(b);
          if (firstGroup == 0) {
            firstGroup = g;
            c = colourOf(g);
            alike = c > 0 && DaysReqd(c) <= D;
          } else {
            alike = member(g, c);
          }
        }
        if (!alike || firstGroup == 0) continue;
        const QString when = PeriodTDList->Item(p - 1)->DayAndPeriodNameListFormat();
        for (int b = 1; b <= n; ++b) {
          const int g = GroupOf(b);
          // The first open group stands for the one that takes the column and keeps its cells; the
          // other members lose the day's remaining periods but stay open at p itself.
          if (g == firstGroup || !member(g, c)) continue;
          for (int q = FirstOfDay(d); q <= LastOfDay(d); ++q)
            if (q != p && At(Mtrx, b, q) == 1)
              remove(b, q, lead(named(g)) + Words(q) + " as a (same colour) group " +
                               " will need to be allocated on this day " + when);
        }
      }
    }
  if (result) return result;

  // Each colour group's day profile against its allowed distribution.
  const int L = MaxNoPeriodInDay();
  std::vector<bool> handled(std::size_t(TheSchool.NoColorGroups + 2), false);
  for (int b = 1; b <= n && !result; ++b) {
    const int g = GroupOf(b), c = colourOf(g);
    if (c < 1 || At(TheCells.PeriodsRemForGrp, g) <= 0 || !DoesOptimumSpreadApply(g) || handled[std::size_t(c)]) continue;
    // Several blocks may share the colour, and the profile covers them together, so the first one
    // that qualifies does the work for the rest.
    handled[std::size_t(c)] = true;
    TheCells.PeriodSpreadCheck = Array1DIntegerSetLength(std::move(TheCells.PeriodSpreadCheck), P);
    TheCells.PeriodSpreadCheck = Array1DIntegerInitialise(std::move(TheCells.PeriodSpreadCheck));
    for (int b2 = 1; b2 <= n; ++b2)
      if (member(GroupOf(b2), c)) ColourTest(b2, GroupOf(b2));
    DailyLimitReach(0, c, TheSchool.ColorMaxPeriodsPerDay);
    auto text = [&](int b2, int p) {
      return lead(named(GroupOf(b2))) + Words(p) + " as the (same colour) group " +
             " has reached its allocation limit for this day.";
    };
    for (int p = 1; p <= P; ++p) {
      // After DailyLimitReach, 3 marks an open period on a day where the colour has reached its
      // limit.
      if (At(TheCells.PeriodSpreadCheck, p) != 3) continue;
      for (int b2 = b; b2 <= n; ++b2)
        if (member(GroupOf(b2), c) && At(Mtrx, b2, p) == 1) remove(b2, p, text(b2, p));
    }
    if (result || !tight) continue;
    std::vector<int> placed(std::size_t(D + 2), 0), open(std::size_t(D + 2), 0), days(std::size_t(L + 2), 0);
    for (int d = 1; d <= D; ++d) {
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        const int code = At(TheCells.PeriodSpreadCheck, p);
        if (SchoolFacts::Held(code)) ++At(placed, d);
        if (code == 1 || code == 3 || code == 5) ++At(open, d);
      }
      // days[k] counts the days whose placed and open periods add up to k.
      ++At(days, At(placed, d) + At(open, d));
      ++At(days, 0);
    }
    const Array1DInteger& row = At(TheSchool.ColorMaxPeriodsPerDay, c);
    if (At(days, 0) <= 0 || At(days, 0) != At(row, 0)) continue;
    int size = 0;
    // size becomes the largest number of periods a day may hold. With 2 days in the row, both of 1
    // period, size is 1: a day with 1 placed and 1 open loses the open one, provided the other day
    // totals exactly 1.
    for (int k = 1; k <= L && k + 1 < int(row.size()); ++k)
      if (At(row, k) > 0) size = k;
    if (size == 0 || At(days, size) < 1) continue;
    for (int d = 1; d <= D; ++d) {
      if (At(open, d) == 0 || At(placed, d) != size) continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        const int code = At(TheCells.PeriodSpreadCheck, p);
        if (code != 1 && code != 3 && code != 5) continue;
        for (int b2 = 1; b2 <= n; ++b2)
          if (member(GroupOf(b2), c) && At(Mtrx, b2, p) == 1) remove(b2, p, text(b2, p));
      }
    }
  }
  return result;
}
