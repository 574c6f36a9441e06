#include "timetable/allocation/repair_fixture_test.h"

#include "timetable/model/rur_td.h"

namespace {

using namespace FirstGeneration;
using RepairExchanges = TRepairTest;

TEST_F(RepairExchanges, ABlockingGroupIsExchangedWithAThirdGroupUnlessARoomUsageRecordWouldOverflow) {
  // Two days of one period. A (7A, T1, room R1) can only take day 1, where C (8A, T1) sits; 8A is full,
  // so C cannot simply move: E (8A, T2, room R2) comes to day 1 beside A and C takes day 2.
  for (bool limited : {false, true}) {
    SCOPED_TRACE(limited ? "one room for A and E" : "no room usage record");
    Cycle(2, 1);
    TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
    TClassGroupTD* c = Block("8A", 1, 1, "T1", "");
    TClassGroupTD* e = Block("8A", 2, 1, "T2", "R2");
    MakeGroups();
    if (limited) {
      auto* rur = new TRURTD("LAB", "LAB", "", 1);
      rur->AddClassName(a->fGroup->GetListClasses().first()->GetClassName());
      rur->AddClassName(e->fGroup->GetListClasses().first()->GetClassName());
      rur->AddRoom(R("R9"));
      RURTDList->Add(rur);
    }
    Unavailable(a, Period(2, 1));
    Allocate(c, Period(1, 1));
    Allocate(e, Period(2, 1));
    Prepare();
    EXPECT_EQ(fFrame.NoRUROverload(G(a), G(e), G(c), 0, 1), !limited);
    EXPECT_EQ(fFrame.Switching(G(a), G(c), 1, No(T("T1")), 1, teacherA), !limited);
    EXPECT_EQ(Code(a, 1), limited ? 3 : 4);
    EXPECT_EQ(Code(e, 1), limited ? 3 : 4);
    EXPECT_EQ(Code(c, 2), limited ? 3 : 4);
    ExpectValid();
    NextSchool();
  }
}

TEST_F(RepairExchanges, ABlockingGroupWithPeriodsLeftIsExchangedWithAGroupOfTheSameDay) {
  // One day of three periods. W (7A, T1) can only take period 1, where C (8A, T1, room R1) has one of
  // its two periods; E (9A, T2, room R1) holds period 2. C and E change places and period 1 is left
  // open for W.
  Cycle(1, 3);
  TClassGroupTD* w = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* c = Block("8A", 1, 2, "T1", "R1");
  TClassGroupTD* e = Block("9A", 1, 1, "T2", "R1");
  MakeGroups();
  for (int p : {2, 3}) Unavailable(w, Period(1, p));
  Allocate(c, Period(1, 1));
  Allocate(e, Period(1, 2));
  Prepare();
  ASSERT_TRUE(fFrame.Switching(G(w), G(c), 1, No(T("T1")), 1, teacherA));
  EXPECT_EQ(Code(c, 2), 4);
  EXPECT_EQ(Code(e, 1), 4);
  EXPECT_EQ(Code(w, 1), 1) << "the wanted group is left to the engine";
  ExpectValid();
}

TEST_F(RepairExchanges, ABlockingGroupWithOnlyDoublesOrPeriodsLeftIsNotExchanged) {
  Cycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* c = Block("8A", 1, 2, "T1", "");
  c->fDoubles = 1;
  MakeGroups();
  Prepare();
  EXPECT_FALSE(fFrame.Switching(G(a), G(c), 1, No(T("T1")), 1, teacherA)) << "only doubles";
  EXPECT_FALSE(fFrame.canSwitch(G(a), G(c), 1, No(T("T1")), teacherA)) << "periods still to place";
  EXPECT_TRUE(fFrame.NoRUROverload(G(a), NoGroupsTD() + 1, 0, 0, 1)) << "a meeting among the groups";
}

}  // namespace
