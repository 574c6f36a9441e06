/*
 * Checks the allocation grids cell by cell against a small timetable built by the shared fixture.
 * A test allocates groups, selects the current item, runs the set-up for the codes and then draws
 * into the fixture's grid; the set-up has to follow the allocations, because the grids read the
 * analysis tables it fills. Expected rows and columns depend on WorkLine, which moves down by one
 * for each roll class that holds an allocated group. Tests that change global switches or bind
 * routines mostly put them back at their end.
 */
#include "timetable/lists/allocation_grids_td.h"

#include <gtest/gtest.h>

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/task_branches_td.h"
#include "ui/frame/task_routines.h"

namespace {

class AllocationGrids : public TProcessingListsTest {
protected:
  void Current(TListNumber kind, int number) { SetTheNumber(number, kind); }
  // The list numbers the rules in the order they are added, which the expected "constraint No 2"
  // relies on. Class groups are passed for convenience; the rule holds their groups.
  TAdjacentAllocationTD* Rule(QList<TClassGroupTD*> classGroups) {
    auto* rule = new TAdjacentAllocationTD("", "", "", 1, 0, 0, 0, 0, 0, 0, 0, false);
    AdjacentAllocationTDList->Add(rule);
    for (TClassGroupTD* cg : classGroups) rule->_ListGroups.Add(cg->fGroup);
    return rule;
  }
  // Takes the row first and then the starting column and count, whereas Cells takes the column
  // first.
  QStringList Row(int row, int from, int count) const {
    QStringList texts;
    for (int col = from; col < from + count; ++col) texts << grid.Cells(col, row);
    return texts;
  }
};

// With nothing allocated no roll class has a row above, so the work line follows the heading row
// directly.
TEST_F(AllocationGrids, RollClassWithoutAllocationsHasTheWorkLineInRowOne) {
  Current(lnRollClassTD, 1);
  SetUpForCodes();
  ListTPRollClassAllocations(&grid);
  EXPECT_EQ(WorkLine, 1);
  // Heading row, work line and three blocks make 5 rows; six lead columns and 30 periods make 36
  // columns.
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.ColCount(), 36);
  EXPECT_EQ(grid.FixedCols(), 6);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.Cells(5, 0), "RC");
  EXPECT_EQ(grid.Comment(5, 0), "Roll Classes are shown above the workline where groups have been allocated ");
  EXPECT_EQ(grid.Cells(6, 0), DayList()->Item(0)->NameListFormat());
  EXPECT_EQ(grid.CellSpan(6, 0).cols, 3);
  EXPECT_EQ(Row(1, 0, 6), QStringList({"Av", "Q", "T", "D", "P", "7A"}));
  EXPECT_EQ(grid.Colors(0, 1), clWindow);
  EXPECT_EQ(grid.Comment(4, 1), "Number of periods remaining to be allocated");
  // The average is empty, not "0", as the group has no allocations. Block 1 needs 4 periods and
  // the other two need 5.
  EXPECT_EQ(Row(2, 0, 6), QStringList({"", "0", "0", "0", "4", "A"}));
  EXPECT_EQ(Row(3, 0, 6), QStringList({"", "0", "0", "0", "5", "B"}));
  EXPECT_EQ(Row(4, 0, 7), QStringList({"", "0", "0", "0", "5", "C", " "}));
}

// Allocations in two roll classes push the work line to row 3, and 7A appears twice: in its own
// row above and in the work line itself.
TEST_F(AllocationGrids, RollClassShowsTheRowsAboveTheWorkLineAndItsBlocks) {
  Allocate(a2, 1, 1);
  Allocate(a2, 1, 2);
  Allocate(e1, 2, 1);
  Current(lnRollClassTD, 1);
  SetUpForCodes();
  ListTPRollClassAllocations(&grid);
  ASSERT_EQ(WorkLine, 3);  // 7A and 8A hold allocated groups
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(Row(1, 0, 8), QStringList({"", "", "", "", "", "7A", "B", "B"}));
  EXPECT_EQ(grid.Cells(5, 2), "8A");
  EXPECT_EQ(grid.Cells(Column(2, 1) + 5, 2), "A");
  EXPECT_EQ(Row(3, 5, 4), QStringList({"7A", "B", "B", ""}));  // the work line
  // Block 2: spread (1 + 2) / 2, five periods less two allocated; each period shows its cell letter.
  EXPECT_EQ(Row(5, 0, 6), QStringList({"1.5", "0", "0", "0", "3", "B"}));
  // Compares with the analysis library's own answer, so the test holds the placement of the codes
  // and not the letters chosen.
  for (int b = 1; b <= 3; ++b)
    for (int p : {1, 2, 10})
      EXPECT_EQ(grid.Cells(p + 5, 3 + b),
                QString(ListPeriodStatusCode(rClassA, 1, FindGrpfromRCRmOrTchr(rClassA, 1, b), b, p, false)));
  EXPECT_NE(grid.Cells(6, 6), " ");  // block 3 beside its own roll class's block 2
  EXPECT_EQ(grid.Cells(0, 6), "");
}

