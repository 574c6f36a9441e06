// When the first generation's own run hands over: its fill gives way once it has gone so many fills without
// leaving fewer periods than the state it started from, and its searches start over only where nothing is
// set aside and there is a limit; and the searches that a later step follows give way on their work, not on
// the clock.
#include <gtest/gtest.h>

#include <string>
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
    const TRunStop fill = budget.FirstGenerationFill(budget.Searches(), 10, true);
    int gaveWay = 0;
    for (std::size_t i = 0; i < c.fills.size() && gaveWay == 0; ++i) {
      ASSERT_FALSE(fill.Now());
      fill.Reached(c.fills[i]);
      if (fill.Now()) gaveWay = int(i) + 1;
    }
    EXPECT_EQ(gaveWay, c.givesWayAfter);
  }
  // Where no start over follows, the fill has the searches' time, however long it stalls.
  const TRunStop fill = budget.FirstGenerationFill(budget.Searches(), 10, false);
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

// How many reports, each leaving a period fewer than the one before, bring AStop (0: none of AMost do):
// a search that never stops gaining.
int GivesWayWhileGaining(const TRunStop& AStop, int AMost) {
  for (int r = 1; r <= AMost; ++r) {
    AStop.Reached(2 * AMost - r);
    if (AStop.Now()) return r;
  }
  return 0;
}

// The searches that a later step follows give way on their states in all, at the same state however long
// the limit; the clock ends them only in the last second of the steps.
TEST(RunBudget, TheSearchesThatNeverStallGiveWayOnTheirStatesInAllAtAnyLimit) {
  const TPatiences patiences = AllocationRun::TRunSettings{}.patiences;
  const int most = 4 * (patiences.searchInAll + patiences.fromTheStartInAll);
  struct TCase {
    const char* name;
    TMode mode;
    int setAside;
    bool fromTheStart;
    int givesWayAfter;
  };
  const TCase cases[] = {
      {"the one run, the walk following", TMode::OneRun, 0, false, patiences.searchInAll},
      {"three phases, the walk following", TMode::ThreePhases, 0, false, patiences.searchInAll},
      {"three phases, the forcing following", TMode::ThreePhases, 3, false, patiences.searchInAll},
      {"three phases' first-generation searches", TMode::ThreePhases, 0, true, patiences.fromTheStartInAll},
      {"the one run, rows set aside: its share of the limit", TMode::OneRun, 3, false, 0},
  };
  for (const TCase& c : cases)
    for (const double seconds : {30.0, 600.0, 24.0 * 60 * 60}) {
      SCOPED_TRACE(std::string(c.name) + ", limit " + std::to_string(seconds));
      const TRunBudget budget(AllocationRun::TRunSettings{seconds}, c.mode);
      const TRunStop search = c.fromTheStart ? budget.FirstGenerationFirst() : budget.OneRunSearch(c.setAside);
      EXPECT_EQ(GivesWayWhileGaining(search, most), c.givesWayAfter);
      if (c.givesWayAfter > 0) EXPECT_GE(search.Seconds(), budget.Steps().Seconds() - 1) << "the clock only at the steps' end";
    }
}

// A fill begun after its stop has a second, but never what the limit no longer leaves.
TEST(RunBudget, ALateFillEndsWithinTheLimit) {
  for (const TMode mode : {TMode::OneRun, TMode::ThreePhases}) {
    SCOPED_TRACE(int(mode));
    EXPECT_EQ(TRunBudget(AllocationRun::TRunSettings{60}, mode).LateFillSeconds(), 1.0);
    EXPECT_LT(TRunBudget(AllocationRun::TRunSettings{0.5}, mode).LateFillSeconds(), 0.5);
  }
}

}  // namespace
