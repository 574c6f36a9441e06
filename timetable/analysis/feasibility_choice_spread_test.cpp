#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_choice.h"
#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/feasibility_test_school.h"

namespace {

class FreeChoice : public TFeasibilityTest {
public:
  // Three single-period blocks of 7A over one day of six, of which only block 1 may take period 1.
  TClassGroupTD* OneDayOfSix() {
    MakeCycle(1, 6);
    TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
    TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
    TClassGroupTD* c = Block("7A", 3, 1, "T3", "R3");
    Prepare();
    Close(b, {1});
    Close(c, {1});
    return a;
  }
  // Days of two periods, the second ending a double; block 1's one double can go only at periods 1-2,
  // block 2, of the same teacher and room, anywhere else.
  TClassGroupTD* OneDoubleAtTheStart(int days) {
    MakeCycle(days, 2);
    for (int d = 1; d <= days; ++d) Period(d, 2)->SetDoubles(true);
    TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
    a->fDoubles = 1;
    TClassGroupTD* b = Block("7A", 2, 3, "T1", "R1");
    Prepare();
    CloseAllBut(a, {1, 2});
    Close(b, {1, 2});
    return a;
  }
  void TearDown() override {
    CheckFeasibilityMemo = false;
    TFeasibilityTest::TearDown();
  }
};

std::vector<AllocRecord> Choice() {
  std::vector<AllocRecord> records;
  for (int i = 1; i <= TheCells.MoreThan1DegFreeCount; ++i) records.push_back(TheCells.MoreThan1DegFreeAllocate.at(std::size_t(i)));
  return records;
}

// Block 1 has four periods left and five open cells, one a day: one place to spare, so phase 1 takes
// its least contested cell and lists the other four as alternatives.
TEST_F(FreeChoice, ABlockWithOnePlaceToSpareIsChosenFirst) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 4, "T1", "R1");
  Block("7A", 2, 3, "T2", "R2");
  Prepare();
  CloseAllBut(a, {2, 3, 5, 7, 9});
  EXPECT_EQ(Run(0), MoreThanNoDegrees);
  const int g = G(a);
  // Five single places (50000), the column count of period 2 (100), phase 1.
  EXPECT_EQ(Choice(), (std::vector<AllocRecord>{Rec(autoA, 50101, g, 2), Rec(autoA, 50101, g, 3),
                                                Rec(autoA, 50101, g, 5), Rec(autoA, 50101, g, 7),
                                                Rec(autoA, 50101, g, 9)}));
}

// Block 1's one double can go only at periods 1-2, which no other block wants: with the double's two
// periods counted there is one place to spare, and phase 3 takes the double ending at period 2. Both
// blocks share teacher and room, so the roll class is as tight as any resource. The whole pass forces
// that only place before any choice, so the search is run on the roll class's matrix by itself.
TEST_F(FreeChoice, ADoubleWithOnePlaceToSpareIsChosenAsADouble) {
  TClassGroupTD* a = OneDoubleAtTheStart(5);
  EXPECT_EQ(Run(0), NoDegrees);
  ASSERT_EQ(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(Lastdouble, 11, G(a), 2)) << "the double ending at period 2";
  auto f = RollClassFrame("7A", 0);
  f->selectAtLeastOneDFAllocation(f->LotMaxNo, f->LotActNo, 0, f->TheNo);
  // Two places (20000), column count 1 at period 2 (100), phase 3.
  EXPECT_EQ(Choice(), (std::vector<AllocRecord>{Rec(DoubleA, 20103, G(a), 2)}));
}

// One group over a loose week: nothing is near its limit, and the phases go on until a row has enough
// places to spare (eight: ten open cells for two periods), in phase 17.
TEST_F(FreeChoice, ALooseResourceIsSearchedUntilAPhaseFindsAChoice) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  Prepare();
  for (int run = 0; run < 2; ++run) {
    ResetResults();
    EXPECT_EQ(Run(0), MoreThanNoDegrees);
    ASSERT_EQ(TheCells.MoreThan1DegFreeCount, 10) << run;
    EXPECT_EQ(TheCells.MoreThan1DegFreeAllocate.at(1), Rec(autoA, 100117, G(a), 1));
    EXPECT_EQ(TheCells.MoreThan1DegFreeAllocate.at(10), Rec(autoA, 100117, G(a), 10));
  }
}

// Over one day of six (OneDayOfSix) no row has few places to spare, so the column of one candidate (one plus three spare places: phase 8) gives the choice.
TEST_F(FreeChoice, AColumnWithFewCandidatesGivesTheChoiceBeforeLooserRows) {
  TClassGroupTD* a = OneDayOfSix();
  EXPECT_EQ(Run(0), MoreThanNoDegrees);
  // Block 1 has five cells to spare.
  EXPECT_EQ(Choice(), (std::vector<AllocRecord>{Rec(autoA, 50008, G(a), 1)}));
}

// The column search finds the rows' places to spare once a choice: a later choice over a changed matrix
// finds them again, as a frame that never chose before does.
TEST_F(FreeChoice, EachChoiceCountsThePlacesToSpareOfTheMatrixItIsGiven) {
  OneDayOfSix();
  auto choose = [](TFeasibilityPass& f) {
    TheCells.MoreThan1DegFreeCount = 0;
    f.CountedMin = 0;
    f.selectAtLeastOneDFAllocation(f.LotMaxNo, f.LotActNo, 0, f.TheNo);
    return Choice();
  };
  // Block 1 loses its last period.
  auto close = [](TFeasibilityPass& f) {
    f.Mtrx.at(1).at(6) = 0;
    --f.CountCol.at(6);
  };
  auto chosen = RollClassFrame("7A", 0);
  const std::vector<AllocRecord> before = choose(*chosen);
  close(*chosen);
  const std::vector<AllocRecord> after = choose(*chosen);
  auto fresh = RollClassFrame("7A", 0);
  close(*fresh);
  EXPECT_EQ(after, choose(*fresh));
  EXPECT_NE(after, before);
}

