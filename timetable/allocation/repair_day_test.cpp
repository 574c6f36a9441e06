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
  EXPECT_EQ(PeriodsRemForGrp.at(std::size_t(G(c))), 1) << "C waits for day 2";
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

}  // namespace
