// When the first generation's own run hands over: its fill gives way once it has gone so many fills without
// leaving fewer periods than the state it started from, and its searches start over only where nothing is
// set aside and there is a limit.
#include <gtest/gtest.h>

#include <vector>

#include "timetable/allocation/run_budget.h"

namespace {

using AllocationRun::TMode;
using AllocationRun::TPatiences;
using AllocationRun::TRunBudget;

// The patiences of a press, but for the first generation's fill before its searches start over.
TPatiences FillBeforeStartingOver(int AFills) {
  TPatiences patiences;
  patiences.fillBeforeStartingOver = AFills;
  return patiences;
}

// The fill's stop from a state that leaves 10 periods, with a patience of 3: the periods each fill left in
// turn, and how many fills it takes before the stop comes (0: it never does).
TEST(RunBudget, TheFirstGenerationsFillGivesWayOnceItStallsFromItsStartingState) {
  struct TCase {
    const char* name;
    std::vector<int> fills;
    int givesWayAfter;
  };
  const TCase cases[] = {
      {"no fill leaves fewer than the start, though they fall", {12, 11, 10}, 3},
      {"a fill below the start counts again from there", {9, 10, 10, 9}, 4},
      {"each fill better than the last", {9, 8, 7, 6}, 0},
  };
  const TRunBudget budget(TRunStop(600), TMode::FirstGeneration, FillBeforeStartingOver(3));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRunStop fill = budget.FirstGenerationFill(budget.FirstGenerationSearches(), 10, true);
    int gaveWay = 0;
    for (std::size_t i = 0; i < c.fills.size() && gaveWay == 0; ++i) {
      ASSERT_FALSE(fill.Now());
      fill.Reached(c.fills[i]);
      if (fill.Now()) gaveWay = int(i) + 1;
    }
    EXPECT_EQ(gaveWay, c.givesWayAfter);
  }
  // Where no start over follows, the fill has the searches' time, however long it stalls.
  const TRunStop fill = budget.FirstGenerationFill(budget.FirstGenerationSearches(), 10, false);
  for (int i = 0; i < 10; ++i) fill.Reached(10);
  EXPECT_FALSE(fill.Now());
}

TEST(RunBudget, TheFirstGenerationsSearchesStartOverOnlyWithALimitAndNothingSetAside) {
  EXPECT_TRUE(TRunBudget(TRunStop(60)).FirstGenerationStartsOver(false));
  EXPECT_FALSE(TRunBudget(TRunStop(60)).FirstGenerationStartsOver(true)) << "rows set aside";
  EXPECT_FALSE(TRunBudget(TRunStop(0)).FirstGenerationStartsOver(false)) << "no limit";
  EXPECT_FALSE(TRunBudget(TRunStop(60), TMode::FirstGeneration, FillBeforeStartingOver(0)).FirstGenerationStartsOver(false))
      << "no patience";
}

}  // namespace
