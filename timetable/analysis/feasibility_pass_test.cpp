#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/misc_td.h"

namespace {

using FeasibilityPass = TFeasibilityTest;

std::vector<AllocRecord> Records(const TAllocRecord& list, int count) {
  return std::vector<AllocRecord>(list.begin() + 1, list.begin() + 1 + count);
}

// T3 may teach only the first period of each day; each roll class has more days open than it needs, so
// nothing is forced before the teachers.
TEST_F(FeasibilityPass, ATeacherWithMorePeriodsThanOpenPeriodsIsNotFeasible) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("8A", 1, 3, "T3", "R3");
  TClassGroupTD* b = Block("8B", 1, 3, "T3", "R4");
  Prepare();
  for (TClassGroupTD* cg : {a, b}) Close(cg, {2, 4, 6, 8, 10});
  for (int mode : {0, 1}) {
    ResetResults();
    EXPECT_EQ(Run(mode), NotFeasible) << mode;
    ASSERT_EQ(TheCells.NoInfeasibilities, 1) << mode;
    EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(teacherA, T("T3")->GetOrderNo(), 0, 2)) << mode;
    EXPECT_EQ(FeasibilityValue, 2);
    EXPECT_EQ(TheLANo, T("T3")->GetOrderNo());
  }
}

// Slack: T1 and R2 5, 7A 6, 8A 7, T2 and R1 8. R2 is the first of the tightest, and its two blocks are
// the only candidates of every column.
TEST_F(FeasibilityPass, ALooseSchoolTakesItsChoiceFromTheTightestResource) {
  MakeCycle(5, 2);
  Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  TClassGroupTD* c = Block("8A", 1, 3, "T1", "R2");
  Prepare();
  for (int mode : {0, 1}) {
    ResetResults();
    EXPECT_EQ(Run(mode), MoreThanNoDegrees) << mode;
    EXPECT_EQ(TheCells.NoInfeasibilities, 0);
    EXPECT_EQ(TheCells.LastCount, 0);
    EXPECT_EQ(TheCells.LastIneligCount, 0);
  }
  ResetResults();
  Run(0);
  ASSERT_EQ(TheCells.MoreThan1DegFreeCount, 2);
  EXPECT_EQ(Records(TheCells.MoreThan1DegFreeAllocate, 2),
            (std::vector<AllocRecord>{Rec(autoA, 20002, G(b), 1), Rec(autoA, 20002, G(c), 1)}));
}

// 9A block 1 is T4's only group and may go only at periods 1 and 3, so T4 is full; 7A block 1 shares its
// room and so clashes with it there. Room R5 has six periods to receive and five open.
class FullTeacherAndBusyRoom : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    MakeCycle(5, 2);
    a1 = Block("7A", 1, 2, "T1", "R9");
    a2 = Block("7A", 2, 2, "T2", "R2");
    full = Block("9A", 1, 2, "T4", "R9");
    h1 = Block("10A", 1, 3, "T5", "R5");
    h2 = Block("10B", 1, 3, "T6", "R5");
    Prepare();
    CloseAllBut(full, {1, 3});
    for (TClassGroupTD* cg : {h1, h2}) Close(cg, {6, 7, 8, 9, 10});
  }
  TClassGroupTD *a1 = nullptr, *a2 = nullptr, *full = nullptr, *h1 = nullptr, *h2 = nullptr;
};

TEST_F(FullTeacherAndBusyRoom, ModeZeroStopsAtTheRollClassesWithTheCellsAFullTeacherNeeds) {
  EXPECT_EQ(Run(0), IsInEligible);
  const int rc = RC("7A")->GetOrderNo();
  EXPECT_EQ(TheCells.LastIneligCount, 2);
  EXPECT_EQ(Records(TheCells.LastAllocate, 2), (std::vector<AllocRecord>{Rec(notElig, rc, G(a1), 1), Rec(notElig, rc, G(a1), 3)}));
  EXPECT_EQ(TheCells.NoInfeasibilities, 0) << "rooms and teachers are not examined";
}

