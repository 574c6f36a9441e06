#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;
using RepairDouble = TRepairTest;

TEST_F(RepairDouble, ASingleIsExtendedIntoADoubleWhenTheGroupNextToItCanMove) {
  // Two days of two periods, each day one double pair. A (7A, T1) has a single and a double; its single
  // sits at period 1 and day 2 cannot take its double. C (8A, T1) holds period 2 and could take day 2.
  Cycle(2, 2);
  for (int d = 1; d <= 2; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "");
  a->fDoubles = 1;
  TClassGroupTD* c = Block("8A", 1, 1, "T1", "");
  MakeGroups();
  Unavailable(a, Period(2, 1));
  Allocate(a, Period(1, 1));
  Allocate(c, Period(1, 2));
  Prepare();
  Notes({Rec(Lastdouble, 11, G(a), Column(1, 2))});
  ASSERT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, Column(1, 1)), 2);
  EXPECT_EQ(Code(a, Column(1, 2)), 2);
  EXPECT_EQ(TheCells.DoublesRemForGrp.at(std::size_t(G(a))), 0);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(a))), 1) << "the single is still to place";
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(c))), 1);
  ExpectValid();
}

TEST_F(RepairDouble, TheCellBesideTheWantedPeriodIsFreedAndTakesOneHalf) {
  // Two days of two periods, each day one double pair. A (7A, T1: a double and a single) has nothing
  // placed and is open at day 1 period 2; B (8A, T1) holds period 1 beside it and can go to day 2.
  Cycle(2, 2);
  for (int d = 1; d <= 2; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "");
  a->fDoubles = 1;
  TClassGroupTD* b = Block("8A", 1, 1, "T1", "");
  MakeGroups();
  Allocate(b, Period(1, 1));
  Prepare();
  ASSERT_EQ(Code(a, Column(1, 2)), 1);
  EXPECT_FALSE(fFrame.MakeEligibleDouble(G(a), 0)) << "no period wanted";
  ASSERT_TRUE(fFrame.MakeEligibleDouble(G(a), Column(1, 2)));
  EXPECT_EQ(Code(a, Column(1, 1)), 4);
  EXPECT_EQ(Code(a, Column(1, 2)), 1) << "the wanted period is left to the engine";
  EXPECT_EQ(Code(b, Column(1, 1)), 5);
  EXPECT_EQ(Code(b, Column(2, 1)), 1);
  ExpectValid();
}

TEST_F(RepairDouble, ASingleThatCannotBeExtendedIsFreedAndClosed) {
  // Three days of two periods, each day one double pair. A (7A, no teacher or room: a double and a
  // single) has its single at day 1 period 1 and the cell beside it open, so there is no group to move
  // there; the single is taken out and closed where it was, A keeping room for all its periods.
  Cycle(3, 2);
  for (int d = 1; d <= 3; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* a = Block("7A", 1, 3, "", "");
  a->fDoubles = 1;
  MakeGroups();
  Allocate(a, Period(1, 1));
  Prepare();
  ASSERT_EQ(Code(a, Column(1, 2)), 1);
  ASSERT_TRUE(fFrame.MakeEligibleDouble(G(a), 0));
  EXPECT_EQ(Code(a, Column(1, 1)), 5);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(a))), 3);
  EXPECT_EQ(TheCells.DoublesRemForGrp.at(std::size_t(G(a))), 1);
  ExpectValid();
}

TEST_F(RepairDouble, ADoubleBlockingBothPeriodsOfAnEmptyDayIsMovedWhole) {
  // Three days of four periods, double pairs ending at periods 2 and 4. A (7A, T1: four doubles, more
  // than the days, so without the maximum day spread its spread is free) has nothing placed; on day 1 it
  // can take only the first pair, where the first double of C (8A, T1, two doubles) sits. C's doubles
  // can go to days 2 and 3, and A's double takes its pair.
  Cycle(3, 4);
  for (int d = 1; d <= 3; ++d)
    for (int p : {2, 4}) Period(d, p)->SetDoubles(true);
  MiscTD->fMaxDaySpread = false;
  TClassGroupTD* a = Block("7A", 1, 8, "T1", "");
  a->fDoubles = 4;
  TClassGroupTD* c = Block("8A", 1, 4, "T1", "");
  c->fDoubles = 2;
  MakeGroups();
  for (int p : {3, 4}) Unavailable(a, Period(1, p));
  Allocate(c, Period(1, 1));
  Allocate(c, Period(1, 2));
  Prepare();
  ASSERT_EQ(canReplace(G(a), Column(1, 1), 0, 0), 1) << "one clash, no spread reason";
  ASSERT_EQ(canReplace(G(a), Column(1, 2), 0, 0), 1);
  ASSERT_TRUE(fFrame.MakeEligibleDouble(G(a), 0));
  EXPECT_EQ(Code(a, Column(1, 1)), 4);
  EXPECT_EQ(Code(a, Column(1, 2)), 4);
  EXPECT_FALSE(allocation_checking::Allocated(G(c), Column(1, 1)));
  EXPECT_FALSE(allocation_checking::Allocated(G(c), Column(1, 2)));
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(c))), 4);
  ExpectValid();
  MiscTD->fMaxDaySpread = true;
}

}  // namespace
