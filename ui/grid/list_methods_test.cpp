#include "ui/grid/list_methods.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form.h"
#include "testing/scripted_responder.h"
#include "daily/model/reg_d.h"
#include "timetable/lists/name_lists_td.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods_fixture_test.h"
#include "ui/grid/list_routines_for_tests.h"
#include "ui/grid/supp_list_form.h"

namespace {

// --- Transposition ------------------------------------------------------------------------------------

TEST_F(ListMethods, TransposeFollowsTheSettingsOfTheTask) {
  // Some rows turn on only the switch that belongs to another task, to show it is ignored: an
  // individual teacher timetable with transposeTT false and yardDuty true must stay untransposed,
  // and the yard duty timetable must ignore transposeTT.
  const struct {
    TTaskTD task;
    bool transposeTT, yardDuty, expected;
  } cases[] = {
      {TRIndividualTeacherTimetables, true, false, true},  {TRIndividualTeacherTimetables, false, true, false},
      {TRIndividualRollClassTimetables, true, false, false}, {TRStudentTimetables, true, false, true},
      {TRTeacherTimetables, true, false, false},           {TRYardDutyTimetable, false, true, true},
      {TRYardDutyTimetable, true, false, false},
  };
  for (const auto& c : cases) {
    Task(c.task);
    RegT->fTransposeTT = c.transposeTT;
    RegT->fshowYardDutyTimetableTranspose = c.yardDuty;
    EXPECT_EQ(TimetableTranspose(), c.expected) << int(c.task);
  }
  TaskSO(SRStudentTimetables);
  EXPECT_FALSE(TimetableTranspose());
  RegS->fTransposeStudentTimetable = true;
  EXPECT_TRUE(TimetableTranspose());
  // The last table row left RegT->fTransposeTT on and the options switch is on too, so the false
  // result below shows that neither counts in the daily module.
  Project->fModule = DOM;
  Project->fTaskDO = DRTeacherTimetables;
  EXPECT_TRUE(IndividualTimetableTask());
  EXPECT_FALSE(TimetableTranspose());
  RegD()->fTransposeTT = true;  // the daily module's own switch
  EXPECT_TRUE(TimetableTranspose());
  Project->fTaskDO = DITeacherDetails;  // no timetable of one teacher
  EXPECT_FALSE(TimetableTranspose());
  // RegD() is not among the settings ListMethods::TearDown deletes, so the switch is put back by
  // hand.
  RegD()->fTransposeTT = false;
}

// --- Generic fillers ----------------------------------------------------------------------------------

TEST_F(ListMethods, DataSetListHasANumberedRowPerRecord) {
  ListCDS(asg, nullptr);
  EXPECT_EQ(asg->Cells(0, 0), "No data");
  // A data set with fields but no records gives the same single message as a null one.
  TClientDataSet cds({"Code", "Name", "Load"});
  ListCDS(asg, &cds);
  EXPECT_EQ(asg->Cells(0, 0), "No data");
  cds.AppendRecord({"AB", "Abbot", 12});
  // The null name must come out as an empty cell and 3.5 must keep its decimal. Two records and a
  // heading make three rows; three fields and the number column make four columns.
  cds.AppendRecord({"CD", QVariant(), 3.5});
  ListCDS(asg, &cds);
  EXPECT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->ColCount(), 4);
  EXPECT_EQ(asg->Rows(0), (QStringList{"No", "Code", "Name", "Load"}));
  EXPECT_EQ(asg->Rows(2), (QStringList{"2", "CD", "", "3.5"}));
  EXPECT_EQ(asg->FixedCols(), 1);
}

// Cells are addressed column first. Cell (2, 2) is both filled and far enough in, so its balloon
// stays; (3, 3) loses its balloon for being empty, and (0, 3) loses it although it holds "3",
// because it lies in column 0.
TEST_F(ListMethods, BalloonsStayOnlyOnFilledCellsBeyondTheFirstDataRowAndColumn) {
  FillRows(asg, 4);
  asg->SetCells(2, 2, "x");
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) asg->AddBalloon(col, row, "t", "b");
  ClearBalloonCellValues(asg);  // balloons are off: nothing changes
  EXPECT_TRUE(asg->HasBalloon(0, 0));
  asg->SetBalloonEnable(true);
  ClearBalloonCellValues(asg);
  EXPECT_TRUE(asg->HasBalloon(2, 2));
  EXPECT_FALSE(asg->HasBalloon(1, 1));
  EXPECT_FALSE(asg->HasBalloon(3, 3));
  EXPECT_FALSE(asg->HasBalloon(0, 3));
}