// Block 2 is in both rules, so its comment must name the second, while the partners of both rules
// colour its row. Block 1 is in neither and gets no comment.
TEST_F(AllocationGrids, AdjacentRulesCommentTheLastRuleAndColourTheOtherGroups) {
  Rule({a2, b2});
  Rule({a2, a3});
  Allocate(b2, 3, 1);
  Allocate(a3, 4, 1);
  Current(lnRollClassTD, 1);
  SetUpForCodes();
  ListTPRollClassAllocations(&grid);
  const int row = WorkLine + 2;
  EXPECT_EQ(grid.Comment(4, row), "Adjacent Allocation constraint No 2");
  EXPECT_EQ(grid.Colors(Column(3, 1) + 5, row), clBlue);    // 7B's group
  EXPECT_EQ(grid.Colors(Column(4, 1) + 5, row), clPurple);  // a group of 7A
  EXPECT_EQ(grid.Comment(4, row + 1), "Adjacent Allocation constraint No 2");  // block 3 is in the second
  EXPECT_FALSE(grid.HasComment(4, row - 1));
}

// Draws the same allocations twice, first with each group's own average and then with the setting
// on, to show that the second replaces the first.
TEST_F(AllocationGrids, ColourGroupSpreadReplacesTheAverageOfEachMember) {
  Allocate(a2, 1, 1);
  Allocate(a2, 1, 2);
  Allocate(a3, 4, 1);
  Current(lnRollClassTD, 1);
  SetUpForCodes();
  ListTPRollClassAllocations(&grid);
  EXPECT_EQ(grid.Cells(0, WorkLine + 2), "1.5");
  // The group sits in the first period of day 4: the position within the day counts, not the
  // period's number in the week.
  EXPECT_EQ(grid.Cells(0, WorkLine + 3), "1.0");
  RegT->fTPAverageColourSpread = true;  // blocks 2 and 3 of 7A share colour 5: positions 1, 2 and 1
  ListTPRollClassAllocations(&grid);
  // Positions 1, 2 and 1 make 4 / 3. Both members get the shared value, and block 1, outside the
  // colour group, stays empty.
  EXPECT_EQ(grid.Cells(0, WorkLine + 2), "1.3");
  EXPECT_EQ(grid.Cells(0, WorkLine + 3), "1.3");
  EXPECT_EQ(grid.Cells(0, WorkLine + 1), "");
}

TEST_F(AllocationGrids, BlockGridWorksOnBlockColumns) {
  a2->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 2), true, "");
  f2->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 3), true, "");
  Current(lnRollClassTD, 1);
  // The tables are set up for blocking before AllocationsSetup enters the blocking pattern; the
  // assertion on PossibleMA confirms that before the grid is drawn.
  ASSERT_TRUE(AnalysisTablesSetUp(true, false));
  AllocationsSetup(true);
  ASSERT_EQ(TheCells.PossibleMA.at(std::size_t(G(a2))).at(2), 2);  // the blocking pattern of the group in column 2
  ListTPBlockRollClassAllocations(&grid);
  ASSERT_EQ(WorkLine, 3);  // 7A, then 8B
  EXPECT_EQ(grid.FixedCols(), 3);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(Row(0, 2, 4), QStringList({"RC", "1", "2", "3"}));
  EXPECT_EQ(grid.Cells(12, 0), "1");  // column 10
  EXPECT_EQ(Row(1, 0, 5), QStringList({"", "", "7A", "", "B"}));
  // Block column 2 is grid column 4, after three lead columns. 7A's letter shows both in its own
  // row and in the work line, while 8B's shows in its row alone.
  EXPECT_EQ(Row(2, 0, 6), QStringList({"", "", "8B", "", "", "B"}));
  EXPECT_EQ(Row(3, 0, 5), QStringList({"D", "P", "7A", "", "B"}));
  EXPECT_EQ(grid.Comment(0, 3), "Number of doubles remaining to be allocated");
  EXPECT_EQ(Row(5, 0, 3), QStringList({"0", "4", "B"}));  // one of five in the blocking pattern
  EXPECT_EQ(grid.Colors(4, 5), clYellow);
  EXPECT_NE(grid.Colors(3, 5), clYellow);
}