TEST_F(FullTeacherAndBusyRoom, ModeOneGoesOnToTheRoomThatIsOverCommitted) {
  EXPECT_EQ(Run(1), NotFeasible);
  EXPECT_EQ(TheCells.LastIneligCount, 0);
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(roomA, R("R5")->GetOrderNo(), 0, 6));
}

// T4 teaches two singles of 9A, open at periods 1 and 3 and at 1 and 5, and one of 9B, so T4 is full at
// 1, 3 and 5; 9A block 3 clashes with T4's 9A groups (their roll class) and, when it shares its room, with
// the 9B one. It loses the periods where none of T4's groups it can stand beside is open.
class FullTeacherGroups : public TFeasibilityTest {
public:
  // A new school of these groups, 9B open at AOpen9B, with 10A block 1 (T6, R6) beside them.
  void Build(std::initializer_list<int> AOpen9B, bool ASharedRoom) {
    Restart();
    MakeCycle(5, 2);
    TClassGroupTD* own = Block("9A", 1, 1, "T4", "R1");
    TClassGroupTD* own2 = Block("9A", 2, 1, "T4", "R3");
    fLoser = Block("9A", 3, 2, "T1", "R9");
    f9B = Block("9B", 1, 1, "T4", ASharedRoom ? "R9" : "R2");
    fApart = Block("10A", 1, 2, "T6", "R6");
    Prepare();
    CloseAllBut(own, {1, 3});
    CloseAllBut(own2, {1, 5});
    CloseAllBut(f9B, AOpen9B);
  }
  // The periods 9A block 3 loses in a pass of mode 0.
  std::vector<int> Lost() {
    TheCells.LastCount = TheCells.LastIneligCount = 0;
    Run(0);
    std::vector<int> lost;
    for (const AllocRecord& r : Records(TheCells.LastAllocate, TheCells.LastIneligCount))
      if (r.AllocType == notElig && r.AllocGroup == G(fLoser)) lost.push_back(r.AllocPeriod);
    return lost;
  }
  TClassGroupTD *fLoser = nullptr, *f9B = nullptr, *fApart = nullptr;
};

TEST_F(FullTeacherGroups, AGroupLosesThePeriodsWhereNoGroupOfAFullTeacherBesideItIsOpen) {
  struct TCase {
    const char* what;
    std::initializer_list<int> open9B;
    bool sharedRoom;
    std::vector<int> lost;
  };
  const TCase cases[] = {
      {"9B open at every period", {1, 3, 5}, false, {}},
      {"9B closed at the first", {3, 5}, false, {1}},
      {"9B closed at the last", {1, 3}, false, {5}},
      {"9B in the same room", {3, 5}, true, {1, 3, 5}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Build(k.open9B, k.sharedRoom);
    EXPECT_EQ(Lost(), k.lost);
  }
}

// As 9B closes period 1 between passes, 9A block 3 loses it: a full resource kept from the pass before is
// taken only while its groups' open periods are as they were, held or not. A change elsewhere (10A) leaves
// T4 to be taken as kept.
TEST_F(FullTeacherGroups, AKeptFullResourceFollowsItsGroupsOpenPeriodsFromPassToPass) {
  for (const auto& [held, checked] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
    SCOPED_TRACE(std::string(held ? "held" : "no memo") + (checked ? " and checked" : ""));
    Build({1, 3, 5}, false);
    CheckFeasibilityMemo = checked;
    std::optional<TFeasibilityMemo> memo;
    if (held) memo.emplace();
    const int mismatches = FeasibilityMemoStatistics().mismatches;
    // A cell of 10A closing leaves T4 as it was.
    const struct {
      TClassGroupTD* FullTeacherGroups::* of;
      int close;
      std::vector<int> lost;
    } steps[] = {{nullptr, 0, {}}, {&FullTeacherGroups::fApart, 2, {}}, {&FullTeacherGroups::f9B, 1, {1}},
                 {&FullTeacherGroups::fApart, 4, {1}}};
    for (const auto& step : steps) {
      if (step.of) Close(this->*step.of, {step.close});
      EXPECT_EQ(Lost(), step.lost) << "after closing " << step.close;
    }
    EXPECT_EQ(FeasibilityMemoStatistics().mismatches, mismatches);
    CheckFeasibilityMemo = false;
  }
}

// T4 teaches one single of 9A and one of 9B, both in R9 and both able to go only at periods 1 and 3, so
// T4 is full without any forced move; 7A block 1 shares their room.
TEST_F(FeasibilityPass, TheLastChanceModesExplainEveryCellAFullResourceCloses) {
  MakeCycle(5, 2);
  Block("7A", 1, 2, "T1", "R9");
  Block("7A", 2, 2, "T2", "R2");
  TClassGroupTD* full = Block("9A", 1, 1, "T4", "R9");
  TClassGroupTD* full2 = Block("9B", 1, 1, "T4", "R9");
  Prepare();
  CloseAllBut(full, {1, 3});
  CloseAllBut(full2, {1, 3});
  for (int mode : {2, 3}) {
    SizeLastChanceTables();
    ResetResults();
    EXPECT_EQ(Run(mode), MoreThanNoDegrees) << mode;
    // The tables describe the last resource that closed a cell: T1, whose only block is 7A block 1.
    EXPECT_EQ(TheLAType, TeacherDayA) << mode;
    EXPECT_EQ(TheLANo, T("T1")->GetOrderNo()) << mode;
    for (int p : {1, 3}) {
      EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(std::size_t(p)), 3) << mode << " " << p;
      EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(std::size_t(p)),
                "No group (or meeting) taken by the teacher " + T("T4")->NameListFormat() +
                    " can be allocated if this allocation goes ahead.")
          << mode;
    }
    for (int p : {2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(std::size_t(p)), 1) << p;
  }
}