// --- Dispatch -----------------------------------------------------------------------------------------

TEST_F(ListMethods, MemoTaskFillsOnlyTheMemo) {
  MemoF = new TMemoF;
  Task(TPCheckAllocations);
  // The expectations below mean something only for a memo task, so the test stops here if the task
  // is no longer one.
  ASSERT_TRUE(Project->FindIfTaskUsesMemo());
  FillRows(asg, 5);
  int suppLists = 0;
  ListRoutinesForTests.TheListMemo = [](QPlainTextEdit* memo) { memo->setPlainText("checked"); };
  ListRoutinesForTests.TheListAsg = [](TAdvStringGrid*) { FAIL() << "the grid is not built"; };
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid*) { ++suppLists; };
  MainList();
  EXPECT_EQ(GetMemo()->toPlainText(), "checked");
  // The five rows filled beforehand are still there, so the memo path does not even clear the
  // grid.
  EXPECT_EQ(asg->RowCount(), 5);
  EXPECT_EQ(suppLists, 0);
  delete MemoF;
  MemoF = nullptr;
}

// With one heading row, one data row gets neither feature, two get the active row, and three get
// the sort hint as well. Add mode turns off the active row but leaves the hint.
TEST_F(ListMethods, ActiveRowAndSortHintNeedEnoughRows) {
  Task(TIRoomList);  // sorted, with an active row
  const int fixed = 1;
  const struct {
    int rows;
    bool addMode, activeRow, hint;
  } cases[] = {
      {fixed + 1, false, false, false},
      {fixed + 2, false, true, false},
      {fixed + 3, false, true, true},
      {fixed + 3, true, false, true},
  };
  for (const auto& c : cases) {
    AsgAddMode = c.addMode;
    ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) { FillRows(sg, c.rows); };
    TheListAsg(asg);
    EXPECT_EQ(asg->ActiveRowShow(), c.activeRow) << c.rows;
    EXPECT_EQ(asg->HasComment(0, 0), c.hint) << c.rows;
  }
  EXPECT_EQ(asg->Comment(0, 0), "You may temporarily sort columns in this display by clicking a column header.");
  Task(TIRoomNames);  // not sorted
  AsgAddMode = false;
  ListRoutinesForTests.TheListAsg = [](TAdvStringGrid* sg) { FillRows(sg, 5); };
  TheListAsg(asg);
  EXPECT_FALSE(asg->HasComment(0, 0));
  EXPECT_TRUE(asg->ActiveRowShow());
}

TEST_F(ListMethods, RebuildKeepsTheCurrentCellScrollPositionAndEditMode) {
  Task(TITeacherNames);
  // Edit mode comes back after a rebuild only where this rule allows editing, so the test sets it
  // to true first and to false at the end.
  GridRules(TD).CanEditTask = [] { return true; };
  asg->SetClientSize(300, 120);  // a few rows show: the grid scrolls
  int rows = 30;
  bool editModeWhileFilling = true;
  ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) {
    editModeWhileFilling = AsgEditMode;
    FillRows(sg, rows);
  };
  MainListColRow();
  asg->FocusCell(2, 20);
  asg->SetTopRow(15);
  AsgEditMode = true;
  ListAddMode = true;

  // 25 rows still contain row 20 and top row 15, so both must survive unchanged.
  rows = 25;
  MainListColRow();
  EXPECT_FALSE(editModeWhileFilling);
  EXPECT_TRUE(AsgEditMode);
  EXPECT_FALSE(ListAddMode);
  EXPECT_EQ(asg->Col(), 2);
  EXPECT_EQ(asg->Row(), 20);
  EXPECT_EQ(asg->TopRow(), 15);

  // Ten rows are numbered 0 to 9, so the old row 20 is pulled back to 9.
  rows = 10;  // the last rows went: the current row is the new last one
  MainListColRow();
  EXPECT_EQ(asg->Row(), 9);
  EXPECT_EQ(asg->RowCount(), 10);

  // Edit mode is still on from the previous rebuild, so its loss here comes from the rule alone.
  GridRules(TD).CanEditTask = [] { return false; };
  MainListColRow();
  EXPECT_FALSE(AsgEditMode);
}

