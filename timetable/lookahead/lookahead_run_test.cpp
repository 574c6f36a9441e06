#include "timetable/lookahead/lookahead_run.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "testing/scripted_responder.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/lookahead_parts.h"
#include "timetable/lookahead/matrix_check_for_tests.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Small schools run through the lookahead as the allocation display calls it: the analysis tables and
// the display copy set up, the roll-class display current, every move recorded, every feasible search's
// placement checked against its matrix.
class Lookahead : public TFeasibilityTest {
protected:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    Project->fTaskTD = TPRollClassAllocations;
    LookaheadUnused = false;
    SetLookaheadDisplayHooks({[this](const TLookaheadMove& m) { fMoves.push_back(m); }, {}});
    TheLookahead.SearchWatch = [this](const TLookaheadMatrix& built, const TLookaheadMatrix& after, int mode,
                                      bool infeasible) {
      ++fSearches;
      if (!infeasible) {
        const std::string fault = matrix_check::WitnessFault(built, after, mode);
        EXPECT_TRUE(fault.empty()) << fault;
      }
    };
  }
  void TearDown() override {
    SetLookaheadDisplayHooks({});
    TheLookahead.SearchWatch = nullptr;
    TFeasibilityTest::TearDown();
  }
  bool Run() {
    MakeGroups();
    EXPECT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup(false);
    SetUpRollClasses(false);
    fMoves.clear();
    return LookAhead(false, false);
  }
  void Allocate(TClassGroupTD* cg, int p) { cg->fGroup->AllocatePeriod(PeriodList()->Item(p - 1), true); }
  QString Message() const { return fMoves.empty() ? QString() : fMoves.back().message; }

  std::vector<TLookaheadMove> fMoves;
  int fSearches = 0;
};

// T1 teaches a block of each roll class and is away at period 1, so the six periods he must teach do
// not fit; letting either of his blocks in at period 1 would.
TEST_F(Lookahead, ATeacherWhoCannotTakeHisGroupsIsRefusedWithTheCellsThatWouldHelp) {
  MakeCycle(2, 3);
  Block("7A", 1, 3, "T1", "");
  Block("7A", 2, 3, "T2", "");
  Block("8A", 1, 3, "T1", "");
  Block("8A", 2, 3, "T3", "");
  T("T1")->ListPeriodsUnavailableAdd(PeriodList()->Item(0), "", false);
  EXPECT_FALSE(Run());
  ASSERT_EQ(fMoves.size(), 1u);
  EXPECT_EQ(Message(), "Remove any highlighted problem. You cannot continue allocating. Groups taken by Teacher " +
                           T("T1")->NameListFormat() + " cannot be scheduled.");
  EXPECT_EQ(fMoves[0].itemType, 1);
  EXPECT_EQ(fMoves[0].itemNo, T("T1")->GetOrderNo());
  EXPECT_EQ(fMoves[0].task, TPTeacherAllocations);
  EXPECT_TRUE(fMoves[0].changeTask);
  EXPECT_EQ(Project->fTaskTDTemp, TPTeacherAllocations);
  EXPECT_EQ(TheLookahead.lookAheadValue, 2);
  EXPECT_EQ(TableEntry(TheMatch, 1, 1), 2);
  EXPECT_EQ(TableEntry(TheMatch, 1, 2), 2);
  for (int p = 2; p <= 6; ++p) EXPECT_EQ(TableEntry(TheMatch, p, 1), 1) << p;
  EXPECT_FALSE(TheMatching.TestColour);
  EXPECT_GT(fSearches, 0);
}

// T5 is away at periods 1 and 2 and neither of his groups may go at period 3: three periods lost against
// the two he has free.
TEST_F(Lookahead, ATeacherShortOfFreePeriodsGetsTheExactCounts) {
  MakeCycle(3, 2);
  TClassGroupTD* a = Block("9A", 1, 2, "T5", "");
  TClassGroupTD* b = Block("9B", 1, 2, "T5", "");
  for (int p : {1, 2}) T("T5")->ListPeriodsUnavailableAdd(PeriodList()->Item(p - 1), "", false);
  MakeGroups();
  for (TClassGroupTD* cg : {a, b}) cg->fGroup->ListPeriodsUnavailableAdd(PeriodList()->Item(2), "");
  EXPECT_FALSE(Run());
  ASSERT_EQ(fMoves.size(), 1u);
  EXPECT_EQ(Message(), "You cannot continue allocating. " + T("T5")->NameListFormat() +
                           " has a short fall of 1 periods available to take the remaining allocations.There are 2 "
                           "unavailable periods and 1 periods have no eligible group that can be allocated.");
  EXPECT_EQ(fMoves[0].itemType, 1);
  EXPECT_EQ(TheLookahead.lookAheadValue, 1);
}