TEST_F(FullTeacherAndBusyRoom, AFailureWithoutAnExplanationClearsTheLastChanceTables) {
  SizeLastChanceTables();
  EXPECT_EQ(Run(2), NotFeasible);
  for (int p = 1; p <= NoPeriodsTD(); ++p) {
    EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(std::size_t(p)), 1) << "the room's failure leaves nothing stale";
    EXPECT_TRUE(TheCells.LastChanceMessage.at(1).at(std::size_t(p)).isEmpty());
  }
}

TEST_F(FeasibilityPass, AGroupPastItsDailySpreadIsClosedWithAnExplanationByPeriodOrColumn) {
  MakeCycle(5, 3);
  TClassGroupTD* a = Block("7A", 1, 10, "T1", "R1");
  Prepare();
  ASSERT_EQ(TheSchool.MaxSinglePrdsPerDayForGrp.at(std::size_t(G(a))), 2);
  Place(a, 1);
  Place(a, 2);
  struct TCase {
    int mode;
    QString where;
  };
  for (const TCase& c : {TCase{2, Period(1, 3)->DayAndPeriodNameListFormat()}, TCase{3, "Column 3"}}) {
    SizeLastChanceTables();
    ResetResults();
    EXPECT_EQ(Run(c.mode), MoreThanNoDegrees);
    EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(3), 0) << c.mode;
    EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(3),
              "Eligible periods for " + GetGrpOrMtng(G(a)) + " need to be made ineligible on " + c.where +
                  " due to the spread limit for a groups requiring at least one allocation each day having been met.")
        << c.mode;
    for (int p = 4; p <= NoPeriodsTD(); ++p) EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(std::size_t(p)), 1) << p;
  }
}

// 11A needs every period: blocks 1 and 2 (T6, T7) and block 3 (T8) at period 7 only. The meeting of T6
// and T7 clashes with blocks 1 and 2, so only period 7 would be left to it; but block 3 is forced there
// first, and with forced moves recorded the meetings wait for the next pass.
TEST_F(FeasibilityPass, AMeetingThatAFullRollClassLeavesOnePeriodIsForcedThere) {
  MakeCycle(5, 2);
  Block("11A", 1, 5, "T6", "R1");
  Block("11A", 2, 4, "T7", "R2");
  TClassGroupTD* single = Block("11A", 3, 1, "T8", "R3");
  TMeetingTD* staff = Meeting("STAFF", {"T6", "T7"});
  Prepare();
  CloseAllBut(single, {7});
  EXPECT_EQ(Run(1), NoDegrees);
  ASSERT_GE(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(rClassA, RC("11A")->GetOrderNo(), G(single), 7));
  for (int i = 1; i <= TheCells.LastCount; ++i) EXPECT_NE(TheCells.LastAllocate.at(std::size_t(i)).AllocGroup, G(staff)) << i;
}

