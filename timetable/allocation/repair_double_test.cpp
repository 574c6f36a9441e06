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
  EXPECT_EQ(DoublesRemForGrp.at(std::size_t(G(a))), 0);
  EXPECT_EQ(PeriodsRemForGrp.at(std::size_t(G(a))), 1) << "the single is still to place";
  EXPECT_EQ(PeriodsRemForGrp.at(std::size_t(G(c))), 1);
  ExpectValid();
}

}  // namespace
