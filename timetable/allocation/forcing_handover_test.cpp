// When the three phases' one run hands over to the forcing where rows are set aside: its search and its
// fill give way once they have stopped gaining, counted in their own steps, however long the limit; and
// the forcing's walk goes in rounds of moves. The other modes keep their shares; where the walk follows,
// the one run's search again tries the fill once more on the states it reports. The forcing's share of the
// limit is fixed.
#include <gtest/gtest.h>

#include <algorithm>

#include "timetable/allocation/run_budget.h"

namespace {

using AllocationRun::TMode;
using AllocationRun::TRunBudget;
using AllocationRun::TRunSettings;

// How many reports in a row of the same count bring AStop (0: none of AMost do); a first report lowers
// its count from nothing.
int StallsAfter(const TRunStop& AStop, int AMost) {
  AStop.Reached(10);
  for (int r = 1; r <= AMost; ++r) {
    AStop.Reached(10);
    if (AStop.Now()) return r;
  }
  return 0;
}

TEST(ForcingHandover, TheThreePhasesGiveWayToTheForcingOnTheirWorkWhereRowsAreSetAside) {
  const TRunSettings settings{24 * 60 * 60};
  const int search = settings.patiences.search, fill = settings.patiences.fillBeforeTheForcing;
  const int walkFill = settings.patiences.fillBeforeTheWalk, most = 2 * (search + fill + walkFill);
  // Before the forcing the search gives way on its states in all where they come first (the one that
  // lowers its count from nothing among them).
  const int forcingSearch = std::min(search, settings.patiences.searchBeforeTheForcing - 1);
  struct TCase {
    const char* name;
    TMode mode;
    int setAside;
    int searchStalls, fillStalls;
    bool walksInRounds, triesTheFillAgain;
  };
  const TCase cases[] = {
      {"three phases, rows set aside", TMode::ThreePhases, 3, forcingSearch, fill, true, false},
      {"three phases, nothing set aside: the walk follows", TMode::ThreePhases, 0, search, walkFill, false, true},
      {"the one run, nothing set aside: the walk follows", TMode::OneRun, 0, search, walkFill, false, true},
      {"the one run, rows set aside: the limit's shares", TMode::OneRun, 3, 0, 0, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRunBudget budget(settings, c.mode);
    EXPECT_EQ(StallsAfter(budget.OneRunSearch(c.setAside), most), c.searchStalls);
    EXPECT_EQ(StallsAfter(budget.OneRunFill(c.setAside), most), c.fillStalls);
    EXPECT_EQ(budget.ForcingWalkRound(c.setAside) > 0, c.walksInRounds);
    // The search again's second try of the fill comes on the states its stop counts, where it counts them.
    EXPECT_EQ(budget.OneRunSearchAgain(c.setAside).secondFillAfter > 0, c.triesTheFillAgain);
    // And it gives way to the walk on its work, where the walk follows.
    EXPECT_EQ(budget.OneRunSearchAgain(c.setAside).resourcesInAll > 0, c.triesTheFillAgain);
    // None of it came on the clock.
    EXPECT_FALSE(budget.Steps().TimeUp());
  }
  // Without a limit nothing hands over on a stall.
  const TRunBudget unlimited(TRunSettings{0}, TMode::ThreePhases);
  EXPECT_EQ(StallsAfter(unlimited.OneRunFill(3), most), 0);
  EXPECT_EQ(unlimited.ForcingWalkRound(3), 0);
}

// The forcing has the last quarter of the limit in the three phases, at any limit, and the steps the
// rest; where nothing is set aside, less. The other modes' steps have the whole limit.
TEST(ForcingHandover, TheStepsEndAtAShareOfTheLimitWhateverTheMachine) {
  for (const double seconds : {30.0, 60.0, 600.0}) {
    SCOPED_TRACE(seconds);
    TRunBudget phases(TRunSettings{seconds}, TMode::ThreePhases);
    EXPECT_DOUBLE_EQ(phases.Steps().Seconds(), seconds * 3 / 4);
    phases.ShareTheForcing(3, 0.01);
    EXPECT_DOUBLE_EQ(phases.Steps().Seconds(), seconds * 3 / 4);
    // With nothing set aside: a twelfth, eight preparations where more, a quarter at most.
    for (const auto& [prepared, share] : {std::pair{0.01, 1.0 / 12}, {seconds / 48, 1.0 / 6}, {seconds / 16, 1.0 / 4}}) {
      TRunBudget nothingSetAside(TRunSettings{seconds}, TMode::ThreePhases);
      nothingSetAside.ShareTheForcing(0, prepared);
      EXPECT_DOUBLE_EQ(nothingSetAside.Steps().Seconds(), seconds * (1 - share)) << prepared;
    }
    for (const TMode mode : {TMode::FirstGeneration, TMode::OneRun, TMode::Blocking}) {
      TRunBudget budget(TRunSettings{seconds}, mode);
      budget.ShareTheForcing(0, 0.01);
      EXPECT_DOUBLE_EQ(budget.Steps().Seconds(), seconds) << int(mode);
    }
  }
}

// In the three phases the close's room does not move the steps' end: the forcing begins only where the
// limit leaves more than it, since a forcing stopped at once leaves the close its advice.
TEST(ForcingHandover, TheForcingBeginsOnlyWithRoomForTheClose) {
  for (const double close : {1.0, 40.0}) {
    SCOPED_TRACE(close);
    TRunBudget budget(TRunSettings{30}, TMode::ThreePhases);
    budget.LeaveRoomForTheClose(close);
    EXPECT_DOUBLE_EQ(budget.Steps().Seconds(), 30.0 * 3 / 4);
    EXPECT_EQ(budget.RoomToForce(), close < 30);
  }
  TRunBudget unlimited(TRunSettings{0}, TMode::ThreePhases);
  unlimited.LeaveRoomForTheClose(5);
  EXPECT_TRUE(unlimited.RoomToForce());
}

}  // namespace
