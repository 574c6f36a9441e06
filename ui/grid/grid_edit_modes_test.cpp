/*
 * Drives the editing modes through a real grid with fake module rules and compares the calls the
 * rules logged, the cell texts and the mode flags. The fixture builds the project, header and
 * rules anew for each test, and its list routine redraws the grid from the records, so an edit
 * survives a rebuild only if a rule stored it. Many tests run a table of cases on one fixture, so
 * each round has to leave the modes in a state the next can start from. Message boxes are answered
 * in advance through the scripted responder.
 */
#include "ui/grid/grid_edit_modes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <stdexcept>

#include "core/base_lists.h"
#include "core/grid_utils.h"
#include "core/the_number.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// The main grid on a timetable task, the edit chain, a header strip, and fake module rules that
// log what they are asked. The list routine writes one row per record ("No", "Code", "Name", "A", "B")
// and, in add mode, an empty row below them; with no record and no add mode, the one-cell message grid.
class GridEditModes : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    // The rules below are installed for this module, so the project has to be set to it for the
    // code under test to find them.
    Project->fModule = TD;
    Project->fTaskTD = TIDayNames;
    // Without a header the add mode label is not created, and the tests that look at it would have
    // nothing to read.
    HeaderF = new THeaderF;
    asg = GetAsg();
    ListRoutinesForTests.TheListAsg = [this](TAdvStringGrid* grid) {
      // Counts redraws, which lets a test tell a rebuilt list from a grid that was merely given
      // another row.
      ++rebuilds;
      if (records.isEmpty() && !AsgAddMode) {
        sgNilData(grid, "No records");
        return;
      }
      grid->SetColCount(5);
      // One heading row plus the records, and one empty row more in add mode: three records give 4
      // rows, or 5 while adding.
      grid->SetRowCount(int(records.size()) + (AsgAddMode ? 2 : 1));
      grid->SetFixedRows(1);
      grid->SetFixedCols(1);
      grid->SetRows(0, {"No", "Code", "Name", "A", "B"});
      for (int i = 0; i < records.size(); ++i)
        grid->SetRows(i + 1, {QString::number(i + 1), records[i], records[i] + " name", "a", "b"});
    };
    // The rules are assigned again for each test, so a rule replaced inside one test does not
    // reach the next.
    TGridModuleRules& rules = GridRules(TD);
    rules.CanEditTask = [] { return true; };
    rules.CanEdit = [](TAdvStringGrid*, int, int) { return true; };
    rules.CellValidate = [this](int c, int r, QString& value) {
      log << QString("validate %1,%2 %3").arg(c).arg(r).arg(value);
      // Text starting with "bad" is refused here, before the apply rule is asked. "refuse" passes
      // this step and fails in the next, so the two refusals can be told apart in the log.
      return !value.startsWith("bad");
    };
    rules.EditApply = [this](int c, int r, QString& value) {
      log << QString("apply %1,%2 %3").arg(c).arg(r).arg(value);
      if (value.startsWith("refuse")) return false;
      // Grid row 1 is record 0. Only column 1 is stored; text applied in another column is
      // overwritten by the next redraw.
      if (r - 1 < records.size() && c == 1) records[r - 1] = value;
      return true;
    };
    rules.QuickEditApply = [this](int c, int r, const QString& value) {
      log << QString("quick %1,%2 %3").arg(c).arg(r).arg(value);
      // Redraws the list as a module rule may do, to show that quick edit outlives a rebuild.
      MainListColRow();
    };
    rules.AddApply = [this](int r) {
      log << QString("add %1").arg(r);
      // The code is read from the grid before the redraw, which builds its rows from the records
      // and so needs the new one in place.
      records << asg->Cells(1, r);
      MainListColRow();
      return true;
    };
    rules.AsgDblClickDisplay = [this](int c, int r) { log << QString("display %1,%2").arg(c).arg(r); };
    rules.ClipBoardPaste = [this] {
      log << "module paste";
      // The switch makes the module's paste throw, for the branch that reports the failure.
      if (pasteFails) throw std::runtime_error("lost");
    };
    rules.EscResponse = [this] { log << "module esc"; };
  }
  void TearDown() override {
    // The globals are cleared again after deletion, so nothing later can reach the freed header or
    // project through them.
    FreeSbLists();
    delete HeaderF;
    HeaderF = nullptr;
    delete Project;
    Project = nullptr;
  }
  void Show(const QStringList& texts) {
    records = texts;
    MainList();
    // Reset after the first drawing, so that a test counts just the rebuilds its own steps cause.
    rebuilds = 0;
  }

  // Declared before the grid pointer and built before SetUp runs, where GetAsg fetches the grid.
  TGridFormsForTests fForms;
  TAdvStringGrid* asg = nullptr;
  QStringList records;
  QStringList log;
  int rebuilds = 0;
  bool pasteFails = false;
};

