/*
 * Checks the daily and half-cycle limit tests on a small school of ten days with three periods
 * each, and on a nine-day one. Each case fills PeriodSpreadCheck, runs one limit test and compares
 * the periods that changed with an expected map. The school's own tables supply some distributions
 * and hand-made rows the others. The last test covers the threshold of the consecutive period
 * rule.
 */
#include <gtest/gtest.h>

#include <map>

#include "timetable/analysis/analysis_test_school.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/methods_counts_td.h"

namespace {

using LimitTests = TAnalysisSchoolTest;

// PeriodSpreadCheck of the 30 periods: 1 everywhere, 2 at the allocated periods.
void Prepare(const std::vector<int>& allocated) {
  // The array is rebuilt for every case, so marks of the case before cannot leak into the next.
  TheCells.PeriodSpreadCheck = Array1DIntegerSetLength({}, 30);
  for (int p = 1; p <= 30; ++p) TheCells.PeriodSpreadCheck.at(std::size_t(p)) = 1;
  for (int p : allocated) TheCells.PeriodSpreadCheck.at(std::size_t(p)) = 2;
}

// The periods whose value differs from what Prepare wrote, with their values.
std::map<int, int> Marks(const std::vector<int>& allocated) {
  std::map<int, int> marks;
  for (int p = 1; p <= 30; ++p) {
    const bool mine = std::find(allocated.begin(), allocated.end(), p) != allocated.end();
    const int v = TheCells.PeriodSpreadCheck.at(std::size_t(p));
    // Unchanged periods are left out, so an empty map asserts that nothing was touched, and an
    // unexpected mark anywhere in the cycle fails the case.
    if (v != (mine ? 2 : 1)) marks[p] = v;
  }
  return marks;
}

// A distribution row for a made-up group, in a table of its own.
Array2DInteger Distribution(std::initializer_list<int> row) {
  // Only row 1 is filled, so a case using such a table has to pass group 1. The values are the
  // days used, then the days of one period, of two and so on.
  Array2DInteger table = Array2DIntegerSetLength({}, 1, 3);
  int n = 0;
  for (int v : row) table.at(1).at(std::size_t(n++)) = v;
  return table;
}

TEST_F(LimitTests, TheDailyLimitMarksThePeriodsThatBreakTheDayDistribution) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  struct TCase {
    const char* what;
    int grpNo, clrNo;
    const Array2DInteger* table;
    std::vector<int> allocated;
    std::map<int, int> marks;
  };
  // Eleven days are asked of a ten-day cycle, which makes the test return before it marks
  // anything.
  const Array2DInteger moreDays = Distribution({11, 11});
  // Three doubles on three of the ten days, so the branch for doubles only is taken and not the
  // one for a full cycle.
  const Array2DInteger doublesOnly = Distribution({3, 0, 3});
  const TCase cases[] = {
      {"5 singles, one on day 1: the rest of day 1 is advised against", 2, 0, &TheSchool.GroupMaxPeriodsPerDay, {1}, {{2, 3}, {3, 3}}},
      {"5 singles, two on day 1: both allocations exceed", 2, 0, &TheSchool.GroupMaxPeriodsPerDay, {1, 2}, {{1, 4}, {2, 4}}},
      {"the meeting twice on one day", 10, 0, &TheSchool.GroupMaxPeriodsPerDay, {4, 5}, {{4, 4}, {5, 4}}},
      {"more days than the cycle: nothing", 1, 0, &moreDays, {1, 2, 3}, {}},
      {"doubles only, two periods that are no double", 1, 0, &doublesOnly, {1, 3}, {{1, 6}, {2, 5}, {3, 6}}},
      {"doubles only, half a double: its day is kept", 1, 0, &doublesOnly, {2}, {}},
      {"the colour group of 10 singles, one on day 2", 0, 1, &TheSchool.ColorMaxPeriodsPerDay, {5}, {{4, 3}, {6, 3}}},
  };
  for (const TCase& c : cases) {
    Prepare(c.allocated);
    DailyLimitReach(c.grpNo, c.clrNo, *c.table);
    EXPECT_EQ(Marks(c.allocated), c.marks) << c.what;
  }
}