TEST_F(FeasibilityPass, AMeetingWithoutAUsablePeriodIsNotFeasible) {
  MakeCycle(5, 2);
  Block("11A", 1, 5, "T6", "R1");
  Block("11A", 2, 5, "T7", "R2");
  TMeetingTD* staff = Meeting("STAFF", {"T6", "T7"});
  Prepare();
  EXPECT_EQ(Run(1), NotFeasible);
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(lastSpread, 37, G(staff), 0));
  EXPECT_EQ(TheLANo, 0);
}

// 11A needs every period; only its block 3 (T8, open at 3 and 7) can stand beside the meeting of T6 and
// T7, which is closed at 3 itself: the full roll class leaves the meeting period 7 alone.
TEST_F(FeasibilityPass, AMeetingThatAFullRollClassLeavesOnePeriodIsForcedThereWhenNothingElseIs) {
  MakeCycle(5, 2);
  Block("11A", 1, 4, "T6", "R1");
  Block("11A", 2, 5, "T7", "R2");
  TClassGroupTD* single = Block("11A", 3, 1, "T8", "R3");
  TMeetingTD* staff = Meeting("STAFF", {"T6", "T7"});
  Prepare();
  CloseAllBut(single, {3, 7});
  Close(staff, {3});
  TheCells.LastCount = 0;
  EXPECT_EQ(Run(1), NoDegrees);
  ASSERT_EQ(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(lastSpread, 0, G(staff), 7));
}

TEST_F(FeasibilityPass, AFreeChoiceOfATightPairIsTheSameEveryTime) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 5, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 5, "T2", "R2");
  Block("8A", 1, 4, "T3", "R3");
  Prepare();
  for (int run = 0; run < 3; ++run) {
    ResetResults();
    EXPECT_EQ(Run(0), MoreThanNoDegrees);
    ASSERT_EQ(TheCells.MoreThan1DegFreeCount, 2) << run;
    EXPECT_EQ(Records(TheCells.MoreThan1DegFreeAllocate, 2),
              (std::vector<AllocRecord>{Rec(autoA, 20002, G(a), 1), Rec(autoA, 20002, G(b), 1)}));
  }
  ResetResults();
  EXPECT_EQ(Run(1), MoreThanNoDegrees);
  EXPECT_EQ(TheCells.MoreThan1DegFreeCount, 0) << "mode 1 selects no choice";
}

TEST_F(FeasibilityPass, AFullRollClassWithAnOddNumberOfDoublesCannotSplitIntoTwoHalves) {
  MakeCycle(10, 2);
  TClassGroupTD* d = Block("7A", 1, 2, "T1", "R1");
  d->fDoubles = 1;
  Block("7A", 2, 18, "T2", "R2");
  Prepare();
  ASSERT_TRUE(MiscTD->GetOptimiseSpread());
  EXPECT_EQ(Run(1), NotFeasible);
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(lastSpread, 36, G(d), 0));
  // Without the spread optimised the halves need not balance. The most-day-spread option still keeps
  // the 18-period block on every day, leaving the double no day of its own; without it the class fits.
  ResetResults();
  MiscTD->fOptimiseSpread = false;
  ASSERT_TRUE(MiscTD->fMaxDaySpread);
  EXPECT_EQ(Run(1), NotFeasible);
  ResetResults();
  MiscTD->fMaxDaySpread = false;
  EXPECT_NE(Run(1), NotFeasible);
  EXPECT_EQ(TheCells.NoInfeasibilities, 0);
}

TEST_F(FeasibilityPass, AHallOfThreeHundredClassesIsExaminedWhole) {
  MakeCycle(5, 6);
  for (int rc = 1; rc <= 30; ++rc)
    for (int block = 1; block <= 10; ++block)
      Block("Y" + QString::number(rc), block, 1, "", "HALL");
  Prepare();
  ASSERT_EQ(FindBlcksForRCRmOrTchr(RoomDayA, R("HALL")->GetOrderNo()), 300);
  EXPECT_EQ(Run(1), NotFeasible);
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  // Every group is still eligible everywhere, so no period is to blame: the last column count's note.
  EXPECT_EQ(TheCells.nonAllocate.at(1).AllocType, RoomDayA);
  EXPECT_EQ(TheCells.nonAllocate.at(1).AllocNumber, R("HALL")->GetOrderNo());
}

