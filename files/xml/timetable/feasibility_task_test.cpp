// The feasibility pass over the sample school, as an engine sets it up.
#include <gtest/gtest.h>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/allocation_takeover.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/methods_counts_td.h"

namespace {

using SampleFeasibility = TSampleTaskTest;

void PrepareRun() { ASSERT_TRUE(engine_testing::PrepareEngineRun()); }

// The defaulted comparison covers the answer, the three counters and the choices in their order,
// so two passes are equal only if they offer the same places in the same sequence.
struct TAnswer {
  DegreesOfFeasibility answer;
  int notes, forced, inelig;
  std::vector<std::tuple<int, int, int, int>> choice;
  bool operator==(const TAnswer&) const = default;
};

// The pass leaves its results in globals, so those are reset first; otherwise a repeat would start
// from what the last one left. The braces of TAnswer evaluate from left to right, which is why the
// counters can be read in the same initializer after AllocationFeasibility has run.
TAnswer Pass(int mode) {
  TheCells.nonAllocate.clear();
  TheCells.NoInfeasibilities = 0;
  FeasibilityValue = 0;
  TheCells.MoreThan1DegFreeAllocate.clear();
  TheMatching.degfreedom = 1000;
  TAnswer a{AllocationFeasibility(std::uint8_t(mode), NoPeriodsHalfWay()), TheCells.NoInfeasibilities, TheCells.LastCount,
            TheCells.LastIneligCount, {}};
  // The records are numbered from 1, so the loop runs up to and including the count.
  for (int i = 1; i <= TheCells.MoreThan1DegFreeCount; ++i) {
    const AllocRecord& r = TheCells.MoreThan1DegFreeAllocate.at(std::size_t(i));
    a.choice.emplace_back(int(r.AllocType), r.AllocNumber, r.AllocGroup, r.AllocPeriod);
  }
  return a;
}

TEST_F(SampleFeasibility, TheSampleAsReadHasNothingForcedAndNothingInfeasible) {
  PrepareRun();
  engine_testing::TakeOverAllocations();
  // Meetings are numbered on from the groups, hence the sum as the bound. With no periods
  // remaining for any of them, the pass has nothing left to place.
  for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g) EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(g)), 0) << g;
  for (int mode : {0, 1}) {
    const TAnswer a = Pass(mode);
    EXPECT_EQ(a.answer, MoreThanNoDegrees) << mode;
    EXPECT_EQ(a.notes, 0);
    EXPECT_EQ(a.forced, 0);
    EXPECT_EQ(FeasibilityValue, 0);
  }
}

TEST_F(SampleFeasibility, TheClearedSampleGivesTheSameAnswerAndChoiceOnEveryRun) {
  PrepareRun();
  const TAnswer first = Pass(0);
  EXPECT_EQ(first.answer, MoreThanNoDegrees);
  EXPECT_EQ(first.notes, 0);
  EXPECT_FALSE(first.choice.empty()) << "nothing is forced, so mode 0 offers a free choice";
  // Pinned: single periods at period 1 for groups 1, 3, 11 and 18, found in phase 36 among 25 places.
  const decltype(first.choice) pinned = {
      {autoA, 250036, 1, 1}, {autoA, 250036, 3, 1}, {autoA, 250036, 11, 1}, {autoA, 250036, 18, 1}};
  EXPECT_EQ(first.choice, pinned);
  for (int run = 0; run < 3; ++run) EXPECT_EQ(Pass(0), first) << run;
  // Half the allocations kept: a position part-way through a run.
  PrepareRun();
  // The tables are prepared afresh before this, so that the part-filled position does not build on
  // the passes above.
  engine_testing::TakeOverAllocations(2);
  const TAnswer half = Pass(1);
  EXPECT_NE(half.answer, NotFeasible);
  EXPECT_EQ(Pass(1), half);
}

}  // namespace
