#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;

class RepairOverlap : public TRepairTest {
public:
  // One day of four periods. T1 teaches A, B and C one period each; A (and B unless free) can only take
  // periods 1 and 2 and compete for them, C holds period 1 and could take 3 or 4.
  void School(bool bFree) {
    Cycle(1, 4);
    a = Block("7A", 1, 1, "T1", "");
    b = Block("8A", 1, 1, "T1", "");
    c = Block("9A", 1, 1, "T1", "");
    MakeGroups();
    for (TClassGroupTD* cg : {a, b})
      for (int p : {3, 4})
        if (cg == a || !bFree) Unavailable(cg, Period(1, p));
    Allocate(c, Period(1, 1));
    Prepare();
  }
  TClassGroupTD *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(RepairOverlap, TwoBlocksOfWhichOneHasPeriodsToSpareAreNoOverlappingPair) {
  School(true);
  EXPECT_FALSE(fFrame.RCRmTchrNotFull(No(T("T1")), 0, teacherA));
  EXPECT_EQ(Code(c, 1), 2);
  EXPECT_FALSE(fFrame.RCRmTchrNotFull(No(T("T1")), 0, autoA)) << "not a resource kind";
}

TEST_F(RepairOverlap, AnOutsideGroupLeavesForAPeriodTheSubsetDoesNotNeed) {
  School(false);
  // A day note without a period or group tries this repair before the period-day one.
  Notes({Rec(TeacherDayA, No(T("T1")), 0, 0)});
  ASSERT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, 1), 2) << "an overlapping group takes the period";
  EXPECT_EQ(Code(c, 3), 2) << "the outside group moved to the first period nobody of the subset claims";
  EXPECT_EQ(Code(b, 2), 1);
  ExpectValid();
}

}  // namespace
