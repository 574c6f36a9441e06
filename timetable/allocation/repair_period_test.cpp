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
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(b))), 1);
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

TEST_F(RepairPeriod, ABlockingDoubleLeavesWholeForAnotherDay) {
  // Three days of two periods, each day one double pair. A (T1) is wanted at day 1 period 1, where the
  // first double of C (T1, two doubles only) begins; C's doubles can go to days 2 and 3.
  Cycle(3, 2);
  for (int d = 1; d <= 3; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* c = Block("8A", 1, 4, "T1", "");
  c->fDoubles = 2;
  MakeGroups();
  Unavailable(a, Period(1, 2));
  Allocate(c, Period(1, 1));
  Allocate(c, Period(1, 2));
  Prepare();
  ASSERT_TRUE(fFrame.MakeEligiblePeriod(No(T("T1")), Column(1, 1), teacherA));
  EXPECT_EQ(Code(a, Column(1, 1)), 4);
  EXPECT_FALSE(allocation_checking::Allocated(G(c), Column(1, 2))) << "both halves leave";
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(c))), 4);
  EXPECT_EQ(TheCells.DoublesRemForGrp.at(std::size_t(G(c))), 2);
  EXPECT_EQ(Code(c, Column(2, 1)), 1);
  EXPECT_EQ(Code(c, Column(2, 2)), 1);
  ExpectValid();
}

TEST_F(RepairPeriod, HalfOfABlockingDoubleJoinsItsSingleOnAnotherDay) {
  // Two days of two periods, each day one double pair. B (7A, T2, room M1) has its double on day 1 and
  // its single at day 2 period 1; E (9A, room M1) sits beside that single. H (8A, T2) can only take
  // day 1 period 1. B's half at period 1 goes next to its single, E comes to period 1, and H, which
  // does not clash with E, can take period 1.
  Cycle(2, 2);
  for (int d = 1; d <= 2; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* b = Block("7A", 1, 3, "T2", "M1");
  b->fDoubles = 1;
  TClassGroupTD* e = Block("9A", 1, 1, "T3", "M1");
  TClassGroupTD* h = Block("8A", 1, 1, "T2", "");
  MakeGroups();
  for (TPeriodTD* p : {Period(1, 2), Period(2, 2)}) Unavailable(h, p);
  for (TPeriodTD* p : {Period(1, 1), Period(1, 2), Period(2, 1)}) Allocate(b, p);
  Allocate(e, Period(2, 2));
  Prepare();
  ASSERT_TRUE(fFrame.MakeEligiblePeriod(No(T("T2")), Column(1, 1), teacherA));
  EXPECT_EQ(Code(e, Column(1, 1)), 4);
  EXPECT_EQ(Code(b, Column(2, 2)), 4) << "the new double of B";
  EXPECT_EQ(Code(b, Column(1, 2)), 2) << "the other half stays as B's single";
  EXPECT_EQ(Code(h, Column(1, 1)), 1) << "H is left to the engine";
  ExpectValid();
}

using RepairDoubleOpened = TRepairTest;

TEST_F(RepairDoubleOpened, AGroupInOneHalfOfADoublePairIsMovedAndTheDoubleOpened) {
  // Two days of eight periods, double pairs ending at the even periods. A (7A, T1: three doubles, more
  // than the days, so without the maximum day spread its spread is free) can take only the first pair
  // of day 1: B (8A, T1) holds period 2 and period 1 cannot pair without it. B can go to day 2; the
  // double opens through the period wanted (MakeEligiblePeriod) or on the day (MakeEligibleDay).
  for (bool byDay : {false, true}) {
    SCOPED_TRACE(byDay ? "day" : "period");
    Cycle(2, 8);
    for (int d = 1; d <= 2; ++d)
      for (int p = 2; p <= 8; p += 2) Period(d, p)->SetDoubles(true);
    MiscTD->fMaxDaySpread = false;
    TClassGroupTD* a = Block("7A", 1, 6, "T1", "");
    a->fDoubles = 3;
    TClassGroupTD* b = Block("8A", 1, 1, "T1", "");
    MakeGroups();
    for (int p = 3; p <= 8; ++p) Unavailable(a, Period(1, p));
    Unavailable(b, Period(1, 1));
    Allocate(b, Period(1, 2));
    Prepare();
    ASSERT_EQ(Code(a, Column(1, 1)), 3);
    ASSERT_EQ(canReplace(G(a), Column(1, 1), 0, 0), 0) << "only the partner stands in the way";
    const bool done = byDay ? fFrame.MakeEligibleDay(1, No(T("T1")), teacherA)
                            : fFrame.MakeEligiblePeriod(No(T("T1")), Column(1, 1), teacherA);
    ASSERT_TRUE(done);
    EXPECT_EQ(Code(a, Column(1, 1)), 4) << "both halves are placed";
    EXPECT_EQ(Code(a, Column(1, 2)), 4);
    EXPECT_EQ(Code(b, Column(1, 2)), 5);
    EXPECT_EQ(Code(b, Column(2, 1)), 1) << "B can take another day";
    ExpectValid();
    MiscTD->fMaxDaySpread = true;
    NextSchool();
  }
}

}  // namespace
