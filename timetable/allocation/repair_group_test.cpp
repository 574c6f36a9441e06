#include "timetable/allocation/repair_fixture_test.h"

namespace {

using namespace FirstGeneration;
using RepairGroup = TRepairTest;

TEST_F(RepairGroup, TheSpreadReasonDecidesWhichPeriodsMayBeOpened) {
  // Two days of two periods (the first half ends at period 2). A (7A, T1) needs a period on day 1,
  // where only period 1 could take it and C (8A, T1) sits there.
  struct Case {
    int reason;
    bool repaired;
  };
  for (const Case& k : {Case{33, true}, Case{38, true}, Case{40, false}, Case{39, false}, Case{41, false}}) {
    SCOPED_TRACE(k.reason);
    Cycle(2, 2);
    TClassGroupTD* a = Block("7A", 1, 2, "T1", "");
    TClassGroupTD* c = Block("8A", 1, 1, "T1", "");
    MakeGroups();
    Unavailable(a, Period(1, 2));
    Allocate(c, Period(1, 1));
    Prepare();
    Notes({Rec(lastSpread, k.reason, G(a), 0)});
    EXPECT_EQ(AdjustToFixInfeasibility(), k.repaired);
    EXPECT_EQ(Code(a, 1), k.repaired ? 2 : 3);
    if (k.repaired) EXPECT_EQ(Code(c, Column(2, 1)), 1) << "C can take day 2";
    ExpectValid();
    NextSchool();
  }
}

TEST_F(RepairGroup, ASingleOnTheDayAfterTheRingsLastDayIsFreedForTheConsecutiveDaysRule) {
  // Five days of one period, two singles never on successive days. A (T1) sits on day 1 and cannot take
  // days 3 and 4, so days 5 and 2, next to day 1 on the ring, are its only ones left: its lesson on day 1
  // is taken out.
  Cycle(5, 1);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "");
  MakeGroups();
  MiscTD->SetSuccessive2Periods(true);
  for (int d : {3, 4}) Unavailable(a, Period(d, 1));
  Allocate(a, Period(1, 1));
  Prepare();
  ASSERT_EQ(canReplace(G(a), 5, 0, 0), 512);
  ASSERT_TRUE(fFrame.MakeEligibleGroup(33, G(a), false));
  EXPECT_FALSE(allocation_checking::Allocated(G(a), 1));
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(a))), 2);
}

// Two days of two periods, 7A full: A (T1) on periods 1, 2 and 3, B (T2) on period 4. With the maximum
// day spread off, A's three lessons on two days are not held to an even spread.
class RepairShuffle : public TRepairTest {
public:
  void SetUp() override {
    TRepairTest::SetUp();
    Cycle(2, 2);
    a = Block("7A", 1, 3, "T1", "");
    b = Block("7A", 2, 1, "T2", "");
    MiscTD->fMaxDaySpread = false;
    for (int p : {1, 2, 3}) Allocate(a, PeriodTDList->Item(p - 1));
    Allocate(b, Period(2, 2));
    Prepare();
    MiscTD->fMaxDaySpread = true;
  }
  TClassGroupTD *a = nullptr, *b = nullptr;
};

TEST_F(RepairShuffle, TheRollClassShuffleExchangesLessonsOfTwoGroupsOnDifferentDays) {
  EXPECT_FALSE(fFrame.PrimarySchoolShuffle(1, No(RC("7A")))) << "groups the optimum spread applies to stay";
  MiscTD->fMaxDaySpread = false;
  ASSERT_TRUE(fFrame.PrimarySchoolShuffle(1, No(RC("7A"))));
  EXPECT_EQ(Code(a, 4), 4);
  EXPECT_EQ(Code(b, 1), 4);
  EXPECT_EQ(Code(a, 1), 5);
  ExpectValid();
  MiscTD->fMaxDaySpread = true;
}

TEST_F(RepairShuffle, ARollClassNoteNoRepairMendsFallsBackOnTheShuffleOnlyWithoutTheMaximumDaySpread) {
  // A note of 7A at period 1: its own repairs find nothing.
  Notes({Rec(rClassA, No(RC("7A")), 0, 1)});
  EXPECT_FALSE(AdjustToFixInfeasibility()) << "no shuffle with the maximum day spread on";
  EXPECT_EQ(FeasibilityValue, 3);
  EXPECT_EQ(Code(a, 1), 2);
  MiscTD->fMaxDaySpread = false;
  FeasibilityValue = 0;
  Notes({Rec(rClassA, No(RC("7A")), 0, 1)});
  ASSERT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, 4), 2) << "confirmed";
  EXPECT_EQ(Code(b, 1), 2);
  EXPECT_EQ(Code(a, 1), 3);
  ExpectValid();
  MiscTD->fMaxDaySpread = true;
}

}  // namespace
