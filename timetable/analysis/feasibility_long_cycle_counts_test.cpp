#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/misc_td.h"

namespace {

using LongCycleCounts = TFeasibilityTest;

std::vector<int> HalfLimits(const TFeasibilityPass& frame, int b) {
  const auto c = frame.BlckNoCountLongCycle.at(std::size_t(b));
  return {c.at(5), c.at(6), c.at(9), c.at(10)};
}

// Ten days of two periods; 7A needs all twenty. Block 1 (5 periods) has three placed in the second
// half, where block 2 (15 periods) can then take only seven more.
TEST_F(LongCycleCounts, TheHalvesOfATightRollClassShareItsPeriodsEvenly) {
  MakeCycle(10, 2);
  TClassGroupTD* a = Block("7A", 1, 5, "T1", "R1");
  Block("7A", 2, 15, "T2", "R2");
  Prepare();
  for (int p : {11, 13, 15}) Place(a, p);
  struct TCase {
    bool optimised;
    std::vector<int> first, second;  // most and fewest of each half: {most 1, most 2, fewest 1, fewest 2}
  };
  const TCase cases[] = {
      // Without the spread optimised each block has one period of slack per half; the second half of
      // block 2 is held to what its days allow.
      {false, {2, 4, 1, 3}, {9, 7, 6, 6}},
      // Optimised: block 2's second half is fixed at seven, so its first half must take eight and
      // each half of the roll class takes ten.
      {true, {2, 3, 2, 3}, {8, 7, 8, 7}},
  };
  for (const TCase& c : cases) {
    MiscTD->fOptimiseSpread = c.optimised;
    auto frame = RollClassFrame("7A", 1);
    frame->EvenHalf = true;
    frame->CountItUp(frame->TheNo, frame->LotActNo);
    ASSERT_EQ(frame->LotActNo, frame->CountNoX) << "the roll class is tight";
    EXPECT_EQ(HalfLimits(*frame, 1), c.first) << c.optimised;
    EXPECT_EQ(HalfLimits(*frame, 2), c.second) << c.optimised;
    const auto block = frame->BlckNoCountLongCycle.at(1);
    EXPECT_EQ(block.at(0), 5);
    EXPECT_EQ(block.at(1), 0);
    EXPECT_EQ(block.at(2), 3);
    EXPECT_EQ(block.at(13), 10) << "open cells of the first half";
    EXPECT_EQ(frame->BlckNoCountLongCycle.at(0).at(0), 20);
  }
}

TEST_F(LongCycleCounts, TheLimitsAreLeftAloneOutsideATightResourceOfEvenHalves) {
  MakeCycle(10, 2);
  Block("7A", 1, 5, "T1", "R1");
  Block("7A", 2, 14, "T2", "R2");
  Prepare();
  for (bool evenHalf : {true, false}) {
    auto frame = RollClassFrame("7A", 1);
    frame->BlckNoCountLongCycle.at(1).at(5) = -7;
    frame->EvenHalf = evenHalf;
    frame->CountItUp(frame->TheNo, frame->LotActNo);
    EXPECT_EQ(frame->BlckNoCountLongCycle.at(1).at(5), -7) << "19 periods to place in 20 columns";
    EXPECT_TRUE(setBlcks.Empty());
  }
}

// A fully loaded roll class with one double placed in the second half: the two groups of an odd number
// of periods take their larger share in the first half.
TEST_F(LongCycleCounts, TwoOddGroupsBalanceADoublePlacedInOneHalf) {
  MakeCycle(10, 2);
  for (int d = 1; d <= 10; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* d = Block("7A", 1, 2, "T1", "R1");
  d->fDoubles = 1;
  Block("7A", 2, 5, "T2", "R2");
  Block("7A", 3, 5, "T3", "R3");
  Block("7A", 4, 8, "T4", "R4");
  Prepare();
  Place(d, 11);
  Place(d, 12);
  auto frame = RollClassFrame("7A", 1);
  frame->EvenHalf = true;
  frame->CountItUp(frame->TheNo, frame->LotActNo);
  EXPECT_EQ(HalfLimits(*frame, 1), (std::vector<int>{0, 2, 0, 2}));
  EXPECT_EQ(HalfLimits(*frame, 2), (std::vector<int>{3, 2, 3, 2}));
  EXPECT_EQ(HalfLimits(*frame, 3), (std::vector<int>{3, 2, 3, 2}));
  EXPECT_EQ(HalfLimits(*frame, 4), (std::vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(frame->BlckNoCountLongCycle.at(1).at(4), 1) << "the placed double";
  EXPECT_EQ(frame->BlckNoCountLongCycle.at(1).at(21), 1);
}

}  // namespace
