#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;
using RepairCover = TRepairTest;

TEST_F(RepairCover, AFullResourceLeftWithAHoleNeedsAnotherGroupThatCanFillIt) {
  // One day of two periods. 7A: B (T2) holds period 1, A (T1) can only take period 1, so 7A is full.
  // D (8A, T1) clashes with A.
  Cycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "");
  TClassGroupTD* d = Block("8A", 1, 1, "T1", "");
  TMeetingTD* staff = Meeting("STAFF", {"T5"});
  MakeGroups();
  Unavailable(a, Period(1, 2));
  Allocate(b, Period(1, 1));
  Prepare();
  const int rc = No(RC("7A"));
  EXPECT_TRUE(fFrame.canCoverIt(G(b), 1, 0, false)) << "A can fill 7A's hole";
  EXPECT_TRUE(fFrame.IsTeachRoomRCThere(G(b), 1, rc, 0, false, rClassA));
  EXPECT_FALSE(fFrame.IsTeachRoomRCThere(G(b), 1, rc, G(d), false, rClassA)) << "A clashes with the incoming D";
  EXPECT_FALSE(fFrame.canCoverIt(G(b), 1, G(d), false));
  EXPECT_TRUE(fFrame.canCoverIt(G(b), 1, G(a), false)) << "the incoming group uses 7A itself";
  EXPECT_FALSE(fFrame.IsTeachRoomRCThere(G(b), 1, rc, 0, true, rClassA)) << "a double needs two groups";
  EXPECT_FALSE(fFrame.canCoverIt(G(staff), 1, 0, true)) << "a meeting never covers a double";
  EXPECT_TRUE(fFrame.canCoverIt(G(staff), 1, 0, false)) << "T5 has periods to spare";
}

}  // namespace
