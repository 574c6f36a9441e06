#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;
using RepairAvailability = TRepairTest;

TEST_F(RepairAvailability, APeriodAnotherGroupHoldsCountsWhenThatGroupCanMoveAndTheMoveIsCarriedOut) {
  // Four days of one period. C (8A, T1) sits on day 1 and can only go to day 2, where K (9A, T1) sits;
  // K could take day 3 or 4.
  Cycle(4, 1);
  TClassGroupTD* c = Block("8A", 1, 1, "T1", "");
  TClassGroupTD* k = Block("9A", 1, 1, "T1", "");
  MakeGroups();
  for (int d : {3, 4}) Unavailable(c, Period(d, 1));
  Allocate(c, Period(1, 1));
  Allocate(k, Period(2, 1));
  Prepare();
  ASSERT_TRUE(fFrame.FindIfEnufPeriodsAvailable(G(c), 1, 1));
  EXPECT_EQ(At(fFrame.PeriodGroupFinder, 0), 1);
  EXPECT_EQ(At(fFrame.PeriodGroupFinder, 2), G(k)) << "K is to leave day 2";
  EXPECT_TRUE(allocation_checking::Allocated(G(k), 2)) << "the test only records the move";
  checkPutBack(G(c), 1);
  fFrame.PeriodGroupFound(G(c));
  EXPECT_EQ(Code(c, 2), 4);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(k))), 1);
  ExpectValid();
}

TEST_F(RepairAvailability, TwoSinglesOffSuccessiveDaysLeaveTheNeighboursOfThePlacedOneUncounted) {
  // Five days of one period; A (T1) has its two singles on days 1 and 3 and leaves day 3. Days 5 and 2
  // neighbour day 1, so only day 4 counts.
  Cycle(5, 1);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "");
  MakeGroups();
  MiscTD->SetSuccessive2Periods(true);
  Allocate(a, Period(1, 1));
  Allocate(a, Period(3, 1));
  Prepare();
  EXPECT_TRUE(fFrame.FindIfEnufPeriodsAvailable(G(a), 3, 3)) << "day 1 and day 4";
  Unavailable(a, Period(4, 1));
  AutoClear();
  FreeAnalysisTables();
  Prepare();
  EXPECT_FALSE(fFrame.FindIfEnufPeriodsAvailable(G(a), 3, 3)) << "days 2 and 5 do not count";
}

}  // namespace