// The group of a1 belongs to 7A and 7B, so one allocation must give a letter in both rows. The
// second drawing finds no blocking pattern and leaves the same cell empty.
TEST_F(AllocationGrids, AutoAllocateOverviewPutsBlockLettersInTheRollClassRows) {
  Allocate(a1, 1, 1);  // the MRCG: both roll classes
  Allocate(f2, 2, 3);
  AutoBlock = false;
  ListTPAutoAllocate(&grid);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.ColCount(), 31);
  EXPECT_EQ(grid.GridLineWidth(), 1);
  EXPECT_EQ(grid.Cols(0), QStringList({"RC", "7A", "7B", "8A", "8B"}));
  EXPECT_EQ(grid.Cells(1, 1), "A");
  EXPECT_EQ(grid.Cells(1, 2), "A");
  EXPECT_EQ(grid.Cells(Column(2, 3), 4), "B");
  EXPECT_EQ(grid.Cells(1, 0), DayList()->Item(0)->NameListFormat());
  AutoBlock = true;  // block columns: numbered, from the blocking pattern
  ListTPAutoAllocate(&grid);
  EXPECT_EQ(grid.Cells(1, 0), "1");
  EXPECT_EQ(grid.Cells(1, 1), "");
  // A global switch: left on, it would change what later tests draw.
  AutoBlock = false;
}

// Roll class 2 is current, but one roll class holds an allocation, so the answer 2 comes from the
// single row above and not from the current number.
TEST_F(AllocationGrids, WorkLineSlotsAnswerTheGridsWorkLine) {
  InstallAllocationGridsTD();
  Allocate(a2, 1, 1);
  Current(lnRollClassTD, 2);
  SetUpForCodes();
  ListTPRollClassAllocations(&grid);
  EXPECT_EQ(TaskRoutine<int()>("WorkLine")(), 2);
  EXPECT_EQ(TaskRoutine<int()>("TPRollClassAllocationsUnit.WorkLine")(), 2);
  EXPECT_FALSE(PendingTaskRoutines().contains("WorkLine"));
  // The bindings are global, so they are removed here and the last check confirms that no
  // lookahead routine is left pending.
  UnbindTaskRoutine("WorkLine");
  UnbindTaskRoutine("TPRollClassAllocationsUnit.WorkLine");
  UnbindTaskRoutine("StarComb");
  EXPECT_EQ(PendingLookaheadRoutines(), QStringList());
}

