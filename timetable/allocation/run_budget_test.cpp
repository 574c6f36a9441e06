// When the first generation's own run hands over: its fill gives way once it has gone so many fills without
// leaving fewer periods than the state it started from, and its searches start over only where nothing is
// set aside and there is a limit; and the searches that a later step follows give way on their work, not on
// the clock.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "timetable/allocation/run_budget.h"

namespace {

using AllocationRun::TMode;
using AllocationRun::TPatiences;
using AllocationRun::TRunBudget;

// A press's settings, but for the first generation's fill before its searches start over.
AllocationRun::TRunSettings FillBeforeStartingOver(int AFills) {
  AllocationRun::TRunSettings settings{600};
  settings.patiences.fillBeforeStartingOver = AFills;
  return settings;
}

// The fills' stops from a state that leaves 10 periods, with a patience of 3: the periods each fill left
// in turn, and how many fills it takes before the stop comes (0: it never does). The fill before a start
// over and the fill the searches from the start hand over to give way alike.
TEST(RunBudget, TheFirstGenerationsFillsGiveWayOnceTheyStallFromTheirStartingState) {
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
  const AllocationRun::TRunSettings settings = FillBeforeStartingOver(3);
  const TRunBudget budget(settings, TMode::FirstGeneration);
  for (const bool fromTheStart : {false, true})
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fromTheStart ? ", from the start" : ", before a start over"));
      const TRunStop fill = fromTheStart ? TRunBudget::FromTheStartFill(budget.Searches(), settings.patiences, 10)
                                         : budget.FirstGenerationFill(budget.Searches(), 10, true);
      int gaveWay = 0;
      for (std::size_t i = 0; i < c.fills.size() && gaveWay == 0; ++i) {
        ASSERT_FALSE(fill.Now());
        fill.Reached(c.fills[i]);
        if (fill.Now()) gaveWay = int(i) + 1;
      }
      EXPECT_EQ(gaveWay, c.givesWayAfter);
      EXPECT_EQ(fill.Seconds(), budget.Searches().Seconds()) << "the clock only at the searches' end";
    }
  // Where no start over follows, or without that patience, the fill has the searches' time, however long
  // it stalls.
  const AllocationRun::TRunSettings none = FillBeforeStartingOver(0);
  for (const TRunStop& fill : {budget.FirstGenerationFill(budget.Searches(), 10, false),
                               TRunBudget::FromTheStartFill(budget.Searches(), none.patiences, 10)}) {
    for (int i = 0; i < 10; ++i) fill.Reached(10);
    EXPECT_FALSE(fill.Now());
  }
}

// The first generation's searches again hand over to the fill from a count of their attempts that is the
// same at any limit, on a stop that ends with the searches': none of it on the clock.
TEST(RunBudget, TheFirstGenerationsSearchesAgainGiveWayOnTheirAttemptsAtAnyLimit) {
  const TPatiences patiences = AllocationRun::TRunSettings{}.patiences;
  std::vector<int> atTheFirstLimit;
  for (const double seconds : {30.0, 600.0, 24.0 * 60 * 60}) {
    SCOPED_TRACE("limit " + std::to_string(seconds));
    const TRunBudget budget(AllocationRun::TRunSettings{seconds}, TMode::FirstGeneration);
    const TRunStop searches = budget.Searches();
    const TRunBudget::TSearchAgain cases[] = {budget.FirstGenerationSearchAgain(searches),
                                              budget.FirstGenerationStartOver(searches),
                                              TRunBudget::FromTheStartSearchAgain(budget.FirstGenerationFirst(), patiences)};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GT(cases[i].givesWayAfter, 0);
      if (atTheFirstLimit.size() < std::size(cases)) atTheFirstLimit.push_back(cases[i].givesWayAfter);
      EXPECT_EQ(cases[i].givesWayAfter, atTheFirstLimit[i]);
      EXPECT_EQ(cases[i].stop.Seconds(), searches.Seconds());
    }
  }
}

TEST(RunBudget, TheFirstGenerationsSearchesStartOverOnlyWithALimitAndNothingSetAside) {
  EXPECT_TRUE(TRunBudget(TRunStop(60)).FirstGenerationStartsOver(false));
  EXPECT_FALSE(TRunBudget(TRunStop(60)).FirstGenerationStartsOver(true)) << "rows set aside";
  EXPECT_FALSE(TRunBudget(TRunStop(0)).FirstGenerationStartsOver(false)) << "no limit";
  EXPECT_FALSE(TRunBudget(FillBeforeStartingOver(0), TMode::FirstGeneration).FirstGenerationStartsOver(false))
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
  const int most = 4 * (patiences.searchInAll + patiences.fromTheStartInAll + patiences.searchBeforeTheForcing);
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
      {"three phases, the forcing following", TMode::ThreePhases, 3, false, patiences.searchBeforeTheForcing},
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

// The close's room ends the steps so much earlier where there is a limit, but in the three phases, whose
// close follows the forcing's share; a fill begun late leaves that room too.
TEST(RunBudget, TheStepsLeaveTheCloseItsRoomWhereThereIsALimit) {
  const struct {
    TMode mode;
    double seconds, stepsEnd;
  } cases[] = {{TMode::OneRun, 60, 58}, {TMode::FirstGeneration, 60, 58}, {TMode::Blocking, 60, 58},
               {TMode::ThreePhases, 60, 45}, {TMode::OneRun, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.mode)) + ", limit " + std::to_string(c.seconds));
    TRunBudget budget(AllocationRun::TRunSettings{c.seconds}, c.mode);
    budget.LeaveRoomForTheClose(2);
    EXPECT_DOUBLE_EQ(budget.Steps().Seconds(), c.stepsEnd);
    EXPECT_DOUBLE_EQ(budget.Press().Seconds(), c.seconds);
  }
  TRunBudget tight(AllocationRun::TRunSettings{1}, TMode::OneRun);
  tight.LeaveRoomForTheClose(0.6);
  EXPECT_LE(tight.LateFillSeconds(), 0.2 + 1e-6) << "half of what the limit leaves beyond the room";
}

}  // namespace