TEST_F(GridEditModes, EnteringAddModeAppendsOneEmptyRowOnlyWhereTheListHasNone) {
  struct Case {
    const char* name;
    QStringList records;
    bool emptyRecord;  // a heading and one empty record, as a list shows before its first record
    int rebuilds;
    int rows;
  } const cases[] = {
      {"message only: rebuilt with the routine's empty row", {}, false, 1, 2},
      {"heading and an empty record: no second empty row", {}, true, 0, 2},
      {"heading and one record", {"D1"}, false, 0, 3},
      {"several records", {"D1", "D2", "D3"}, false, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.records);
    // The list routine cannot draw a heading with one blank record, so this shape is made by hand.
    // Column 1 is empty, and add mode should take that row over instead of appending a third.
    if (c.emptyRecord) {
      asg->SetColCount(3);
      asg->SetRowCount(2);
      asg->SetFixedCols(1);
      asg->SetFixedRows(1);
      asg->SetRows(1, {"1", "", ""});
    }
    SetAsgAddMode(true);
    // Only the message grid needs a rebuild. Elsewhere a row is appended at most, so the count
    // stays 0.
    EXPECT_EQ(rebuilds, c.rebuilds);
    ASSERT_EQ(asg->RowCount(), c.rows);
    // The cursor, AsgEditRow and the empty row must agree: for three records there are 5 rows and
    // all of them point at row 4.
    EXPECT_EQ(asg->Row(), c.rows - 1);
    EXPECT_EQ(asg->Col(), 1);
    EXPECT_EQ(AsgEditRow, c.rows - 1);
    EXPECT_TRUE(asg->Cells(1, c.rows - 1).isEmpty());
    EXPECT_TRUE(AsgAddMode);
    EXPECT_FALSE(AsgEditMode);
    EXPECT_TRUE(asg->HasOption(goEditing));
    EXPECT_TRUE(asg->AlwaysValidate());
    ASSERT_NE(HeaderF->lbl3, nullptr);
    EXPECT_EQ(HeaderF->lbl3->text(),
              "Add Mode is active. Press Enter after typing each cell value. Press Esc to exit Add Mode.");
    EXPECT_EQ(HeaderF->lbl3->palette().color(QPalette::WindowText), ColorToQColor(clRedContrast));
    // Ends add mode and removes the label, so the next case has to create its own.
    EscKeyResponse();
  }
}

TEST_F(GridEditModes, AddModeTypesARecordAndEscLandsOnTheLastRealRecordInEditMode) {
  Show({"D1", "D2", "D3"});
  SetAsgAddMode(true);
  ASSERT_EQ(asg->RowCount(), 5);
  // Typing in the last column completes the record: the list shows it and the row below is the new one.
  EXPECT_TRUE(asg->CommitEdit(1, 4, "D4"));
  // Column 1 is not the last of the five, so the code is written to the grid but the add rule is
  // not asked yet.
  EXPECT_TRUE(log.filter("add").isEmpty());
  EXPECT_TRUE(asg->CommitEdit(4, 4, "y"));
  EXPECT_EQ(log.filter("add"), QStringList{"add 4"});
  EXPECT_EQ(records, QStringList({"D1", "D2", "D3", "D4"}));
  // Four records, the heading and a new empty row make 6. AsgEditRow has moved from 4 to 5 with
  // it.
  EXPECT_EQ(asg->RowCount(), 6);
  EXPECT_EQ(AsgEditRow, 5);

  EscKeyResponse();
  EXPECT_EQ(asg->RowCount(), 5);  // four real records, no empty row
  EXPECT_EQ(asg->Row(), 4);
  EXPECT_EQ(asg->Cells(1, asg->Row()), "D4");
  EXPECT_FALSE(AsgAddMode);
  EXPECT_TRUE(AsgEditMode);
  EXPECT_TRUE(asg->HasOption(goEditing));
  EXPECT_EQ(HeaderF->lbl3, nullptr);
  // The first Esc is used up by add mode and must not reach the module's rule as well.
  EXPECT_FALSE(log.contains("module esc"));

  EscKeyResponse();  // nothing of ours is on: the module's own Esc
  EXPECT_TRUE(log.contains("module esc"));
}

