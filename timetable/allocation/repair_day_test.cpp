#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;

class RepairDay : public TRepairTest {
public:
  // Two days of two periods. A (7A, T1) needs a period on each day; on day 1 period 2 is closed to it
  // and C (8A, T1) holds period 1. C could go to day 2.
  void SetUp() override {
    TRepairTest::SetUp();
    Cycle(2, 2);
    a = Block("7A", 1, 2, "T1", "");
    c = Block("8A", 1, 1, "T1", "");
    MakeGroups();
    Unavailable(a, Period(1, 2));
    Allocate(c, Period(1, 1));
    Prepare();
  }
  TClassGroupTD *a = nullptr, *c = nullptr;
};

TEST_F(RepairDay, ARollClassGetsItsDayBackFromAGroupOfAnotherRollClass) {
  Notes({Rec(RClassDayA, No(RC("7A")), 0, Column(1, 1))});
  ASSERT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, Column(1, 1)), 2);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(c))), 1) << "C waits for day 2";
  EXPECT_EQ(Code(c, Column(2, 1)), 1);
  ExpectValid();
}

TEST_F(RepairDay, AGroupOfTheSameResourceIsNeverMovedOutOfTheWay) {
  // For T1's day the group in the way (C) is T1's own.
  EXPECT_FALSE(fFrame.MakeEligibleDay(1, No(T("T1")), TeacherDayA));
  EXPECT_EQ(Code(c, Column(1, 1)), 2);
  EXPECT_FALSE(fFrame.FromDifferentTypeAndNo(teacherA, No(T("T1")), G(c)));
  EXPECT_TRUE(fFrame.FromDifferentTypeAndNo(rClassA, No(RC("7A")), G(c)));
}

using RepairDayMoves = TRepairTest;

TEST_F(RepairDayMoves, AFullyPlacedGroupFreesALessonOnAnotherDay) {
  // Three days of two periods, 7A full. Day 1 needs two of its lessons: H (one a day) gives one and K
  // cannot come, but A has both its periods on days 2 and 3. A's lesson on day 2 is taken out and closed
  // there, so that A goes to day 1; H can cover the hole on day 2.
  Cycle(3, 2);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "");
  TClassGroupTD* h = Block("7A", 2, 2, "T2", "");
  TClassGroupTD* k = Block("7A", 3, 2, "T3", "");
  MakeGroups();
  for (int p : {1, 2}) Unavailable(k, Period(1, p));
  Allocate(a, Period(2, 1));
  Allocate(a, Period(3, 1));
  Prepare();
  ASSERT_TRUE(fFrame.MakeEligibleDay(1, No(RC("7A")), RClassDayA));
  EXPECT_EQ(Code(a, Column(2, 1)), 5) << "not put back where it was";
  EXPECT_EQ(Code(a, Column(1, 1)), 1);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(a))), 1);
  EXPECT_EQ(Code(h, Column(2, 1)), 1);
  ExpectValid();
}

TEST_F(RepairDayMoves, ADoubleComesFromAnotherDayOnlyForADayNote) {
  // Two days of two periods, each day one double pair. A (7A: a double and a single) has its double on
  // day 2 and nothing on day 1, where it is open. For a day note of 7A one half of the double stays as
  // the single and a new double goes on day 1; a note of 7A's periods finds no pair for it.
  Cycle(2, 2);
  for (int d = 1; d <= 2; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "");
  a->fDoubles = 1;
  MakeGroups();
  Allocate(a, Period(2, 1));
  Allocate(a, Period(2, 2));
  Prepare();
  ASSERT_EQ(TheCells.DoublesRemForGrp.at(std::size_t(G(a))), 0);
  EXPECT_FALSE(fFrame.MakeEligibleDay(1, No(RC("7A")), rClassA));
  EXPECT_TRUE(allocation_checking::Allocated(G(a), Column(2, 1)));
  ASSERT_TRUE(fFrame.MakeEligibleDay(1, No(RC("7A")), RClassDayA));
  EXPECT_EQ(Code(a, Column(1, 1)), 4);
  EXPECT_EQ(Code(a, Column(1, 2)), 4);
  EXPECT_FALSE(allocation_checking::Allocated(G(a), Column(2, 1))) << "the half that could be covered";
  EXPECT_EQ(Code(a, Column(2, 2)), 2);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(a))), 0);
  EXPECT_EQ(TheCells.DoublesRemForGrp.at(std::size_t(G(a))), 0);
  ExpectValid();
}

}  // namespace