// A group of one double and singles over every day: on a day holding one period, only the periods that
// make a double with it stay open; a period one further on would give the day two periods and no double.
TEST_F(LimitTests, ADayHoldingOnePeriodKeepsOnlyThePeriodsThatMakeADoubleWithIt) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  // The number of doubles must agree with the made-up row: FixDoubles acts only if it equals the
  // days of two periods, here 1.
  TheSchool.DoublesForGrp.at(1) = 1;
  const Array2DInteger singlesAndADouble = Distribution({10, 9, 1});
  // Doubles on days 2 to 10 and one period of day 1: every day takes a double.
  Array2DInteger doublesEveryDay = Distribution({10, 0, 10});
  std::vector<int> nineDoubles = {1};
  std::map<int, int> nineDoublesMarks = {{3, 5}};
  for (int d = 2; d <= 10; ++d) {
    // Day d covers 3d - 2 to 3d. The double takes the first two, and the third, free on a full
    // day, is raised from 1 to 3.
    nineDoubles.insert(nineDoubles.end(), {3 * d - 2, 3 * d - 1});
    nineDoublesMarks[3 * d] = 3;
  }
  struct TCase {
    const char* what;
    const Array2DInteger* table;
    std::vector<int> allocated;
    std::map<int, int> marks;
  };
  const TCase cases[] = {
      {"the first period held: the third is no double with it", &singlesAndADouble, {1}, {{3, 5}}},
      {"the middle period held: both neighbours are kept", &singlesAndADouble, {2}, {}},
      {"the last period held: the first is no double with it", &singlesAndADouble, {3}, {{1, 5}}},
      {"every day a double, one half left on day 1", &doublesEveryDay, nineDoubles, nineDoublesMarks},
  };
  for (const TCase& c : cases) {
    // With ten doubles wanted and nine placed, one is left for the one half-filled day, which is
    // what closes period 3 on day 1.
    TheSchool.DoublesForGrp.at(1) = c.table == &doublesEveryDay ? 10 : 1;
    Prepare(c.allocated);
    DailyLimitReach(1, 0, *c.table);
    EXPECT_EQ(Marks(c.allocated), c.marks) << c.what;
  }
}

TEST_F(LimitTests, TheCycleLimitMarksTheFullerHalfOfALongCycle) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  // CycleLimitReach reads this global to split the cycle, so it must be set before the cases run.
  Halfway = NoPeriodsHalfWay();
  ASSERT_EQ(Halfway, 15);
  // Group 2: 5 singles; with the optimise-spread option a half takes (5 + 1) div 2 = 3.
  struct TCase {
    const char* what;
    bool optimise;
    std::vector<int> allocated;
    bool available, allocatedToo;  // periods of the fuller half marked
    bool second = false;            // the second half, periods 16 to 30, is the fuller one
  };
  const TCase cases[] = {
      {"three in the first half: its free periods close", true, {1, 4, 7}, true, false},
      {"four in the first half: its allocations are marked too", true, {1, 4, 7, 10}, true, true},
      {"two and one: under the allowance", true, {1, 4, 16}, false, false},
      {"equal halves", true, {1, 4, 16, 19}, false, false},
      {"without the option a half takes four", false, {1, 4, 7}, false, false},
      {"three in the second half beside one at the last of the first: the second half closes", true, {15, 16, 17, 18},
       true, false, true},
      {"four in the second half: its allocations are marked too", true, {16, 20, 25, 30}, true, true, true},
  };
  for (const TCase& c : cases) {
    // Set for every case, since the option lowers the allowance from 4 to 3 and would otherwise
    // carry over from the case before.
    MiscTD->SetOptimiseSpread(c.optimise);
    Prepare(c.allocated);
    CycleLimitReach(2, 0, TheSchool.GroupMaxPeriodsPerDay);
    std::map<int, int> expected;
    // The expectation covers the whole fuller half, so the other half has to stay unmarked.
    for (int p = c.second ? 16 : 1; p <= (c.second ? 30 : 15); ++p) {
      const bool mine = std::find(c.allocated.begin(), c.allocated.end(), p) != c.allocated.end();
      // Both kinds rise by 2: a free period to 3 and an allocated one to 4.
      if (mine ? c.allocatedToo : c.available) expected[p] = mine ? 4 : 3;
    }
    EXPECT_EQ(Marks(c.allocated), expected) << c.what;
  }
}

class NineDayLimitTests : public TAnalysisSchoolTest {
protected:
  // Set in the constructor, so that the day count is in place before the fixture's SetUp runs.
  NineDayLimitTests() { fDays = 9; }
};

TEST_F(NineDayLimitTests, ACycleUnderTenDaysHasNoHalfCycleLimit) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  Halfway = NoPeriodsHalfWay();
  TheCells.PeriodSpreadCheck = Array1DIntegerSetLength({}, 27);
  // These are the four periods that get the first half marked in the ten-day test with the option
  // on.
  for (int p : {1, 4, 7, 10}) TheCells.PeriodSpreadCheck.at(std::size_t(p)) = 2;
  const Array1DInteger before = TheCells.PeriodSpreadCheck;
  CycleLimitReach(2, 0, TheSchool.GroupMaxPeriodsPerDay);
  // Comparing the whole array also covers the periods left unallocated.
  EXPECT_EQ(TheCells.PeriodSpreadCheck, before);
}

TEST_F(LimitTests, TheConsecutivePeriodRuleIsInForceFromThreePeriods) {
  // The values 2 and 3 lie on either side of the threshold, and 0 and 4 show that the answer holds
  // further away from it.
  for (const auto& [value, on] : std::vector<std::pair<int, bool>>{{0, false}, {2, false}, {3, true}, {4, true}}) {
    MiscTD->SetConsecutivePeriods(value);
    EXPECT_EQ(ConsecutivePeriodsRuleOn(), on) << value;
  }
}

}  // namespace