// Two heading rows, T1's two classes and one meeting make 5 rows. Periods start in column 3, so
// the unavailable period 3 shows its U in column 5.
TEST_F(AllocationGrids, TeacherGridListsUnsharedClassesThenMeetings) {
  fT[0]->ListPeriodsUnavailableAdd(Period(1, 3), "", false);
  fT[0]->fDaysUnavailable = 1;
  Allocate(a2, 1, 1);
  Current(lnTeacherTD, 1);
  SetUpForCodes();
  ListTPTeacherAllocations(&grid, false);
  const QString label = BranchLabelFromTaskTD(TITeacherNames);
  EXPECT_EQ(Row(0, 0, 3), QStringList({"T1", "Days Unav: 1", "Pds Unav: 0"}));
  EXPECT_EQ(grid.Comment(1, 0), "Days teacher is unavailable (specified in " + label + ")");
  EXPECT_EQ(grid.Comment(2, 0), "Periods teacher is unavailable (specified in " + label + ")");
  EXPECT_EQ(Row(1, 0, 6), QStringList({"Group (Row)", "Class", "Pds (Dbls)", "", "", "U"}));
  EXPECT_EQ(grid.RowCount(), 5);
  // Five periods less the one allocated leaves 4.
  EXPECT_EQ(Row(2, 0, 4), QStringList({"7A B (1)", "7A2", "4 (0)", "A"}));
  EXPECT_EQ(Row(3, 0, 3), QStringList({"7B B (1)", "7B2", "5 (0)"}));
  EXPECT_EQ(Row(4, 0, 3), QStringList({"Meeting", MeetingTDList->Item(0)->NameListFormat(), "1 (0)"}));
  // Allocated: silver, and the unavailability row above red.
  EXPECT_EQ(grid.Colors(3, 2), clSilver);
  EXPECT_EQ(grid.Colors(3, 1), clRed);
  EXPECT_NE(grid.Colors(3, 3), clSilver);
}

// The same cell is drawn under four settings, so a change of colour can come just from the
// last-chance entry and the tested teacher's number.
TEST_F(AllocationGrids, TeacherGridColoursLowerCaseAndLastChanceCells) {
  Allocate(b2, 1, 1);  // T1's other block
  Current(lnTeacherTD, 1);
  SetUpForCodes();
  ListTPTeacherAllocations(&grid, false);
  // The period is searched for and not fixed, as the letters depend on the analysis; the assertion
  // after it stops the test if there is no such period.
  int p = 1;  // a period where 7A's block 2 has an upper-case letter and is not allocated
  while (p <= 30 && (grid.Cells(p + 2, 2).trimmed().isEmpty() || grid.Cells(p + 2, 2).at(0).isLower())) ++p;
  ASSERT_LE(p, 30);
  EXPECT_NE(grid.Colors(p + 2, 2), clRed);
  TheLANo = 1;
  TheLAType = TeacherDayA;
  TheCells.LastChanceIndex = Array2DIntegerSetLength({}, 4, 30);
  // A positive entry gives fuchsia and 0 gives red, but just while the tested teacher is the one
  // shown: with TheLANo 2 the cell is no longer red.
  TheCells.LastChanceIndex.at(1).at(std::size_t(p)) = 3;
  ListTPTeacherAllocations(&grid, false);
  EXPECT_EQ(grid.Colors(p + 2, 2), clFuchsia);
  TheCells.LastChanceIndex.at(1).at(std::size_t(p)) = 0;
  ListTPTeacherAllocations(&grid, false);
  EXPECT_EQ(grid.Colors(p + 2, 2), clRed);
  TheLANo = 2;  // another teacher was tested
  ListTPTeacherAllocations(&grid, false);
  EXPECT_NE(grid.Colors(p + 2, 2), clRed);
  TheLANo = 0;
  TheCells.LastChanceIndex.clear();
}

TEST_F(AllocationGrids, TeacherGridSkipsASharedClass) {
  Class(a3, ClassName("SHR"), fT[0], fR[2]);  // T1 beside T2 in 7A's block 3
  Class(a3, ClassName("SHR2"), fT[0], fR[2]);  // and a second time: shared
  // The groups are made again so that they take in the two classes just added.
  MakeGroups();
  Current(lnTeacherTD, 1);
  SetUpForCodes();
  ListTPTeacherAllocations(&grid, false);
  QStringList ids;
  for (int row = 2; row < grid.RowCount(); ++row) ids << grid.Cells(0, row);
  // T1 has two classes in the same group, and the grid must list that group once, with the first
  // of them.
  EXPECT_EQ(ids.count("7A C (2)"), 1);
  EXPECT_FALSE(ids.contains("7A C (3)"));
}

// Periods start in column 3 here too, so the U for period 2 is in column 4. Two heading rows and
// two classes make 4 rows.
TEST_F(AllocationGrids, RoomGridShowsSeatsSiteAndItsClasses) {
  fR[0]->ListPeriodsUnavailableAdd(Period(1, 2), "");
  Current(lnRoomTD, 1);
  SetUpForCodes();
  ListTPRoomAllocations(&grid, false);
  EXPECT_EQ(Row(0, 0, 3), QStringList({"R1", "Seats: 0", "Site: 1"}));
  EXPECT_FALSE(grid.HasComment(1, 0));
  EXPECT_EQ(grid.Cells(4, 1), "U");
  EXPECT_EQ(grid.Cells(0, 2), "7A B (1)");
  EXPECT_EQ(grid.Cells(0, 3), "8A A (1)");
  EXPECT_EQ(grid.RowCount(), 4);
}