TEST_F(ListMethods, MainListRebuildsGridLegendsAndPane) {
  Task(TIRoomList);
  HeaderF = new THeaderF;
  // A legend left by an earlier display, which MainList has to remove.
  HeaderF->LblColourCreate(1, "old", Qt::black, Qt::white);
  bool editModeWhileFilling = true;
  ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) {
    editModeWhileFilling = AsgEditMode;
    // The routine receives a grid already cut down to one row, so it need not clear old rows
    // itself.
    EXPECT_EQ(sg->RowCount(), 1);
    FillRows(sg, 6);
  };
  int suppLists = 0;
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid*) { ++suppLists; };
  AsgEditMode = true;
  MainList();
  EXPECT_FALSE(editModeWhileFilling);
  EXPECT_TRUE(AsgEditMode);
  EXPECT_EQ(HeaderF->lblColour1, nullptr);
  EXPECT_EQ(suppLists, 1);
  EXPECT_TRUE(SuppListF->isVisible());
  EXPECT_TRUE(asg->ActiveCellShow());
  delete HeaderF;
  HeaderF = nullptr;

  ListRoutinesForTests = {};
  TaskSO(SITallies);  // an options list still to be written: its task in one cell
  MainList();
  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), DefaultDisplayText());
}

TEST_F(ListMethods, CurrentItemsRowBecomesTheCurrentRow) {
  Task(TIRoomNames);
  for (const QString code : {"R1", "R2", "R3", "R4"}) Room(code);
  CreateTheNumberObject();
  // The third room created is the current one, and the list has a row per room under one heading,
  // so row 3 is expected.
  SetTheNumber(3, lnRoomTD);
  FillRows(asg, 6);
  SetRowAndColFocus();
  EXPECT_EQ(asg->Row(), 3);

  NamedCycle(1, 4);
  Task(TPTeachersOnOff);  // a column per period
  SetTheNumber(3, lnPeriodTD);
  asg->SetColCount(6);
  SetRowAndColFocus();
  EXPECT_EQ(asg->Col(), 3);

  // The current group is the second, made with block 2. Column 2 holds the letters for 1, 2 and 3
  // in rows 1 to 3, so the search must stop at row 2.
  Task(TPBlockRollClassAllocations);  // the current class group's block, found in column 2
  TRollClassTD* rollClass = RollClass("7A");
  for (int block = 1; block <= 3; ++block) ClassGroup(rollClass, block, 4);
  SetTheNumber(2, lnClassGroupTD);
  FillRows(asg, 5);
  for (int row = 1; row <= 3; ++row) asg->SetCells(2, row, QString(LetterFromNumber(row)));
  // Starting on another row proves that the result comes from the search and not from the row
  // already current.
  asg->SetRow(4);
  SetRowAndColFocus();
  EXPECT_EQ(asg->Row(), 2);  // shown from the bottom, the found row stays current
}

// --- Failures -----------------------------------------------------------------------------------------

TEST_F(ListMethods, FailedListIsReportedAndLeavesOneCellNotPartialRows) {
  Task(TIRoomList);
  QList<bool> cursor;
  // The hook records each change of the busy cursor, so the last entry tells whether the cursor
  // was left busy.
  ModalService::SetBusyCursorHook({[] { return false; }, [&](bool busy) { cursor.append(busy); }});
  ListRoutinesForTests.TheListAsg = [](TAdvStringGrid* sg) {
    FillRows(sg, 6);
    throw std::runtime_error("boom");
  };
  // TheListAsg passes the failure on after its closing steps, while MainList further down catches
  // it and reports it.
  EXPECT_THROW(TheListAsg(asg), std::runtime_error);
  EXPECT_TRUE(asg->HasComment(0, 0));  // the sort hint is still given
  ASSERT_FALSE(cursor.isEmpty());
  EXPECT_FALSE(cursor.last());

  // The report is a message box, so an answer has to be queued before MainList runs.
  Responder().Answer(mrOk);
  MainList();
  EXPECT_EQ(Responder().LastText(), "std::runtime_error error raised, with message : boom");
  // The routine had written six rows before it threw; none of them may remain beside the message.
  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->ColCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), "std::runtime_error error raised, with message : boom");
  EXPECT_FALSE(cursor.last());
  // The hook refers to the local cursor list, so it must be cleared before that list goes out of
  // scope.
  ModalService::SetBusyCursorHook({});
}