// The frame's primitives on one roll class, as the rules use them.
class FeasibilityFrame : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    TwoBlocks(5, 3);
  }
  // 7A's two blocks of four periods on a cycle of the given days.
  void TwoBlocks(int days, int periodsPerDay) {
    MakeCycle(days, periodsPerDay);
    a = Block("7A", 1, 4, "T1", "R1");
    b = Block("7A", 2, 4, "T2", "R2");
    Prepare();
  }
  std::unique_ptr<TFeasibilityPass> Frame(int mode) { return RollClassFrame("7A", mode); }
  TClassGroupTD *a = nullptr, *b = nullptr;
};

TEST_F(FeasibilityFrame, ADoubleMustAllocateTakesBothColumnsAndGivesOneRecord) {
  TheSchool.DoublePeriod.at(3) = true;
  auto frame = Frame(1);
  TheCells.LastCount = 0;
  frame->registerMustAllocate(frame->TheNo, 4, 1, 3, G(a), 1);
  EXPECT_EQ(frame->Mtrx.at(1).at(2), 4);
  EXPECT_EQ(frame->Mtrx.at(1).at(3), 4);
  EXPECT_EQ(frame->CountCol.at(2), 0);
  EXPECT_EQ(frame->CountCol.at(3), 0);
  EXPECT_EQ(frame->Mtrx.at(2).at(2), 0) << "the other block loses the columns";
  EXPECT_EQ(frame->Mtrx.at(1).at(1), 0) << "the block's day is taken";
  EXPECT_EQ(frame->MustAllocateDay.at(1).at(1), 2);
  EXPECT_EQ(frame->MustAllocateDay.at(1).at(0), 2);
  EXPECT_EQ(frame->MustAllocateDay.at(0).at(0), 2);
  ASSERT_EQ(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(Lastdouble, 11, G(a), 3));

  // What the pass then answers for the resource: the forced move, with its notes dropped.
  frame->getInfeasibility(frame->TheNo, 37, 0, G(b), lastSpread);
  frame->finalTests();
  EXPECT_EQ(frame->Result, NoDegrees);
  EXPECT_EQ(FeasibilityValue, 0);
  EXPECT_EQ(TheCells.NoInfeasibilities, 0);
}

// Every resource of a cell records a forced allocation of it, so a pass can record more entries than the
// lists were sized for: a full list grows and keeps what it held.
TEST_F(FeasibilityFrame, AForcedOrFreeRecordPastTheEndOfItsListIsKept) {
  for (const bool free : {false, true}) {
    SCOPED_TRACE(free ? "free choices" : "forced allocations");
    TAllocRecord& list = free ? TheCells.MoreThan1DegFreeAllocate : TheCells.LastAllocate;
    int& count = free ? TheCells.MoreThan1DegFreeCount : TheCells.LastCount;
    list.assign(3, {});
    list.at(1) = Rec(putA, 1, G(b), 2);
    count = 5;
    getAllocation(free ? autoA : putA, 7, 4, G(a));
    ASSERT_GT(list.size(), 5u);
    EXPECT_EQ(list.at(5), Rec(free ? autoA : putA, 7, G(a), 4));
    EXPECT_EQ(list.at(1), Rec(putA, 1, G(b), 2));
    count = 0;
  }
}

TEST_F(FeasibilityFrame, TheReasonCodeChoosesTheRecordOfAMustAllocate) {
  struct TCase {
    int code;
    AllocateType type;
    int number;  // 0: the roll class
  };
  for (const TCase& c : {TCase{2, rClassA, 0}, TCase{3, Lastdouble, 10}, TCase{5, RClassDayA, 0},
                         TCase{6, lastSpread, 36}, TCase{7, lastSpread, 37}, TCase{8, RClassDayA, 0}}) {
    auto frame = Frame(1);
    TheCells.LastCount = 0;
    frame->registerMustAllocate(frame->TheNo, c.code, 2, 5, G(b), 2);
    EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(c.type, c.number ? c.number : frame->TheNo, G(b), 5)) << c.code;
    EXPECT_EQ(frame->Mtrx.at(2).at(5), c.code);
  }
}