// T1 teaches in period 1 and both teaches and is unavailable in period 3, which must show
// different letters, X and B. The meeting's own row turns red in both.
TEST_F(AllocationGrids, MeetingGridMarksTheTeachersBusyPeriods) {
  TMeetingTD* meeting = MeetingTDList->Item(0);
  meeting->SetPeriod(Period(2, 2));
  meeting->ListPeriodsUnavailableAdd(Period(2, 1), "");
  fT[0]->ListPeriodsUnavailableAdd(Period(1, 3), "", false);
  Allocate(a2, 1, 1);
  Allocate(a2, 1, 3);  // where T1 is unavailable
  Current(lnMeetingTD, 1);
  SetUpForCodes();
  ListTPMeetingAllocations(&grid, false);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.ColCount(), 31);
  EXPECT_EQ(grid.Cells(0, 0), "MTG 1");
  EXPECT_EQ(grid.Cells(0, 1), meeting->GetName());
  EXPECT_EQ(grid.Cells(Column(2, 2), 1), "A");
  EXPECT_EQ(grid.Cells(Column(2, 1), 1), "U");
  EXPECT_EQ(grid.Colors(Column(2, 1), 1), clRed);
  EXPECT_EQ(grid.Cells(0, 2), fT[0]->NameListFormat());
  EXPECT_EQ(Row(2, 1, 3), QStringList({"X", "", "B"}));
  EXPECT_EQ(grid.Colors(1, 1), clRed);
  EXPECT_EQ(grid.Colors(3, 1), clRed);
  EXPECT_NE(grid.Colors(2, 1), clRed);
  EXPECT_EQ(Row(3, 1, 3), QStringList({"", "", ""}));
  EXPECT_GE(grid.ColWidths(2), 15);
}

// Each allocated group needs one room, so period 1 adds up to 2 although the record has one: the
// total reports demand and is not capped.
TEST_F(AllocationGrids, RURNumbersCountTheRecordsRoomsEachAllocatedGroupNeeds) {
  Allocate(e1, 1, 1);
  Allocate(f1, 1, 1);  // the two ENG classes of the one-room record
  Allocate(a2, 1, 2);  // no class under the record
  Allocate(a1, 2, 1);  // the MRCG: its first roll class only
  Current(lnRURTD, 1);
  SetUpForCodes();
  ListTPRURNumbers(&grid, false);
  EXPECT_EQ(grid.Cols(0), QStringList({"ENG", "7A", "7B", "8A", "8B", "Rooms Used (of 1)"}));
  EXPECT_EQ(grid.Cols(1), QStringList({DayList()->Item(0)->NameListFormat(), "-", "-", "1", "1", "2"}));
  // "0" is an allocated group without a class under the record, a dash is no allocation. The total
  // is 0 in both cases.
  EXPECT_EQ(grid.Cols(2).mid(1), QStringList({"0", "-", "-", "-", "0"}));
  EXPECT_EQ(grid.Cols(3).mid(1), QStringList({"-", "-", "-", "-", "0"}));
  // Column 4 is the first period of day 2. The shared group counts under 7A, and 7B keeps its
  // dash.
  EXPECT_EQ(grid.Cols(4).mid(1), QStringList({"0", "-", "-", "-", "0"}));
  ListTPRURNumbers(&grid, true);
  EXPECT_EQ(grid.Cells(1, 0), "1");
}

class AllocationGridsWithoutRooms : public TModelTest {};

// Without a current room the grid must return before it clears anything, so the old cell is still
// there.
TEST_F(AllocationGridsWithoutRooms, RoomGridLeavesThePreviousContent) {
  TAdvStringGrid grid;
  grid.SetCells(0, 0, "before");
  ListTPRoomAllocations(&grid, false);
  EXPECT_EQ(grid.Cells(0, 0), "before");
}

}  // namespace