TEST_F(GridEditModes, TypedValuesPassValidationBeforeTheyAreApplied) {
  struct Case {
    const char* name;
    QString before;
    QString typed;
    bool valid;
    QString cell;
    QStringList calls;
    bool changed;
  } const cases[] = {
      {"same text typed back", "D2", "D2", true, "D2", {}, false},
      {"same text with blanks", "D2", "  D2 ", true, "D2", {}, false},
      {"empty over empty is judged", "", "", true, "", {"validate 1,2 ", "apply 1,2 "}, true},
      {"refused value restored", "D2", "bad", false, "D2", {"validate 1,2 bad"}, false},
      {"accepted and applied", "D2", " New ", true, "New", {"validate 1,2 New", "apply 1,2 New"}, true},
      {"apply refuses", "D2", "refuse", false, "D2", {"validate 1,2 refuse", "apply 1,2 refuse"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show({"D1", c.before, "D3"});
    // Cleared for each case, since a flag left by an earlier accepted edit would hide a missing or
    // a wrong change mark.
    Project->fDataHasChangedTD = false;
    SetAsgEditMode(true);
    asg->FocusCell(1, 2);
    log.clear();
    EXPECT_EQ(asg->CommitEdit(1, 2, c.typed), c.valid);
    EXPECT_EQ(asg->Cells(1, 2), c.cell);
    // The log shows how far the text came: no entry for unchanged text, one for a refused value,
    // two when the apply rule was asked. The logged text is already trimmed.
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(Project->GetDataHasChanged(), c.changed);
    EXPECT_TRUE(AsgEditMode);  // survives every apply
    EXPECT_TRUE(asg->HasOption(goEditing));
    SetAsgEditMode(false);
  }
}

TEST_F(GridEditModes, QuickEditInOneColumnOrInAny) {
  for (bool sameCol : {true, false}) {
    SCOPED_TRACE(sameCol ? "same column" : "any column");
    Show({"D1", "D2", "D3"});
    SetAsgEditMode(true);
    asg->FocusCell(2, 1);
    SetQuickEditCol(2, sameCol);
    // The flag and the editing option part ways during quick edit: the option is off while the
    // flag remembers that edit mode has to return.
    EXPECT_FALSE(asg->HasOption(goEditing));
    EXPECT_TRUE(AsgEditMode);  // kept to come back with
    // The text comes from the cell under the cursor, column 2 of row 1, when quick edit starts.
    EXPECT_EQ(GetAsgQuickEditStr(), "D1 name");
    log.clear();

    AsgCellClick(2, 3);  // the module rule rebuilds the list: quick edit goes on
    EXPECT_EQ(log, QStringList({"validate 2,3 D1 name", "quick 2,3 D1 name"}));
    EXPECT_EQ(AsgQuickEditCol, 2);
    log.clear();

    // Column 4 lies outside the quick edit column. With sameCol the click ends quick edit and
    // applies nothing; otherwise the text is written there too.
    AsgCellClick(4, 2);
    if (sameCol) {
      EXPECT_TRUE(log.isEmpty());
      EXPECT_EQ(AsgQuickEditCol, -1);
      EXPECT_TRUE(GetAsgQuickEditStr().isEmpty());
      EXPECT_TRUE(asg->HasOption(goEditing));  // edit mode is back
      // The cursor is back on the cell where quick edit began, not on the clicked one.
      EXPECT_EQ(asg->Col(), 2);
      EXPECT_EQ(asg->Row(), 1);
    } else {
      EXPECT_EQ(log, QStringList({"validate 4,2 D1 name", "quick 4,2 D1 name"}));
      AsgCellClick(0, 2);  // a fixed column ends it in any case
      EXPECT_EQ(AsgQuickEditCol, -1);
    }
    EXPECT_TRUE(AsgEditMode);
    SetAsgEditMode(false);
  }
}

TEST_F(GridEditModes, QuickEditRefusalIsShownAndNothingApplied) {
  Show({"D1", "D2"});
  asg->FocusCell(1, 1);
  SetQuickEditCol(1, true);
  // Replaces the text taken from the cell, so the click on row 2 offers a value that differs from
  // "D2" and reaches validation.
  SetQuickEditStr("bad value");
  // A leftover message, which must not be what the user gets to see; the text set by the refusing
  // rule has to appear instead.
  asg->SetInvalidEntryText("x");
  GridRules(TD).CellValidate = [this](int, int, QString&) {
    asg->SetInvalidEntryText("Codes are at most 4 characters.");
    return false;
  };
  Responder().Answer(mrOk);
  AsgCellClick(1, 2);
  EXPECT_EQ(Responder().LastText(), "Codes are at most 4 characters.");
  EXPECT_TRUE(log.filter("quick").isEmpty());
}

TEST_F(GridEditModes, ArrowKeysMoveTheCurrentPeriodButNeverToNumberNought) {
  CreateObjectsTD();
  CreateTheNumberObject();
  // A day with four periods, numbered to match the grid's columns 1 to 4.
  DayTDList->AddToList("Monday", "Mon", 1, 4, QString());
  for (int p = 1; p <= 4; ++p)
    PeriodTDList->Add(new TPeriodTD(QString::number(p), p, 100, p - 1, p, 1, false, false, false, false, "", "", "",
                                    QString::number(p)));
  Project->fTaskTD = TPTeachersOnOff;
  asg->SetColCount(5);
  asg->SetRowCount(3);
  // Period 3 is chosen while the cursor stands in column 1, so an unwanted update would show up as
  // a changed number.
  SetTheNumber(3, lnPeriodTD);
  asg->FocusCell(1, 1);
  int key = vkLeft;
  AsgKeyDown(key, 0);
  // Left of column 1 is the fixed column, which would work out as number 0. The current period
  // must stay 3.
  EXPECT_EQ(GetTheNumber(lnPeriodTD), 3);
  key = vkRight;
  AsgKeyDown(key, 0);
  // The cursor moves from column 1 to column 2, and 2 - 1 + 1 = 2 becomes the current period.
  EXPECT_EQ(GetTheNumber(lnPeriodTD), 2);
  asg->FocusCell(3, 1);
  key = vkLeft;
  AsgKeyDown(key, 0);
  EXPECT_EQ(GetTheNumber(lnPeriodTD), 2);
  AsgCellClick(4, 2);
  // A click sets the number the same way: column 4 gives period 4, whatever the row.
  EXPECT_EQ(GetTheNumber(lnPeriodTD), 4);
  FreeObjectsTD();
  FreeTheNumberObject();
}

TEST_F(GridEditModes, DoubleClickPastesWhatWasCopiedInACutAndPasteTask) {
  Project->fTaskTD = TIStudentsToClasses;
  ASSERT_TRUE(Project->FindIfTaskUsesCutAndPaste());
  // Collecting several cells requires an enabled "Cut" button, so the task's buttons are set up
  // before the copy.
  sbDetails({"Cut", "Paste"}, {"Cut", "Paste"}, {"", ""}, {"", ""});
  Show({"D1", "D2", "D3"});
  InitialiseCutAndPaste(true);
  // Column 1, rows 1 to 2, which hold "D1" and "D2".
  asg->SetSelection({1, 1, 1, 2});
  ClipBoardCut(false);
  EXPECT_EQ(*SLSelectedCells(), QStringList({"D1", "D2"}));
  // The heading of the cursor's column is kept along with the texts.
  EXPECT_EQ(SLSelectedTopCell, "Code");
  EXPECT_EQ(QApplication::clipboard()->text(), "D1\r\nD2");

  AsgDblClick(2, 3);
  EXPECT_EQ(log, QStringList{"module paste"});
  // A successful paste uses up what was collected; the second double click below depends on it.
  EXPECT_TRUE(SLSelectedCells()->isEmpty());
  EXPECT_TRUE(SLGridTopRow()->isEmpty());
  EXPECT_TRUE(Project->GetDataHasChanged());

  log.clear();
  AsgDblClick(2, 3);  // nothing left to paste: the module's double click
  EXPECT_EQ(log, QStringList{"display 2,3"});

  // A cut empties the cells it took; a failing module paste says so and rebuilds.
  asg->SetSelection({1, 3, 1, 3});
  ClipBoardCut(true);
  EXPECT_EQ(AsgCutCol, 1);
  EXPECT_TRUE(asg->Cells(1, 3).isEmpty());
  // The text was collected before the grid emptied the cell, so it is still there to be pasted.
  EXPECT_EQ(*SLSelectedCells(), QStringList{"D3"});
  pasteFails = true;
  Responder().Answer(mrOk);
  AsgDblClick(1, 1);
  EXPECT_EQ(Responder().LastText(), "Clipboard paste is not available.");
  // The cut emptied the grid cell but not the record, so the redraw after the failed paste brings
  // the text back.
  EXPECT_EQ(asg->Cells(1, 3), "D3");
}

TEST_F(GridEditModes, PasteIsJudgedAndAppliedLikeTypingOrRefused) {
  Show({"D1", "D2"});
  asg->FocusCell(1, 2);
  struct Case {
    const char* name;
    QString clipboard;
    bool editMode;
    bool cellEditable;
    QStringList calls;
    QString cell;
  } const cases[] = {
      {"accepted", " P1 ", true, true, {"validate 1,2 P1", "apply 1,2 P1"}, "P1"},
      {"refused by validation", "bad", true, true, {"validate 1,2 bad"}, "D2"},
      {"cell may not be edited", "P2", true, false, {}, "D2"},
      {"outside edit mode nothing is applied", "P3", false, true, {"validate 1,2 P3"}, "D2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An accepted paste changes the records, so each case starts again from the same two.
    records = {"D1", "D2"};
    MainListColRow();
    SetAsgEditMode(c.editMode);
    // The rule captures a copy by value, because it stays installed after this round of the loop
    // is over.
    const bool editable = c.cellEditable;
    GridRules(TD).CanEdit = [editable](TAdvStringGrid*, int, int) { return editable; };
    QApplication::clipboard()->setText(c.clipboard);
    log.clear();
    // The paste is started by the key combination Ctrl+V, so the key handling is covered as well.
    // For "P3" validation is asked, but without edit mode nothing is applied.
    int key = 'V';
    AsgKeyUp(key, ssCtrl);
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(asg->Cells(1, 2), c.cell);
    SetAsgEditMode(false);
  }
}

TEST_F(GridEditModes, DeleteRecordDeletesTheRecordTheRowShows) {
  CreateObjectsTD();
  Project->fTaskTD = TIYearLevelCodes;
  // DeleteRecord takes its list from the current task, so the task must lead to the list filled
  // below.
  ASSERT_EQ(BaseListTask(), YearLevelTDList);
  struct Case {
    const char* name;
    bool numbers;  // column 0 holds the order numbers
    bool objects;  // the rows carry their records
  } const cases[] = {
      {"by the number in column 0", true, false},
      {"by the row's record with the number column empty", false, true},
      {"by the row's record over a wrong number", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* code : {"7", "8", "9", "10"})
      YearLevelTDList->Add(new TYearLevelTD("Year " + QString(code), code, "", YearLevelTDList->Count() + 1));
    // Year 8 stays in the list but is not shown. Row 2 therefore shows year 9, whose order number
    // is 3, and a mix-up of row and number would delete the wrong record.
    for (TBaseName* level : *YearLevelTDList) level->fIncluded = level->GetCode() != "8";
    ListRoutinesForTests.TheListAsg = [&c](TAdvStringGrid* grid) {
      grid->SetColCount(2);
      grid->SetRowCount(4);
      int row = 0;
      for (TBaseName* level : *YearLevelTDList) {
        if (!level->fIncluded) continue;
        ++row;
        const int number = YearLevelTDList->OrderNoObject(level);
        // With both sources present the number is deliberately one too high: row 2 says 4, which
        // is year 10, while its object is year 9. The object has to win.
        grid->SetCells(0, row, c.numbers ? QString::number(c.objects ? number + 1 : number) : QString());
        grid->SetCells(1, row, level->GetCode());
        if (c.objects) grid->SetObjects(0, row, level);
      }
      // Four rows were reserved; the count is cut to the heading plus the rows written, here 3 + 1
      // before the deletion.
      grid->SetRowCount(row + 1);
    };
    MainList();
    SetAsgEditMode(true);
    asg->FocusCell(1, 2);  // year 9, third in the list
    ASSERT_EQ(asg->Cells(1, 2), "9");

    Responder().Answer(mrNo);
    // Answering no must leave the four records untouched. The question names order number 3, not
    // grid row 2.
    DeleteRecord(true);
    EXPECT_EQ(Responder().LastText(), "Delete " + ListTypeStrFromTask() + " No 3?");
    EXPECT_EQ(YearLevelTDList->Count(), 4);

    Responder().Answer(mrYes);
    DeleteRecord(true);
    QStringList codes;
    for (TBaseName* level : *YearLevelTDList) codes << level->GetCode();
    // Year 9 is gone and the hidden year 8 is still in the list. The grid shows the heading and
    // two rows.
    EXPECT_EQ(codes, QStringList({"7", "8", "10"}));
    EXPECT_EQ(asg->RowCount(), 3);
    // Edit mode was switched off for the deletion and returns, because records remain.
    EXPECT_TRUE(AsgEditMode);
    SetAsgEditMode(false);
    while (!YearLevelTDList->IsEmpty()) YearLevelTDList->DeleteAndFree(YearLevelTDList->LastItem());
  }
  FreeObjectsTD();
}

}  // namespace

namespace {

// Counts how often the grid asks for its inplace editor to be hidden, which cell text and mode
// flags do not reveal.
struct HideCounter : TGridListener {
  int hides = 0;
  void GridEditorHideRequested() override { ++hides; }
};

TEST_F(GridEditModes, ClicksAndDoubleClicksByTaskAndMode) {
  struct Case {
    const char* name;
    TTaskTD task;
    bool addMode;
    bool dblClick;
    bool editModeAfter;
    bool addModeAfter;
    QStringList calls;
  } const cases[] = {
      {"double click opens the task's own display", TIDayNames, false, true, false, false, {"display 2,2"}},
      {"double click edits the teacher names in place", TITeacherNames, false, true, true, false, {}},
      {"click on another row ends add mode", TIDayNames, true, false, true, false, {}},
      {"click on the new row keeps add mode", TIDayNames, true, false, false, true, {}},
      {"clicks in the parameters are left alone", TIParametersGeneral, true, false, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project->fTaskTD = c.task;
    Show({"D1", "D2", "D3"});
    if (c.addMode) SetAsgAddMode(true);
    log.clear();
    // When add mode should survive, the click goes to the new row itself, row 4 here. Otherwise
    // row 2 is used, which in add mode is a different row and ends it.
    const int row = c.addMode && c.addModeAfter ? AsgEditRow : 2;
    if (c.dblClick) AsgDblClick(2, row);
    else AsgCellClick(2, row);
    EXPECT_EQ(log, c.calls);
    EXPECT_EQ(AsgEditMode, c.editModeAfter);
    EXPECT_EQ(AsgAddMode, c.addModeAfter);
    // Clears the flags without applying settings or redrawing. The label is deleted by hand below,
    // because a case that keeps add mode leaves it showing.
    CancelModes();
    FreeSbLists();
    delete HeaderF->lbl3;
    HeaderF->lbl3 = nullptr;
  }
}

TEST_F(GridEditModes, ARefusedApplyKeepsTheEditorOpenOnlyWhereTheTaskEditsOnIt) {
  HideCounter counter;
  asg->AddListener(&counter);
  // Refuses everything after validation has passed, so the hide requests counted come from the
  // refusal in EditApply.
  GridRules(TD).EditApply = [](int, int, QString&) { return false; };
  for (TTaskTD task : {TIDayNames, TIClassInformation}) {
    SCOPED_TRACE(int(task));
    Project->fTaskTD = task;
    Show({"D1", "D2"});
    SetAsgEditMode(true);
    counter.hides = 0;
    EXPECT_FALSE(asg->CommitEdit(1, 1, "new"));
    // The day names close the editor once. The class information keeps it open, so no request may
    // arrive, though the old text returns to the cell in both.
    EXPECT_EQ(counter.hides, task == TIClassInformation ? 0 : 1);
    EXPECT_EQ(asg->Cells(1, 1), "D1");
    SetAsgEditMode(false);
  }
  // The counter lives on the stack and must leave the grid's listeners before the test returns.
  asg->RemoveListener(&counter);
}

TEST_F(GridEditModes, FacultyLoadsReadNilAsNothing) {
  Project->fTaskTD = TIFacultyNames;
  Show({"F1"});
  // Column 7 is where "Nil" is read as a number, so the grid needs eight columns, 0 to 7.
  asg->SetColCount(8);
  asg->SetCells(7, 1, "1.00");
  SetAsgEditMode(true);
  QString value = "Nil";
  EXPECT_TRUE(CellValidateProcess(7, 1, value));
  // The replacement happens before validation, so the rule sees "0.00" and never "Nil". Just the
  // first entry is compared, as the apply call follows it.
  EXPECT_EQ(log.value(0), "validate 7,1 0.00");
  EXPECT_EQ(AsgOriginalCellValue, "1.00");
}

}  // namespace
