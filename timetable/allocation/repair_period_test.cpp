#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;
using RepairPeriod = TRepairTest;

TEST_F(RepairPeriod, TheGroupThatBlocksThePeriodIsMovedWhereItCanStillBePlaced) {
  // One day, two periods: A (T1) can only take period 1, where B of its roll class sits.
  Cycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "");
  MakeGroups();
  Unavailable(a, Period(1, 2));
  Allocate(b, Period(1, 1));
  Prepare();
  EXPECT_FALSE(fFrame.MakeEligiblePeriod(No(T("T2")), 1, teacherA)) << "no group of T2 is closed at period 1";
  EXPECT_EQ(Code(b, 1), 2);
  ASSERT_TRUE(fFrame.MakeEligiblePeriod(No(T("T1")), 1, teacherA));
  EXPECT_EQ(Code(a, 1), 4);
  EXPECT_EQ(Code(b, 1), 5) << "closed in the current batch";
  EXPECT_EQ(Code(b, 2), 1) << "B can go to period 2 now";
  EXPECT_EQ(PeriodsRemForGrp.at(std::size_t(G(b))), 1);
  ExpectValid();
}

TEST_F(RepairPeriod, AGroupBringsItsOwnLessonFromAnotherDay) {
  // Two days of one period: A (T1) sits on day 2, the only day H (T1) can take.
  Cycle(2, 1);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* h = Block("9A", 1, 1, "T1", "");
  MakeGroups();
  Unavailable(h, Period(1, 1));
  Allocate(a, Period(2, 1));
  Prepare();
  ASSERT_TRUE(fFrame.MakeEligiblePeriod(No(T("T1")), Column(1, 1), teacherA));
  EXPECT_EQ(Code(a, Column(1, 1)), 4);
  EXPECT_EQ(Code(a, Column(2, 1)), 5);
  EXPECT_EQ(Code(h, Column(2, 1)), 1) << "day 2 is open for H again";
  ExpectValid();
}

}  // namespace