TEST_F(FeasibilityFrame, MustAllocatesInTheLastChanceModesWriteTheirExplanationAtTheColumn) {
  SizeLastChanceTables();
  auto frame = Frame(3);
  TheCells.LastCount = 0;
  frame->registerMustAllocate(frame->TheNo, 2, 1, 4, G(a), 2);
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(4), 2);
  EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(4),
            GetGrpOrMtng(G(a)) + " is the only group that can be allocated from the Roll Class 7A on Column 4");
  // The other cells of the day go without an entry of their own; a second resource clears the tables.
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(5), 1);
  frame->TheNo = 0;
  frame->lastChanceDeleteRecord(RC("7A")->GetOrderNo() + 1, 1, 1, 0, "x");
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(4), 1);
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(1), 0);
}

TEST_F(FeasibilityFrame, RemovingADaysCellsWithdrawsItsAllowance) {
  auto frame = Frame(1);
  ASSERT_EQ(frame->CountSingle.at(1).at(2), 3);
  const int demand = frame->CountSingle.at(0).at(2);
  EXPECT_TRUE(frame->removeEligible(1, 2, frame->TheNo, "as a test."));
  EXPECT_EQ(frame->CountSingle.at(0).at(2), demand - 1);
  EXPECT_EQ(frame->CountSingle.at(1).at(2), 0);
  for (int p = 4; p <= 6; ++p) {
    EXPECT_EQ(frame->Mtrx.at(1).at(std::size_t(p)), 0);
    EXPECT_EQ(frame->CountCol.at(std::size_t(p)), 1);
  }
  EXPECT_EQ(frame->CountColDay.at(2), 3) << "block 2 still has the day";
  // A day with only registered cells closes nothing.
  TheCells.LastCount = 0;
  frame->registerMustAllocate(frame->TheNo, 2, 2, 7, G(b), 3);
  EXPECT_FALSE(frame->removeEligible(2, 3, frame->TheNo, "as a test."));
  EXPECT_EQ(frame->Mtrx.at(2).at(7), 2);
  EXPECT_EQ(frame->getColTotals(5, 4), 0);
}

// The matrix is set up over whatever the last resource left in it: a block's row holds 1 exactly at its
// group's open cells, and a block with nothing left to place (7A-2 here) has a row of 0.
TEST_F(FeasibilityFrame, TheMatrixHoldsOnlyTheOpenCellsOfTheBlocksStillToPlace) {
  Place(a, 2);
  auto frame = Frame(1);
  frame->Mtrx.Fill(5);
  const int held = At(TheCells.PeriodsRemForGrp, G(b));
  At(TheCells.PeriodsRemForGrp, G(b)) = 0;
  frame->prepareData();
  At(TheCells.PeriodsRemForGrp, G(b)) = held;
  ASSERT_EQ(frame->Mtrx.size(), 4u);
  for (std::size_t r = 0; r < 4; ++r)
    for (std::size_t p = 0; p < frame->Mtrx.Columns(); ++p)
      EXPECT_EQ(frame->Mtrx.at(r).at(p), int(r == 1 && p >= 1 && p <= 15 && TheCells.PossibleAA.at(std::size_t(G(a))).at(p) == 1))
          << r << " " << p;
  EXPECT_EQ(frame->Mtrx.at(1).at(4), 1);
  EXPECT_EQ(frame->Allocated.at(1).at(1), 1);
}

// The days a block has cells on, counted alone, are those its day counts give: a day whose only cell is a
// registered one counts, a day with all its cells closed does not.
TEST_F(FeasibilityFrame, TheDaysWithCellsAreThoseTheDayCountsGive) {
  auto frame = Frame(1);
  TheCells.LastCount = 0;
  frame->registerMustAllocate(frame->TheNo, 2, 2, 7, G(b), 3);
  frame->removeEligible(1, 2, frame->TheNo, "as a test.");
  for (int block : {1, 2}) {
    frame->SetUpCountBlockDay(block);
    EXPECT_EQ(frame->DaysWithCells(block), frame->CountBlockDay.at(0)) << block;
  }
  EXPECT_EQ(frame->DaysWithCells(1), 4);
  EXPECT_EQ(frame->DaysWithCells(2), 5);
}