TEST_F(ListMethods, FailedSupplementaryListIsReportedAndTheMainGridKeepsItsPlace) {
  Task(TITeacherNames);
  FillRows(asg, 40);
  asg->SetColCount(30);
  asg->SetLeftCol(12);
  bool activeWhileFilling = true;
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid* sg) {
    activeWhileFilling = sg2ClickActive;
    FillRows(sg, 5);
    // The routine scrolls the main grid away from column 12 and then throws, so finding 12 again
    // afterwards shows that SuppList restores the position on the failure path too.
    GetAsg()->SetLeftCol(1);
    throw std::logic_error("bad cell");
  };
  Responder().Answer(mrOk);
  SuppList();
  EXPECT_EQ(Responder().LastText(), "std::logic_error error raised, with message : bad cell");
  EXPECT_FALSE(activeWhileFilling);
  EXPECT_TRUE(sg2ClickActive);
  EXPECT_EQ(asg->LeftCol(), 12);
  EXPECT_EQ(GetSuppListAsg()->RowCount(), 1);
  EXPECT_EQ(GetSuppListAsg()->Cells(0, 0), "std::logic_error error raised, with message : bad cell");

  RegCore->fSuppListShow = false;  // switched off: the pane is left alone
  ListRoutinesForTests.TheSuppList = [](TAdvStringGrid*) { FAIL() << "not built"; };
  SuppList();
  EXPECT_TRUE(sg2ClickActive);
}

// --- Batches ------------------------------------------------------------------------------------------

// A list written a row and a merged block at a time into a shown grid: the view follows once, when the
// list is done, and shows the list's last shape and blocks.
TEST_F(ListMethods, ShownGridsFollowEachListOnceWhenItIsWritten) {
  Task(TIRoomList);
  TAdvStringGridView* view = asgF->CreateView();
  view->resize(600, 400);
  view->show();
  ASSERT_NE(SuppListF->asgView, nullptr);
  // Grows the grid by one row at a time and merges a 2 by 2 block at every even row, which makes
  // dozens of shape changes in one list.
  const auto rowByRow = [](TAdvStringGrid* sg) {
    sg->SetColCount(4);
    for (int row = 1; row <= 30; ++row) {
      sg->SetRowCount(row + 1);
      sg->SetCells(0, row, QString::number(row));
      if (row % 2 == 0) sg->MergeCells(1, row - 1, 2, 2);
    }
  };
  ListRoutinesForTests.TheListAsg = rowByRow;
  ListRoutinesForTests.TheSuppList = rowByRow;
  for (TAdvStringGridView* shown : {view, SuppListF->asgView}) {
    const int resets = shown->ModelResets();
    if (shown == view)
      TheListAsg(asg);
    else
      SuppList();
    // Thirty separate row additions may cost at most two model resets; a view that followed each
    // change would far exceed this.
    EXPECT_LE(shown->ModelResets() - resets, 2);
    const TAdvStringGrid* grid = shown->Grid();
    ASSERT_EQ(grid->RowCount(), 31);
    EXPECT_EQ(shown->BodyView()->model()->rowCount(), grid->RowCount() - grid->FixedRows());
    // The last block is merged at row 30 and so starts at grid row 29, column 1. The body view
    // leaves out the fixed rows and columns, so both are subtracted to get its own indexes.
    EXPECT_EQ(shown->BodyView()->rowSpan(29 - grid->FixedRows(), 1 - grid->FixedCols()), 2);
    EXPECT_EQ(shown->BodyView()->columnSpan(29 - grid->FixedRows(), 1 - grid->FixedCols()), 2);
  }
}

// --- Add mode on an empty list ------------------------------------------------------------------------

TEST_F(ListMethods, AddModeOnTheEmptyRoomListKeepsItsHeadingsAndOpensARowUnderThem) {
  Task(TIRoomNames);
  // The room list routine itself runs here, because its message for an empty list and the headings
  // of add mode must work together.
  ListRoutinesForTests.TheListAsg = ListTIRoomNames;
  MainList();
  ASSERT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), "No rooms have been entered.");
  // The single message cell has to give way to the headings, with a new row 1 below them that is
  // numbered, current and open for editing but has no name yet.
  SetAsgAddMode(true);
  EXPECT_EQ(asg->Rows(0).mid(0, 3), QStringList({"No", "Name", "Code"}));
  ASSERT_EQ(asg->RowCount(), 2);
  EXPECT_EQ(asg->FixedRows(), 1);
  EXPECT_EQ(asg->Cells(0, 1), "1");
  EXPECT_EQ(AsgEditRow, 1);
  EXPECT_EQ(asg->Row(), 1);
  EXPECT_TRUE(asg->Cells(1, 1).isEmpty());
  // Add mode is global and would carry over into later tests.
  SetAsgAddMode(false);
}

}  // namespace
