#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/misc_td.h"

namespace {

using DoubleRules = TFeasibilityTest;

// Three periods a day, periods 2 and 3 of a day each closing a double with the one before.
void ThreeDoublePeriodsADay() {
  for (int p = 1; p <= NoPeriodsTD(); ++p) TheSchool.DoublePeriod.at(std::size_t(p)) = (p - 1) % 3 != 0;
}

// 8A block 1 has four periods in two doubles and one of them placed at period 2: one double must be
// completed from that half, which leaves three periods to place and two doubles still to form.
TEST_F(DoubleRules, AHalfPlacedDoubleIsCompletedOnItsOnlyOpenSide) {
  MakeCycle(5, 3);
  TClassGroupTD* a = Block("8A", 1, 4, "T1", "R1");
  a->fDoubles = 2;
  Prepare();
  ThreeDoublePeriodsADay();
  ASSERT_LT(TheSchool.MaxSinglePrdsPerDayForGrp.at(std::size_t(G(a))), 2);
  struct TCase {
    const char* what;
    std::vector<int> closed;
    DegreesOfFeasibility answer;
    int forced;  // the completed period, 0 for none
  };
  const TCase cases[] = {
      {"period 1 closed: the double is completed at period 3", {1}, NoDegrees, 3},
      {"period 3 closed: the double is completed at period 1", {3}, NoDegrees, 1},
      {"both sides open: nothing is forced", {}, MoreThanNoDegrees, 0},
  };
  for (const TCase& c : cases) {
    Prepare();
    ThreeDoublePeriodsADay();
    Place(a, 2);
    for (int p : c.closed) Close(a, {p});
    ResetResults();
    TheCells.LastCount = 0;
    EXPECT_EQ(Run(0), c.answer) << c.what;
    if (c.forced == 0) {
      EXPECT_EQ(TheCells.LastCount, 0) << c.what;
      continue;
    }
    ASSERT_EQ(TheCells.LastCount, 1) << c.what;
    EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(Lastdouble, 10, G(a), c.forced)) << c.what;
  }
}

// With neither side of the placed half open and no day that could still hold a whole double, the two
// doubles cannot both be formed: the end-of-resource test says so.
TEST_F(DoubleRules, TooFewHalvesToCompleteMakeTheRollClassNotFeasible) {
  MakeCycle(5, 3);
  TClassGroupTD* a = Block("8A", 1, 4, "T1", "R1");
  a->fDoubles = 2;
  Prepare();
  ThreeDoublePeriodsADay();
  Place(a, 2);
  Close(a, {1, 3});
  ResetResults();
  EXPECT_EQ(Run(1), NotFeasible);
  ASSERT_GE(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(Lastdouble, 11, G(a), 0));
}

// 7A: blocks 1 and 2 have one period left each and may go only on day 1, in periods 1 and 2; block 3
// fills the rest of the roll class's week, so every open column is needed.
class TightBlocksOnOneDay : public TFeasibilityTest {
public:
  void Build(std::initializer_list<int> firstOpen, std::initializer_list<int> secondOpen) {
    MakeCycle(3, 2);
    a = Block("7A", 1, 1, "T1", "R1");
    b = Block("7A", 2, 1, "T2", "R2");
    c = Block("7A", 3, 4, "T3", "R3");
    Prepare();
    CloseAllBut(a, firstOpen);
    CloseAllBut(b, secondOpen);
    ResetResults();
    TheCells.LastCount = TheCells.LastIneligCount = 0;
  }
  TClassGroupTD *a = nullptr, *b = nullptr, *c = nullptr;
};

// The two blocks are also a set that needs its whole union, which the subset rule, earlier in the
// sequence, finds first; block 3 is then forced into the four periods left (two a day, so the maximum
// day spread is off).
TEST_F(TightBlocksOnOneDay, TwoPeriodsForTwoTightBlocksAreTakenFromTheOtherBlocks) {
  Build({1, 2}, {1, 2});
  MiscTD->fMaxDaySpread = false;
  SizeLastChanceTables();
  EXPECT_NE(Run(2), NotFeasible);
  ASSERT_EQ(TheLAType, RClassDayA);
  ASSERT_EQ(TheLANo, RC("7A")->GetOrderNo());
  for (int p : {1, 2}) {
    EXPECT_EQ(TheCells.LastChanceIndex.at(3).at(std::size_t(p)), 0) << p;
    EXPECT_EQ(TheCells.LastChanceMessage.at(3).at(std::size_t(p)),
              "The Groups " + GetGrpOrMtng(G(a)) + " and " + GetGrpOrMtng(G(b)) +
                  " need to be allocated for all of their eligible periods. So " + GetGrpOrMtng(G(c)) +
                  " needs to be made ineligible on " + listDayPeriodOrColumn(p, 0, false));
  }
  for (int p : {3, 4, 5, 6}) EXPECT_EQ(TheCells.LastChanceIndex.at(3).at(std::size_t(p)), 2) << p;
  auto f = RollClassFrame("7A", 1);
  setBlcks.Clear();
  for (int x : {1, 2, 3}) setBlcks.Include(x);
  EXPECT_TRUE(f->MultipleGroupAllocationsSameDay(f->TheNo, f->LotActNo, f->CountNoX, false))
      << "the same-day rule on its own closes those cells too";
  EXPECT_EQ(f->Mtrx.at(3).at(1), 0);
  EXPECT_EQ(f->Mtrx.at(3).at(2), 0);
}

TEST_F(TightBlocksOnOneDay, OnePeriodForTwoTightBlocksIsNotFeasible) {
  Build({1}, {1});
  EXPECT_EQ(Run(1), NotFeasible);
  ASSERT_GE(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(RClassDayA, RC("7A")->GetOrderNo(), 0, 1));
}

}  // namespace