// Thirteen days of five periods: the last day's periods (61 to 65) run over two words of period bits.
class FeasibilityLongCycle : public FeasibilityFrame {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    TwoBlocks(13, 5);
  }
};

// A block's days with cells, its day counts with the must-allocates and its singles are those of its
// cells taken one by one, for cells on either side of a word's end and on a day across it.
TEST_F(FeasibilityLongCycle, TheDayCountsAreThoseOfTheCellsOneByOne) {
  auto frame = Frame(1);
  ASSERT_EQ(frame->P, 65);
  const std::vector<std::vector<int>> openCells = {{}, {64}, {61}, {65, 60, 1}, {63, 64, 65, 62, 61, 5, 6}};
  for (std::size_t k = 0; k < openCells.size(); ++k) {
    SCOPED_TRACE(k);
    const auto row = frame->Mtrx.at(1);
    for (int p = 0; p <= 66; ++p) row.at(std::size_t(p)) = p % 3 == 0 ? 2 : 0;  // held cells are not open
    for (int p : openCells[k]) row.at(std::size_t(p)) = 1;
    const auto must = frame->MustAllocateDay.at(1);
    std::fill(must.begin(), must.end(), 0);
    if (k == 3) must.at(13) = must.at(2) = 1;
    std::vector<int> open(15, 0);
    for (int p : openCells[k]) ++open.at(std::size_t((p - 1) / 5 + 1));
    frame->SetUpCountBlockDay(1);
    int days = 0;
    for (int d = 1; d <= 13; ++d) {
      EXPECT_EQ(frame->CountBlockDay.at(std::size_t(d)), open[std::size_t(d)] + must.at(std::size_t(d))) << d;
      days += open[std::size_t(d)] + must.at(std::size_t(d)) > 0;
    }
    EXPECT_EQ(frame->CountBlockDay.at(0), days);
    EXPECT_EQ(frame->DaysWithCells(1), days);
    std::vector<int> single(15, 0), dbl(15, 0), half(15, 0);
    frame->CountDays(1, G(a), 4, 0, row.data(), single.data(), dbl.data(), half.data());
    for (int d = 1; d <= 13; ++d) EXPECT_EQ(single[std::size_t(d)], open[std::size_t(d)]) << d;
  }
}

// A block's day counts kept from one pass to the next under a memo are those a count without the memo gives
// after each change of what they are counted from. 7A-1 has a double to form (doubles within days) and its
// period 4 closed.
TEST_F(FeasibilityFrame, ABlocksDayCountsKeptFromPassToPassFollowWhatTheyAreCountedFrom) {
  DoublesWithinDays();
  const int g = G(a);
  At(TheCells.DoublesRemForGrp, g) = 1;
  Close(a, {4});
  using TChange = std::function<void()>;
  using TFrameChange = std::function<void(TFeasibilityPass&)>;
  const struct {
    const char* what;
    TChange apply, undo;
    TFrameChange frame;
  } cases[] = {
      {"nothing", [] {}, [] {}, nullptr},
      {"a closed cell allocated", [g] { At(TheCells.PossibleAA, g, 4) = 2; }, [g] { At(TheCells.PossibleAA, g, 4) = 3; }, nullptr},
      {"an open cell closed", [g] { At(TheCells.PossibleAA, g, 2) = 3; }, [g] { At(TheCells.PossibleAA, g, 2) = 1; }, nullptr},
      {"no double left", [g] { At(TheCells.DoublesRemForGrp, g) = 0; }, [g] { At(TheCells.DoublesRemForGrp, g) = 1; }, nullptr},
      {"one period left", [g] { At(TheCells.PeriodsRemForGrp, g) = 1; }, [g] { At(TheCells.PeriodsRemForGrp, g) = 4; }, nullptr},
      {"must-allocates leaving no double", [] {}, [] {}, [](TFeasibilityPass& f) { At(f.MustAllocateDay, 1, 0) = 3; }},
      {"the closed cell registered", [] {}, [] {}, [](TFeasibilityPass& f) { At(f.Mtrx, 1, 4) = 2; }},
  };
  auto counts = [](const TFeasibilityPass& f) { return std::tuple(f.CountSingle, f.CountDouble, f.CountHalfDouble); };
  auto frame = [&](const TFrameChange& change) {
    auto f = Frame(1);
    if (change) {
      change(*f);
      f->CountItUp(f->TheNo, f->LotActNo);
    }
    return counts(*f);
  };
  const auto unchanged = frame(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply();
    const auto fresh = frame(c.frame);
    c.undo();
    EXPECT_EQ(fresh != unchanged, c.frame || std::string(c.what) != "nothing");
    TFeasibilityMemo memo;
    frame(nullptr);
    c.apply();
    EXPECT_EQ(frame(c.frame), fresh);
    c.undo();
  }
}