TEST_F(Lookahead, DaysOffThatCannotBeFoundAreReported) {
  MakeCycle(3, 2);
  TClassGroupTD* a = Block("9A", 1, 2, "T6", "");
  T("T6")->fDaysUnavailable = 3;
  MakeGroups();
  Allocate(a, 1);
  EXPECT_FALSE(Run());
  ASSERT_EQ(fMoves.size(), 1u);
  EXPECT_EQ(Message(), "The 3 day(s) off that " + T("T6")->NameListFormat() + " requires cannot be scheduled.");
  EXPECT_EQ(fMoves[0].itemType, 1);
}

// One group of two periods in six: the advice names the tightest part, and the display already shown
// keeps its task and puts the cursor on the block's row. The note on a complete roll class comes once.
TEST_F(Lookahead, ALooseSchoolGetsTheAdviceAndTheCursorMovesOnTheDisplayShown) {
  MakeCycle(3, 2);
  Block("7A", 1, 2, "T1", "");
  LookaheadUnused = true;
  Responder().Answer(mrOk);
  EXPECT_TRUE(Run());
  EXPECT_EQ(Responder().LastText(),
            "A better report can be obtained when a complete roll class has been allocated to all periods in the "
            "cycle, preferably the first Roll Class.");
  EXPECT_FALSE(LookaheadUnused);
  ASSERT_EQ(fMoves.size(), 1u);
  const TLookaheadMove m = fMoves[0];
  EXPECT_TRUE(m.message.startsWith("You can continue allocating. The tightest ")) << m.message.toStdString();
  EXPECT_FALSE(m.changeTask);
  EXPECT_TRUE(m.moveCursor);
  EXPECT_EQ(m.cursorRow, WorkLine + (m.group > 0 ? 1 : 0));
  EXPECT_EQ(TheLookahead.lookAheadValue, 0);
  EXPECT_EQ(Run(), true);
  EXPECT_EQ(Responder().Requests().size(), 1) << "the note is given once";
  EXPECT_EQ(fMoves.size(), 1u);
}

// The advice tables go with the timetable they were made for: one opened next, with more periods, gets
// its own advice.
TEST_F(Lookahead, ATimetableOpenedNextDoesNotMeetTheLastOnesTables) {
  MakeCycle(1, 4);
  Block("7A", 1, 2, "T1", "");
  Run();
  ASSERT_FALSE(TheCells.LastChanceIndex.empty());
  Restart();
  EXPECT_TRUE(TheCells.LastChanceIndex.empty());
  EXPECT_TRUE(TheCells.possibleLA.empty());
  Project->fTaskTD = TPRollClassAllocations;
  MakeCycle(3, 4);
  Block("7A", 1, 2, "T1", "");
  EXPECT_TRUE(Run());
  ASSERT_EQ(fMoves.size(), 1u);
  EXPECT_TRUE(Message().startsWith("You can continue allocating. The tightest ")) << Message().toStdString();
}

// Every roll class complete: an unplaced meeting is named; with the meeting placed the room test names
// the group with a roomless class and the rooms free at all of its periods (a general message).
TEST_F(Lookahead, ACompleteTimetableNamesTheUnplacedMeetingOrTheRoomsLeft) {
  MakeCycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "");
  TMeetingTD* meeting = Meeting("MT", {"T3", "T4"});
  MakeGroups();
  Allocate(a, 1);
  Allocate(b, 2);
  EXPECT_TRUE(Run());
  ASSERT_EQ(fMoves.size(), 1u);
  EXPECT_EQ(Message(), "All periods for all roll classes have been entered, but meeting MT has not been allocated yet");
  EXPECT_EQ(fMoves[0].itemType, 8);
  EXPECT_EQ(fMoves[0].task, TPMeetingAllocations);

  meeting->SetPeriod(PeriodList()->Item(0));
  Responder().Answer(mrOk);
  Run();
  EXPECT_EQ(Responder().LastText(), "All periods have been entered for each Roll Class.");
  ASSERT_EQ(fMoves.size(), 1u);
  EXPECT_EQ(Message(), "The groups are all allocated. " + b->fGroup->RollClassCodeAndBlock() +
                           " has 1 unscheduled rooms for all of its allocated periods");
  EXPECT_TRUE(fMoves[0].general);
  EXPECT_EQ(fMoves[0].task, TPRoomsOnOff);
  EXPECT_EQ(TheLookahead.lookAheadValue, 1);
}