// Under the 9.1 rules two single-class groups of a full roll class that share teacher and room and are
// the only candidates of a day's columns make the choice: the first group at the first column.
TEST_F(FreeChoice, TwoSingleClassGroupsWithOneTeacherAndRoomChooseFirst) {
  struct TCase {
    const char* room2;
    bool paired;
  };
  for (const TCase& c : {TCase{"R1", true}, TCase{"R2", false}}) {
    SCOPED_TRACE(c.room2);
    TModelTest::TearDown();
    TModelTest::SetUp();
    fTeachers.clear();
    fRooms.clear();
    fRollClasses.clear();
    MakeCycle(5, 2);
    TClassGroupTD* a = Block("7A", 1, 5, "T1", "R1");
    Block("7A", 2, 5, "T1", c.room2);
    Prepare();
    NinePointOneTD = true;
    EXPECT_EQ(Run(0), MoreThanNoDegrees);
    ASSERT_GE(TheCells.MoreThan1DegFreeCount, 1);
    if (c.paired) {
      EXPECT_EQ(TheCells.MoreThan1DegFreeCount, 1);
      EXPECT_EQ(TheCells.MoreThan1DegFreeAllocate.at(1), Rec(autoA, 3, G(a), 1));
    } else {
      EXPECT_NE(TheCells.MoreThan1DegFreeAllocate.at(1).AllocNumber, 3);
    }
    NinePointOneTD = false;
    FreeAnalysisTables();
  }
}

// Two equal candidates of the same phase and kind: the second kind decides, and before any pair choice
// of the search it is the first kind, so the candidate is refused; after one the higher sequence wins.
TEST_F(FreeChoice, AnEqualCandidateReplacesTheChoiceOnlyAfterAPairChoice) {
  MakeCycle(5, 2);
  Block("7A", 1, 5, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 5, "T2", "R2");
  Prepare();
  auto frame = RollClassFrame("7A", 0);
  struct TCase {
    AllocateType secondKind;
    int sequence;
    bool replaces;
  };
  for (const TCase& t : {TCase{teacherA, 5, false}, TCase{autoA, 5, true}, TCase{autoA, 1, false}}) {
    TFeasibilityPass::TChoice c;
    c.phaseValNo = c.OldValNo = 3;
    c.OldGrpNo = G(b);
    c.OldSequenceNo = 1;
    c.OldType2 = t.secondKind;
    frame->CountedMin = 0;
    EXPECT_EQ(frame->CanMakeSelection(c, autoA, autoA, t.sequence, 1, 1), t.replaces)
        << int(t.secondKind) << " " << t.sequence;
  }
  EXPECT_EQ(TFeasibilityPass::TChoice{}.OldType2, teacherA);
}

// In the 9.1 mode a chosen double is put to its group's spread test, which writes PeriodSpreadCheck: a
// remembered choice gives back what that test left there, as the choice made again would; checked, what
// it would give back is compared too. The spread test applies from ten days on.
TEST_F(FreeChoice, ARememberedChoiceGivesBackWhatItsSpreadTestWrote) {
  TClassGroupTD* a = OneDoubleAtTheStart(10);
  NinePointOneTD = true;
  Run(0);
  auto f = RollClassFrame("7A", 0);
  const int countedMin = f->CountedMin, count = TheCells.MoreThan1DegFreeCount, ineligible = TheCells.LastIneligCount;
  const TAllocRecord records = TheCells.MoreThan1DegFreeAllocate;
  // The same choice state each time, after a spread check that left other values.
  const Array1DInteger before(std::size_t(NoPeriodsTD() + 2), 9);
  auto choose = [&] {
    f->CountedMin = countedMin;
    TheCells.MoreThan1DegFreeCount = count;
    TheCells.LastIneligCount = ineligible;
    TheCells.MoreThan1DegFreeAllocate = records;
    TheCells.PeriodSpreadCheck = before;
    f->selectAtLeastOneDFAllocation(f->LotMaxNo, f->LotActNo, 0, f->TheNo);
    return std::pair(std::vector<AllocRecord>(TheCells.MoreThan1DegFreeAllocate.begin() + 1,
                                              TheCells.MoreThan1DegFreeAllocate.begin() + 1 + TheCells.MoreThan1DegFreeCount),
                     TheCells.PeriodSpreadCheck);
  };
  TRememberedResource entry;
  f->fChoiceFrom = &entry;
  TFeasibilityMemo memo;
  const auto made = choose();
  ASSERT_EQ(entry.choices.size(), 1u);
  ASSERT_EQ(made.first, (std::vector<AllocRecord>{Rec(DoubleA, 20103, G(a), 2)}));
  ASSERT_NE(made.second, before) << "the double's spread test wrote";
  EXPECT_EQ(choose(), made);
  EXPECT_EQ(FeasibilityMemoStatistics().choiceHits, 1);
  CheckFeasibilityMemo = true;
  EXPECT_EQ(choose(), made);
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
  // A kept spread check that is not the one the choice writes shows as a difference.
  ++entry.choices.front().spread.front();
  choose();
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 1);
}

}  // namespace