TEST_F(FeasibilityFrame, TheCapacityFollowsTheUsableColumns) {
  struct TCase {
    const char* what;
    std::vector<int> closedForBoth;
    int lotMax, result, notes;
  };
  // 7A needs 8 of 15 periods; its LotMax is what the engine's counts say.
  const TCase cases[] = {
      {"enough columns: LotMax is kept", {}, 15, MoreThanNoDegrees, 0},
      {"fewer columns that still fit: LotMax falls without a note", {13, 14, 15}, 12, MoreThanNoDegrees, 0},
  };
  for (const TCase& c : cases) {
    auto frame = Frame(1);
    for (int p : c.closedForBoth)
      for (int b : {1, 2})
        if (frame->Mtrx.at(std::size_t(b)).at(std::size_t(p)) == 1) {
          frame->Mtrx.at(std::size_t(b)).at(std::size_t(p)) = 0;
          --frame->CountCol.at(std::size_t(p));
        }
    frame->CountItUp(frame->TheNo, frame->LotActNo);
    frame->analyseGetMtrxAndLotMax();
    EXPECT_EQ(frame->LotMaxNo, c.lotMax) << c.what;
    EXPECT_EQ(frame->Result, c.result) << c.what;
    EXPECT_EQ(TheCells.NoInfeasibilities, c.notes) << c.what;
  }
}

// 8A block 1: three periods, one of them a double, at most one single a day.
TEST_F(FeasibilityPass, AGroupWithADoubleNeedsADayForEachPeriodADoubleDoesNotSave) {
  MakeCycle(5, 3);
  TClassGroupTD* a = Block("8A", 1, 3, "T1", "R1");
  a->fDoubles = 1;
  Prepare();
  ASSERT_EQ(TheSchool.MaxSinglePrdsPerDayForGrp.at(std::size_t(G(a))), 1);
  for (int p = 1; p <= NoPeriodsTD(); ++p) TheSchool.DoublePeriod.at(std::size_t(p)) = (p - 1) % 3 != 0;
  struct TCase {
    const char* what;
    std::vector<int> open;
    bool feasible;
  };
  const TCase cases[] = {
      {"one day that takes the double", {1, 2, 3}, false},
      {"a second day that takes the double", {1, 2, 3, 4, 5}, true},
  };
  for (const TCase& c : cases) {
    auto frame = std::make_unique<TFeasibilityPass>(std::uint8_t(1), NoPeriodsHalfWay());
    for (int p = 1; p <= NoPeriodsTD(); ++p)
      TheCells.PossibleAA.at(std::size_t(G(a))).at(std::size_t(p)) =
          std::find(c.open.begin(), c.open.end(), p) != c.open.end() ? 1 : 3;
    ResetResults();
    frame->TheType = RClassDayA;
    frame->initialiseData(MoreThanNoDegrees);
    EXPECT_EQ(frame->Result != NotFeasible, c.feasible) << c.what;
    if (!c.feasible) {
      ASSERT_EQ(TheCells.NoInfeasibilities, 1) << c.what;
      // The registered double leaves period 3 closed, which the column capacity test finds first.
      EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(rClassA, RC("8A")->GetOrderNo(), 0, 3)) << c.what;
    }
  }
}

}  // namespace