// The scan on an eligibility table given by hand: a triple may end only at the last period of a day, and
// the middle period of every day is closed to the group, so no triple can be formed. The check runs
// only while a triple is left.
TEST_F(Lookahead, TriplesThatCannotBeFormedAreReportedOnlyWhileOneIsLeft) {
  for (int triples : {1, 0}) {
    Restart();
    MakeCycle(3, 3);
    for (TPeriodTD* p : PeriodList()->Records()) p->SetTriples(p->fPeriodNo == 3);
    TClassGroupTD* a = Block("7A", 1, 3, "T1", "");
    a->SetTriples(triples);
    MakeGroups();
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup(false);
    SetNoPrdsForRCRmOrTchrInArrays();
    setUpTestArrays();
    LookaheadRun = TLookaheadRunState();
    LookaheadRun.stx2 = "You may continue allocating, but ";
    TheCells.possibleLA = Array2DByteSetLength({}, NoGroupsTD() + NoMeetingsTD(), 9);
    for (int p = 1; p <= 9; ++p) TheCells.possibleLA.at(std::size_t(G(a))).at(std::size_t(p)) = p % 3 == 2 ? 0 : 1;
    fMoves.clear();
    lookahead_parts::LookingAhead();
    if (triples == 0) {
      EXPECT_TRUE(fMoves.empty()) << Message().toStdString();
      EXPECT_LT(LookaheadRun.theTypeNo, 5);
      continue;
    }
    ASSERT_EQ(fMoves.size(), 1u);
    EXPECT_EQ(Message(), "You may continue allocating, but Groups from Roll Class 7A cannot get their triples.");
    EXPECT_EQ(fMoves[0].itemType, 3);
    EXPECT_EQ(fMoves[0].itemNo, 1);
    EXPECT_EQ(LookaheadRun.theTypeNo, 5);
  }
}

// The doubles of single groups from the eligibility table: 3 doubles in 5 periods need one double that an
// allocated lesson completes, in 4 periods two; a group with nothing left is not looked at.
TEST_F(Lookahead, DoublesLeftAreCheckedAgainstThePeriodsThatCanCloseThem) {
  MakeCycle(2, 4);
  Block("7A", 1, 8, "T1", "");
  MakeGroups();
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  DoublesWithinDays();
  struct TCase {
    int left, doubles;
    std::vector<int> codes;  // periods 1..8
    bool passes;
  } cases[] = {
      {5, 3, {2, 1, 0, 0, 2, 0, 0, 0}, true},
      {4, 3, {2, 1, 0, 0, 2, 0, 0, 0}, false},
      {4, 3, {2, 1, 0, 0, 2, 1, 0, 0}, true},
      {0, 3, {0, 0, 0, 0, 0, 0, 0, 0}, true},
      {2, 1, {0, 0, 0, 0, 0, 0, 1, 1}, true},
      {2, 2, {0, 0, 0, 1, 1, 0, 0, 1}, false},
  };
  for (const TCase& c : cases) {
    TheCells.possibleLA = Array2DByteSetLength({}, 1, 8);
    for (int p = 1; p <= 8; ++p) TheCells.possibleLA.at(1).at(std::size_t(p)) = std::uint8_t(c.codes[std::size_t(p - 1)]);
    TheCells.PeriodsRemForGrp.at(1) = c.left;
    TheCells.DoublesRemForGrp.at(1) = c.doubles;
    TheSchool.DoublesForGrp.at(1) = 1;
    LookaheadRun.stx2 = "You may continue allocating, but ";
    fMoves.clear();
    EXPECT_EQ(lookahead_parts::individualDouble(), c.passes) << c.left << " " << c.doubles;
    EXPECT_EQ(fMoves.size(), c.passes ? 0u : 1u);
    if (!c.passes) EXPECT_TRUE(Message().endsWith(" cannot get its doubles.")) << Message().toStdString();
  }
}

}  // namespace
