/*
 * Checks how grid questions (colour, font, editability, keys, clipboard, drag, editor type) travel
 * from the entry points to the rules of the current module, and what the entry points answer
 * themselves when no rule is asked. A test picks a module and task on Project, sizes the current
 * grid with Fill, puts small lambdas in the rule slots and then calls an entry point or the grid
 * itself. Results are read from return values, from cells and from a log of the rules that were
 * called. Edit and quick-edit state is global and shared by both grids, so tests and table loops
 * set it afresh before a call, and several put it back afterwards.
 */
#include "ui/grid/a_string_grid_form_unit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <vector>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_find_dialog.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/task_change.h"
#include "timetable/model/model_fixture_test.h"
#include "testing/scripted_responder.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Fixture with live grid forms and a current timetable task. The default is module TD with
// TIDayNames, a plain task without sorting or cut and paste, so a test names another task only
// when it needs a special one.
class GridForm : public TModelTest {
protected:
  // The base set-up runs first because the lines after it write to Project. The forms are members,
  // so they already exist when GetAsg is called; without its form it would return null.
  void SetUp() override {
    TModelTest::SetUp();
    Project->fModule = TD;
    Project->fTaskTD = TIDayNames;
    asg = GetAsg();
  }
  void TearDown() override {
    // A ChainLog leaves a callback here that holds the address of a log local to the test body.
    // Clearing it keeps later code from calling into a log that is gone.
    DisplayTD = {};
    TModelTest::TearDown();
  }
  // rows x cols, one fixed row and column, every cell "c,r".
  void Fill(int cols, int rows) {
    // Sizes come before the fixed counts and texts, so the indexes used below exist. Only sizes
    // and texts are set here: a colour, style or comment given to a cell is not taken back by this
    // helper.
    asg->SetColCount(cols);
    asg->SetRowCount(rows);
    // A single column or row gets no fixed part, which leaves at least one ordinary cell. Fill(4,
    // 1) therefore has one fixed column and no heading row.
    asg->SetFixedCols(cols > 1 ? 1 : 0);
    asg->SetFixedRows(rows > 1 ? 1 : 0);
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) asg->SetCells(c, r, QString("%1,%2").arg(c).arg(r));
  }
  // Holds the forms for the length of one test; asg below points into them and owns nothing.
  TGridFormsForTests fForms;
  TAdvStringGrid* asg = nullptr;
};

// Everything a previous task could leave behind is set to a non-default value first, so each check
// afterwards proves a reset and not a value that was there from the start.
TEST_F(GridForm, InitialiseGridClearsTheLastTasksStateAndSetsTheTasksOwn) {
  Project->fTaskTD = TIStudentsToClasses;  // cut and paste, sorted
  ASSERT_TRUE(Project->FindIfTaskUsesCutAndPaste());
  Fill(4, 5);
  asg->AddComment(1, 1, "note");
  asg->HideColumn(2);
  asg->SetMultiLineCells(true);
  asg->SetColor(clRed);
  asg->SetFixedColor(clBlue);
  asg->SetFloatingFooterVisible(true);
  asg->SortSettings.Column = 2;
  AsgQuickEditCol = 3;
  AsgQuickEditGrid = true;
  AsgQuickEditStr = "x";
  AvoidBrushColourActive = true;
  AsgEditMode = AsgAddMode = true;
  SLSelectedCells()->append("kept");
  asgF->SearchFooter.Visible = true;
  asgF->SearchFooter.Text = "abc";

  // The grid shrinks to a single empty cell here, so a caller has to size and fill it after this
  // call, not before.
  InitialiseGrid();

  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->ColCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), "");
  EXPECT_FALSE(asg->HasComment(1, 1));
  EXPECT_EQ(asg->NumHiddenColumns(), 0);
  EXPECT_FALSE(asg->MultiLineCells());
  EXPECT_EQ(asg->Color(), clWindow);
  EXPECT_EQ(asg->FixedColor(), clBtnFace);
  EXPECT_FALSE(asg->FloatingFooterVisible());
  EXPECT_EQ(asg->DefaultRowHeight(), 19);
  EXPECT_EQ(AsgQuickEditCol, -1);
  EXPECT_FALSE(AsgQuickEditGrid);
  EXPECT_TRUE(AsgQuickEditStr.isEmpty());
  EXPECT_FALSE(AvoidBrushColourActive);
  EXPECT_FALSE(AsgEditMode);
  EXPECT_FALSE(AsgAddMode);
  EXPECT_TRUE(SLSelectedCells()->isEmpty());
  EXPECT_FALSE(asgF->SearchFooter.Visible);
  EXPECT_TRUE(asgF->SearchFooter.Text.isEmpty());
  // These last checks are not resets but settings derived from the task: this one sorts and uses
  // cut and paste, so sorting, range selection, dragging and clipboard shortcuts are all on.
  EXPECT_TRUE(asg->SortSettings.Show);
  EXPECT_TRUE(asg->SortSettings.UndoSort);
  EXPECT_EQ(asg->SortSettings.Column, -1);
  EXPECT_TRUE(asg->HasOption(goRangeSelect));
  EXPECT_TRUE(asg->OleDragSource());
  EXPECT_TRUE(asg->AllowClipboardShortCuts());

  // A second run with a plain task shows that the settings are taken away again. The options are
  // compared as a whole set, so a goRangeSelect left over from the first task would fail.
  Project->fTaskTD = TIDayNames;
  InitialiseGrid();
  EXPECT_EQ(asg->Options(), TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                                         goDrawFocusSelected | goColSizing | goTabs));
  EXPECT_FALSE(asg->OleDragSource());
  EXPECT_FALSE(asg->AllowClipboardShortCuts());
  EXPECT_FALSE(asg->SortSettings.Show);
}

// For a memo task the grid is only hidden. The row count stays 3 where the ordinary path would
// have cut it to 1.
TEST_F(GridForm, InitialiseGridHidesTheGridOfAMemoTaskAndLeavesItsCells) {
  Fill(3, 3);
  Project->fTaskTD = TINotesForm;
  InitialiseGrid();
  EXPECT_FALSE(asg->Visible());
  EXPECT_EQ(asg->RowCount(), 3);
}

// The colour is decided by the first step that applies. A one-row grid or AvoidBrushColourActive
// returns the given colour, the latter even over a cell's own red; quick edit, the sort corner and
// an explicit cell colour each come before the module's rule. The constants all differ, so the
// result shows which step answered.
TEST_F(GridForm, ColourOrderFirstStepThatAppliesDecides) {
  constexpr TColor given = 0x123456, ruleColour = 0x00AA00, quick = 15780518, sortCorner = 12632256;
  struct Case {
    const char* name;
    TTaskTD task;
    int rows;
    int quickCol;
    bool quickGrid;
    bool avoid;
    TColor own;
    int col, row;
    TColor expected;
  };
  const Case cases[] = {
      {"module rule for a plain cell", TIDayNames, 4, -1, false, false, clDefault, 2, 2, ruleColour},
      {"one-row grid keeps the given colour", TIDayNames, 1, -1, false, false, clDefault, 0, 0, given},
      {"colour rules held off", TIDayNames, 4, -1, false, true, clRed, 2, 2, given},
      {"quick-edit column", TIDayNames, 4, 2, false, false, clDefault, 2, 2, quick},
      {"quick-edit heading keeps its colour", TIDayNames, 4, 2, false, false, clDefault, 2, 0, given},
      {"quick edit over the whole grid", TIDayNames, 4, -1, true, false, clDefault, 1, 3, quick},
      {"task colours its own quick edit", TPAllocateYardDuties, 4, 2, false, false, clDefault, 2, 2, ruleColour},
      {"sort corner with three rows", TIStudentsToClasses, 3, -1, false, false, clDefault, 0, 0, sortCorner},
      {"no sort corner with two rows", TIStudentsToClasses, 2, -1, false, false, clDefault, 0, 0, ruleColour},
      {"no sort corner in a task without sorting", TIDayNames, 4, -1, false, false, clDefault, 0, 0, ruleColour},
      {"explicit red wins over the rule", TIDayNames, 4, -1, false, false, clRed, 2, 2, clRed},
      {"white is not explicit", TIDayNames, 4, -1, false, false, clWhite, 2, 2, ruleColour},
      {"black is not explicit", TIDayNames, 4, -1, false, false, clBlack, 2, 2, ruleColour},
  };
  // Keeps the colour the rule was handed, which can differ from the one passed to BrushColor.
  TColor seenByRule = 0;
  GridRules(TD).BrushColor = [&](TAdvStringGrid*, int, int, const QString&, TColor colour) {
    seenByRule = colour;
    return ruleColour;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project->fTaskTD = c.task;
    Fill(4, c.rows);
    AsgQuickEditCol = c.quickCol;
    AsgQuickEditGrid = c.quickGrid;
    AvoidBrushColourActive = c.avoid;
    // The colour goes on after Fill, when the cell exists, and is set back to clDefault after the
    // check. Fill would not remove it, and a later case on the same cell would then find an
    // explicit colour.
    asg->SetColors(c.col, c.row, c.own);
    EXPECT_EQ(BrushColor(asg, c.col, c.row, given), c.expected);
    asg->SetColors(c.col, c.row, clDefault);
  }
  // Quick edit and the hold-off are cleared because either would answer before the rule and leave
  // seenByRule at an old value.
  AsgQuickEditCol = -1;
  AsgQuickEditGrid = false;
  AvoidBrushColourActive = false;
  Project->fTaskTD = TIDayNames;
  Fill(4, 4);
  asg->SetFixedColor(clBtnFace);
  // Column 0 is fixed, so the rule receives the grid's fixed colour in place of the given
  // 0x123456.
  BrushColor(asg, 0, 2, given);
  EXPECT_EQ(seenByRule, clBtnFace);  // fixed cells reach the rule in the fixed colour
}

// Both modules get a counting rule, so a question sent to the wrong one shows up in soCalls. The
// comma expressions count the call and then answer true.
TEST_F(GridForm, EntryPointsPassToTheCurrentModulesRuleOnly) {
  Fill(4, 4);
  int tdCalls = 0, soCalls = 0;
  GridRules(TD).CanEditTask = [&] { return ++tdCalls, true; };
  GridRules(SO).CanEditTask = [&] { return ++soCalls, true; };
  // Accepts column 2 alone. Cell 3,2 is then refused by the rule, while 3,0 is accepted only
  // because a heading row is answered before the rule is reached.
  GridRules(TD).CanEdit = [](TAdvStringGrid*, int col, int) { return col == 2; };
  EXPECT_TRUE(CanEdit(asg, 2, 2));
  EXPECT_FALSE(CanEdit(asg, 3, 2));
  EXPECT_TRUE(CanEdit(asg, 3, 0));  // heading rows answer without the rule
  EXPECT_EQ(soCalls, 0);
  // The test has called CanEdit and not CanEditTask, so a count above zero means that CanEdit puts
  // the task's question to the module as well.
  EXPECT_GT(tdCalls, 0);

  Fill(1, 1);
  EXPECT_FALSE(CanEdit(asg, 0, 0));  // a one-row grid is never edited
  EXPECT_FALSE(FontBold(asg, 0, 0));
  EXPECT_FALSE(DrawRow(asg, 0, 0));
  EXPECT_TRUE(CheckOnClose());

  // The viewer's rules are empty, so what follows are the entry points' own answers: no editing,
  // no lines, the given brush, and clWindowText for the font although red was passed in.
  Project->fModule = QV;
  Fill(4, 4);
  EXPECT_FALSE(CanEditTask());
  EXPECT_EQ(FontColor(asg, 2, 2, "text", clWindow, clRed), clWindowText);
  EXPECT_EQ(BrushColor(asg, 2, 2, 0x123456), TColor(0x123456));
  EXPECT_FALSE(DrawCol(asg, 2, 2));
  // Asking about a drop has a side effect: the start column, 2, is kept in AsgCutCol. The answer
  // itself is true without a rule.
  EXPECT_TRUE(AllowDrop(2, 3, 1));
  EXPECT_EQ(AsgCutCol, 2);
}

TEST_F(GridForm, RulesOfLaterWorkAreListedAsPending) {
  const QStringList before = PendingGridRules();
  EXPECT_TRUE(before.contains("BrushColorTD"));
  EXPECT_TRUE(before.contains("DrawRowSO"));
  EXPECT_FALSE(before.contains("BrushColorQV"));  // the viewer's empty rules are written
  // Filling one slot takes exactly one name off the list. The list is thus worked out from the
  // slots as they stand at the call, not stored once.
  GridRules(TD).BrushColor = [](TAdvStringGrid*, int, int, const QString&, TColor c) { return c; };
  const QStringList after = PendingGridRules();
  EXPECT_FALSE(after.contains("BrushColorTD"));
  EXPECT_EQ(after.size(), before.size() - 1);
}

// Column sizing asks a cell's font alone when the task's colour rules only answer colours, and the whole
// look (a rule may fill a legend) otherwise; then a weight rule that answers runs of rows is asked once a
// run. The widths are the same either way.
TEST_F(GridForm, SizingLeavesOutColourRulesThatOnlyColour) {
  // Three columns by four rows make 12 cells, which is where the counts of 12 in the table come
  // from: one question per cell.
  Fill(3, 4);
  asg->SetCells(2, 2, "a longer text in bold");
  int brushAsked = 0, boldAsked = 0;
  GridRules(TD).BrushColor = [&](TAdvStringGrid*, int, int, const QString&, TColor colour) {
    ++brushAsked;
    return colour;
  };
  GridRules(TD).FontBold = [&](TAdvStringGrid*, int col, int row) { return ++boldAsked, col == 2 && row == 2; };
  // Must agree with FontBold above, or the widths would differ. In column 2 the runs end at rows
  // 1, 2 and 3, so only row 2 is bold; in the other columns one run reaches the last row, 3.
  const auto runs = [](TAdvStringGrid*, int col, int row, bool& bold) {
    bold = col == 2 && row == 2;
    return col == 2 && row < 2 ? 1 : col == 2 && row == 2 ? 2 : 3;
  };
  struct TCase {
    const char* name;
    std::function<bool()> coloursOnly;
    std::function<int(TAdvStringGrid*, int, int, bool&)> runs;
    int brushAsked;
    int boldAsked;
  };
  // An unset ColoursOnly counts the same as one that answers false. With colours only, the brush
  // rule drops out (0 calls), and with runs the cell-by-cell weight rule is not asked either.
  const TCase cases[] = {{"no rule", nullptr, nullptr, 12, 12},
                         {"not only colours", [] { return false; }, nullptr, 12, 12},
                         {"only colours", [] { return true; }, nullptr, 0, 12},
                         {"only colours, the weight by runs", [] { return true; }, runs, 0, 0}};
  std::vector<int> widths;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridRules(TD).ColoursOnly = c.coloursOnly;
    GridRules(TD).FontBoldRun = c.runs;
    brushAsked = boldAsked = 0;
    asg->AutoSizeColumns();
    EXPECT_EQ(brushAsked, c.brushAsked);
    EXPECT_EQ(boldAsked, c.boldAsked);
    // The first case has no shortcut, so its widths become the measure for the other three.
    if (widths.empty()) widths = {asg->ColWidths(0), asg->ColWidths(1), asg->ColWidths(2)};
    EXPECT_EQ(std::vector<int>({asg->ColWidths(0), asg->ColWidths(1), asg->ColWidths(2)}), widths);
  }
  // Equal widths alone would also result if bold were ignored throughout. Turning bold off has to
  // narrow column 2, which shows that the weight does enter the measuring.
  GridRules(TD).FontBold = [](TAdvStringGrid*, int, int) { return false; };
  GridRules(TD).FontBoldRun = nullptr;
  asg->AutoSizeColumns();
  EXPECT_LT(asg->ColWidths(2), widths[2]);  // the bold text was measured bold
}

TEST_F(GridForm, FontRulesAndLinesHonourTheCellsOwnLook) {
  Fill(4, 4);
  GridRules(TD).FontColor = [](TAdvStringGrid*, int, int, const QString&, TColor, TColor) { return clGreen; };
  GridRules(TD).FontBold = [](TAdvStringGrid*, int, int) { return false; };
  EXPECT_EQ(FontColor(asg, 2, 2, "x", clWindow, clBlack), clGreen);
  // Empty text keeps the font colour passed in; the rule's green is not used.
  EXPECT_EQ(FontColor(asg, 2, 2, "", clWindow, clBlack), clBlack);
  // A font colour set on the cell itself wins over the module's rule.
  asg->SetFontColors(2, 2, clRed);
  EXPECT_EQ(FontColor(asg, 2, 2, "x", clWindow, clBlack), clRed);
  EXPECT_FALSE(FontBold(asg, 2, 2));
  // Any style of the cell's own answers, not just bold: italic alone turns the result to true
  // although the rule says false.
  asg->SetFontStyles(2, 2, fsItalic);
  EXPECT_TRUE(FontBold(asg, 2, 2));
  // On a black brush the font becomes white whatever was passed in; on white the given red stays.
  EXPECT_EQ(FontColorSupplist(clBlack, clRed), clWhite);
  EXPECT_EQ(FontColorSupplist(clWhite, clRed), clRed);

  // The rule only says whether column 1 has a line; the width depends on the row, 4 in the heading
  // and 3 in the body. Column 2, where the rule says no, gets width 0.
  GridRules(TD).DrawCol = [](TAdvStringGrid*, int col) { return col == 1; };
  const TCellAppearance heading = asg->CellAppearance(1, 0);
  const TCellAppearance body = asg->CellAppearance(1, 2);
  EXPECT_EQ(heading.Rules.RightWidth, 4);
  EXPECT_EQ(body.Rules.RightWidth, 3);
  EXPECT_EQ(asg->CellAppearance(2, 2).Rules.RightWidth, 0);
}

// A row is compared with the one below it, so the answer belongs to the last row of a group: row 2
// is true because row 3 differs. An empty cell below starts no group (row 3), but an empty cell
// followed by text ends one (row 4).
TEST_F(GridForm, IfRowNewGroupTable) {
  Fill(2, 6);
  const QString texts[] = {"head", "a", "a", "b", "", "c"};
  for (int r = 0; r < 6; ++r) asg->SetCells(1, r, texts[r]);
  // row 0 never; a -> a no; a -> b yes; b -> "" no; "" -> c yes; last row never
  const bool expected[] = {false, false, true, false, true, false};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(IfRowNewGroup(asg, 1, r), expected[r]) << "row " << r;
}

// Where the keys, clicks and clipboard of the grid form end: the module's rules, the display's click
// and the current item numbers.
struct ChainLog {
  // In order of arrival, so comparing the list checks the sequence of the calls as well as which
  // were made.
  QStringList calls;
  // The lambdas hold this object's address, so the log has to outlive every call made through
  // these slots. CellValidate accepts what it is given and EditApply refuses, which lets a test
  // see both steps while the cell keeps its old text.
  void Wire() {
    GridRules(TD).SetTheNumber = [this] { calls << "number"; };
    DisplayTD.AsgClickDisplay = [this](int c, int r) { calls << QString("click %1,%2").arg(c).arg(r); };
    GridRules(TD).CellValidate = [this](int, int, QString& value) { return calls << "valid " + value, true; };
    GridRules(TD).EditApply = [this](int c, int r, QString& value) {
      return calls << QString("apply %1,%2 %3").arg(c).arg(r).arg(value), false;  // refused: the cell is put back
    };
    GridRules(TD).QuickEditApply = [this](int c, int r, const QString&) {
      calls << QString("quick %1,%2").arg(c).arg(r);
    };
    GridRules(TD).EscResponse = [this] { calls << "esc"; };
    GridRules(TD).ClipBoardPaste = [this] { calls << "paste"; };
    ListRoutinesForTests.TheSuppList = [this](TAdvStringGrid*) { calls << "supp"; };
  }
};

// Each case starts from cell 2,2 with day and period both 2. The expected list mixes calls logged
// by the rules with entries the loop adds for state that changed, so one comparison covers both.
TEST_F(GridForm, KeyTable) {
  struct Case {
    const char* name;
    int key;
    bool addMode;
    int quickCol;
    bool quickGrid;
    QStringList expected;
    TTaskTD task = TIDayNames;
  };
  // Quick edit validates its value first and applies it only afterwards, at the current cell.
  const QStringList quick = {"valid x", "quick 2,2"};
  const Case cases[] = {
      {"tab clicks the cell", vkTab, false, -1, false, {"number", "click 2,2"}},
      {"tab in quick edit does nothing", vkTab, false, 2, false, {}},
      {"enter applies quick edit", vkReturn, false, 2, false, quick},
      {"enter without quick edit", vkReturn, false, -1, false, {}},
      {"enter in add mode", vkReturn, true, 2, false, {}},
      {"esc", vkEscape, false, -1, false, {"esc"}},
      {"down ends add mode", vkDown, true, -1, false, {"add mode ended"}},
      {"down in quick edit applies", vkDown, false, 2, false, quick},
      {"down follows the next row's number", vkDown, false, -1, false, {"day 3"}},
      {"up follows the row above", vkUp, false, -1, false, {"day 1"}},
      {"left in column quick edit does nothing", vkLeft, false, 2, false, {}},
      {"left in grid quick edit applies", vkLeft, false, -1, true, quick},
      {"right follows the next column", vkRight, false, -1, false, {"period 3"}, TPTeacherAllocations},
  };
  MakeCycle(4, 1);
  ChainLog log;
  log.Wire();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project->fTaskTD = c.task;
    Fill(4, 5);
    // Column 0 numbers the rows, so down from row 2 leads to day 3 and up leads to day 1.
    for (int r = 1; r < 5; ++r) asg->SetCells(0, r, QString::number(r));
    asg->FocusCell(2, 2);
    AsgAddMode = c.addMode;
    // Outside add mode the row is -1, the value that stands for a grid that is not editable.
    AsgEditRow = c.addMode ? 2 : -1;
    AsgQuickEditCol = c.quickCol;
    AsgQuickEditGrid = c.quickGrid;
    AsgQuickEditStr = "x";
    // Both numbers start at 2, so any other value after the key was put there by the key.
    SetTheNumber(2, lnDayTD);
    SetTheNumber(2, lnPeriodTD);
    // Drops whatever the preparation may have logged, so that only the key's own calls are
    // compared.
    log.calls.clear();
    // AsgKeyDown takes the key by reference and may change it, so it gets a copy and the table
    // stays as it is.
    int key = c.key;
    AsgKeyDown(key, 0);
    // These changes call no logged rule; they are written into the log by hand to be compared with
    // the rest.
    if (c.addMode && !AsgAddMode) log.calls << "add mode ended";
    if (GetTheNumber(lnDayTD) != 2) log.calls << QString("day %1").arg(GetTheNumber(lnDayTD));
    if (GetTheNumber(lnPeriodTD) != 2) log.calls << QString("period %1").arg(GetTheNumber(lnPeriodTD));
    EXPECT_EQ(log.calls, c.expected);
    AsgEditMode = false;
  }
}

TEST_F(GridForm, UpOnTheFirstRowAndKeysOnASingleColumnDoNothing) {
  ChainLog log;
  log.Wire();
  int deletes = 0, inserts = 0, others = 0;
  GridRules(TD).DeleteKey = [&] { ++deletes; };
  GridRules(TD).OnKeyDown = [&](int&, TShiftState) { ++others; };
  GridRules(SO).InsertKey = [&] { ++inserts; };
  Fill(4, 4);
  // Row 1 is the first row under the heading, so up has no data row to go to and no number is set
  // or cell clicked.
  asg->FocusCell(2, 1);
  int key = vkUp;
  AsgKeyDown(key, 0);
  EXPECT_TRUE(log.calls.isEmpty());

  // With a single column the keys stop before the module's rules. The same Delete and F2 are sent
  // again below with three columns, where the rules do answer.
  Fill(1, 4);
  for (int k : {int(vkDelete), int(vkF2)}) AsgKeyDown(k, 0);
  EXPECT_EQ(deletes + others, 0);
  Fill(3, 4);
  for (int k : {int(vkDelete), int(vkF2), int(vkInsert)}) AsgKeyDown(k, 0);
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(others, 1);
  EXPECT_EQ(inserts, 0);  // only the options module has an insert rule
}

TEST_F(GridForm, KeyUpRebuildsTheSupplementaryListUnlessTheTaskKeepsIt) {
  ChainLog log;
  log.Wire();
  TRegCore settings;
  // The supplementary list is rebuilt only while it is shown, so the setting has to be on for the
  // first check to mean anything.
  settings.fSuppListShow = true;
  RegCore = &settings;
  Fill(4, 4);
  int key = vkDown;
  AsgKeyUp(key, 0);
  EXPECT_EQ(log.calls, QStringList{"supp"});
  log.calls.clear();
  // Same key and settings, another task: this one keeps its list, so nothing is rebuilt.
  Project->fTaskTD = TRIndividualTeacherTimetables;
  AsgKeyUp(key, 0);
  EXPECT_TRUE(log.calls.isEmpty());
  // A rule that answers true has dealt with the arrow key itself, and the rebuild is left out.
  GridRules(TD).ArrowKeyResponse = [] { return true; };
  Project->fTaskTD = TIClassInformation;
  key = vkLeft;
  AsgKeyUp(key, 0);
  EXPECT_TRUE(log.calls.isEmpty());
  // The settings object is local to this test, so the global pointer is cleared before it goes out
  // of scope; TearDown runs after that.
  RegCore = nullptr;
}

TEST_F(GridForm, CtrlVPastesOnlyThroughTheValidatingPathAndOnlyWhereAllowed) {
  ChainLog log;
  log.Wire();
  Fill(4, 4);
  asg->FocusCell(2, 2);
  QApplication::clipboard()->setText("unchecked");
  int key = 'V';

  AsgKeyUp(key, ssCtrl);  // read-only task: nothing
  EXPECT_TRUE(log.calls.isEmpty());
  EXPECT_EQ(asg->Cells(2, 2), "2,2");

  // Three things open the way for a paste: the task can be edited, the cell can be edited and edit
  // mode is on. The first key press above had none of them.
  GridRules(TD).CanEditTask = [] { return true; };
  GridRules(TD).CanEdit = [](TAdvStringGrid*, int, int) { return true; };
  AsgEditMode = true;
  AsgKeyUp(key, ssCtrl);
  // The pasted text is judged before it is applied. The log's EditApply then refuses it, which is
  // why the cell still reads 2,2 below.
  const QStringList validatedAndApplied = {"valid unchecked", "apply 2,2 unchecked"};
  EXPECT_EQ(log.calls, validatedAndApplied);
  EXPECT_EQ(asg->Cells(2, 2), "2,2");  // the key writes nothing itself

  // The grid's own paste is turned into the same path.
  log.calls.clear();
  asg->SetAllowClipboardAlways(true);
  // Together with the line above, this lets the grid's own paste start at all; otherwise an
  // unchanged cell would prove nothing about the paste event.
  asg->AddOption(goEditing);
  asg->PasteSelectionFromClipboard();
  EXPECT_EQ(asg->Cells(2, 2), "2,2");
  EXPECT_EQ(log.calls, validatedAndApplied);
}

// The grid's cut event refuses the grid's own emptying of cells. What happens next depends on the
// task: without cut and paste nothing at all, not even a change of the clipboard.
TEST_F(GridForm, TheGridsOwnCutLeavesTheCellsToTheEditChain) {
  ChainLog log;
  log.Wire();
  Fill(4, 4);
  asg->SetAllowClipboardAlways(true);
  asg->FocusCell(2, 2);
  QApplication::clipboard()->setText("before");
  // No column has this number, so a later 2 can only come from the cut.
  AsgCutCol = -1;
  asg->CutSelectionToClipboard();  // a task without cut and paste
  EXPECT_EQ(asg->Cells(2, 2), "2,2");
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  EXPECT_EQ(AsgCutCol, -1);
  Project->fTaskTD = TIStudentsToClasses;
  asg->CutSelectionToClipboard();
  // The edit chain's cut ran: it keeps the column the names came from and cuts them itself.
  EXPECT_EQ(AsgCutCol, 2);
  EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "2,2");
}

TEST_F(GridForm, PopupMenuFollowsTheTaskAndTheCell) {
  Fill(4, 4);
  asg->FocusCell(2, 2);
  // The items are brought up to date by this call, so it is repeated after every change of task,
  // cell list or module.
  asgF->PreparePopupMenu();
  EXPECT_FALSE(asgF->Copy1->isEnabled());  // read-only task
  EXPECT_FALSE(asgF->Paste1->isEnabled());
  EXPECT_FALSE(asgF->Cut1->isEnabled());

  Project->fTaskTD = TIStudentsToClasses;
  asgF->PreparePopupMenu();
  EXPECT_TRUE(asgF->Cut1->isEnabled());
  // The task allows pasting, but no names have been copied or cut yet. One entry in
  // SLSelectedCells is enough to enable the item.
  EXPECT_FALSE(asgF->Paste1->isEnabled());
  SLSelectedCells()->append("Smith");
  asgF->PreparePopupMenu();
  EXPECT_TRUE(asgF->Paste1->isEnabled());

  // In the viewer the sorting and clipboard items are hidden, not just disabled, while searching
  // stays available.
  Project->fModule = QV;
  asgF->PreparePopupMenu();
  for (QAction* item : {asgF->pmSortStudents, asgF->pmSortTeachers, asgF->Copy1, asgF->Cut1, asgF->Paste1})
    EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
  EXPECT_TRUE(asgF->pmFind->isVisible());
  EXPECT_EQ(asgF->Cut1->text(), "Cut ");
}

TEST_F(GridForm, DragOfASelectionOverSeveralColumnsIsRefused) {
  ChainLog log;
  log.Wire();
  Project->fTaskTD = TIStudentsToClasses;
  // Has to come before Fill, since it cuts the grid down to one cell. It also makes the grid a
  // drag source for this cut-and-paste task.
  InitialiseGrid();
  Fill(4, 5);
  QApplication::clipboard()->setText("before");
  // Columns 1 to 2, rows 1 to 2. Names may be dragged from one column only, so a message appears,
  // the drag is refused and the clipboard keeps its text.
  asg->SetSelection({1, 1, 2, 2});
  Responder().Answer(mrOk);
  EXPECT_FALSE(asg->BeginDrag(1, 1));
  EXPECT_EQ(Responder().LastText(), "Block names in one column only to drag and drop.");
  EXPECT_EQ(QApplication::clipboard()->text(), "before");

  asg->SetSelection({1, 1, 1, 3});
  EXPECT_TRUE(asg->BeginDrag(1, 1));
  // Carriage returns and the empty piece after a closing line break are removed, so only the three
  // names count.
  const QStringList copied = QApplication::clipboard()->text().remove('\r').split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(copied, QStringList({"1,1", "1,2", "1,3"}));
  EXPECT_EQ(asg->Cells(1, 2), "1,2");  // copied, not cut
  EXPECT_EQ(ColStartDrag, 1);

  // Stays -1 until the rule is asked. The start column is refused without asking it; for columns 2
  // and 3 the rule decides.
  int dropCol = -1;
  GridRules(TD).AllowDrop = [&](int col, int) { return dropCol = col, col == 3; };
  EXPECT_FALSE(asg->DragOver(1, 2));  // the start column
  EXPECT_EQ(dropCol, -1);
  EXPECT_FALSE(asg->DragOver(2, 2));
  EXPECT_TRUE(asg->DragOver(3, 2));
  EXPECT_TRUE(log.calls.isEmpty());
  // A drop ends in the module's paste rule, the same slot that pastes cut rows.
  asg->DropText(3, 2, "x");
  EXPECT_EQ(log.calls, QStringList{"paste"});
  // The start column is global, so it is set back for whatever runs next.
  ColStartDrag = 0;
}

TEST_F(GridForm, ThePopUpsFindSearchPanelAndSortsReachTheirDialogs) {
  EXPECT_EQ(asgF->SearchFooter.Result(2, 7), "(2 of 7)");
  Fill(4, 4);
  asg->FocusCell(3, 2);
  // The dialog opens with the current cell's text, here 3,2, as the text to find.
  asgF->pmFind->trigger();
  TAdvGridFindDialog* dialog = asgF->AdvGridFindDialog1;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Find text");
  EXPECT_EQ(dialog->lblTextToFind->text(), "Text to find");
  EXPECT_EQ(dialog->edTextToFind->text(), "3,2");
  // Moving away first makes the find visible: it has to bring the current cell back to column 3,
  // row 2.
  asg->FocusCell(1, 1);
  EXPECT_TRUE(dialog->FindClick());
  EXPECT_EQ(asg->Col(), 3);
  EXPECT_EQ(asg->Row(), 2);
  // The text occurs once, so the second search fails with a message, and its answer is queued
  // before the click.
  Responder().Answer(mrOk);
  EXPECT_FALSE(dialog->FindClick());
  EXPECT_EQ(Responder().LastText(), "No more occurrences of text 3,2");
  dialog->close();

  asgF->pmShowSearchPanel->trigger();
  EXPECT_TRUE(asgF->SearchFooter.Visible);
  asgF->ClearSearch();
  EXPECT_FALSE(asgF->SearchFooter.Visible);

  // The sort dialog of the module's students or teachers opens; cancelled, it leaves the kind asked for.
  struct TCase {
    TModule module;
    QAction* item;
    TSortType kind;
  } cases[] = {{TD, asgF->pmSortStudents, srStudentsTD}, {TD, asgF->pmSortTeachers, srTeachersTD},
               {SO, asgF->pmSortStudents, srStudentsSO}, {SO, asgF->pmSortTeachers, srNil}};
  for (const TCase& c : cases) {
    Project->fModule = c.module;
    // Reset before each case, so the kind read afterwards was set by this menu item. Teachers in
    // SO have no sort dialog: the kind stays srNil and no answer is queued.
    SortTypeUnit = srNil;
    if (c.kind != srNil) Responder().Answer(mrCancel);
    c.item->trigger();
    EXPECT_EQ(SortTypeUnit, c.kind) << int(c.module);
  }
  Project->fModule = TD;
  SortTypeUnit = srNil;
  FreeSortForm();
}

}  // namespace

namespace {

// The editor depends on the task together with the cell's column and row, and for teacher names on
// the heading text: column 3 is a number or a list according to what row 0 says.
TEST_F(GridForm, EditorTypesOfTimetableTasks) {
  struct Case {
    TTaskTD task;
    const char* heading;
    int col, row;
    TEditorType expected;
  };
  const Case cases[] = {
      {TIParametersGeneral, "", 1, 6, edFloat},          {TIParametersGeneral, "", 1, 8, edPositiveNumeric},
      {TIParametersGeneral, "", 1, 11, edComboList},     {TIParametersGeneral, "", 2, 11, edNormal},
      {TITeacherNames, "Title", 3, 2, edComboEdit},      {TITeacherNames, "Max YD Load", 3, 2, edFloat},
      {TITeacherNames, "Pds Unavail", 3, 2, edPositiveNumeric}, {TITeacherNames, "Consc Pds", 3, 2, edComboList},
      {TITeacherNames, "Code", 3, 2, edNormal},          {TIClassInformation, "", 2, 6, edFloat},
      {TIClassInformation, "", 2, 9, edComboEdit},       {TIClassInformation, "", 2, 1, edNormal},
      {TIAdjacentAllocations, "", 10, 2, edDataCheckBox}, {TIClassNames, "", 7, 2, edNormal},
      {TIYardDutySessionsAndLoads, "", 2, 2, edFloat},   {TIDayNames, "", 2, 2, edNormal},
  };
  int combos = 0;
  // Stands in for the module's list filling. It adds 30 entries, more than the drop-down shows at
  // once, so the count of 20 checked below is a limit and not the length of the list.
  GridRules(TD).CreateComboBox = [&](int, int) {
    ++combos;
    for (int i = 0; i < 30; ++i) GetAsg()->AddComboString(QString::number(i));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.task) << " " << c.heading << " " << c.col << "," << c.row);
    Project->fTaskTD = c.task;
    // Twelve by twelve covers the largest indexes in both tables, column 10 and row 11.
    Fill(12, 12);
    asg->SetCells(c.col, 0, c.heading);
    EXPECT_EQ(CellEditorType(asg, c.col, c.row), c.expected);
  }
  // Only the four combo cases, two edComboList and two edComboEdit, ask for a list; the other
  // editors leave the rule alone.
  EXPECT_EQ(combos, 4);
  EXPECT_EQ(asg->ComboDropDownCount(), 20);
  EXPECT_FALSE(asg->ComboSorted());

  Project->fModule = DOM;
  struct DOCase {
    TTaskDO task;
    int col, row;
    TEditorType expected;
  };
  const DOCase doCases[] = {
      {DINewParameters, 1, 3, edDateEdit},      {DINewParameters, 1, 7, edDataCheckBox},
      {DICycleStartDates, 1, 4, edDataCheckBox}, {DICycleStartDates, 1, 3, edNormal},
      {DITeacherDetails, 10, 2, edFloat},       {DRPublishedTimetables, 1, 2, edNormal},
  };
  for (const DOCase& c : doCases) {
    SCOPED_TRACE(testing::Message() << int(c.task) << " " << c.col << "," << c.row);
    Project->fTaskDO = c.task;
    Fill(12, 12);
    EXPECT_EQ(CellEditorType(asg, c.col, c.row), c.expected);
  }
  // A date cell of an odd row holding its box.
  Project->fTaskDO = DICycleStartDates;
  // The table gives edNormal for this same cell, 1,3. Once the cell holds a check box, the box
  // decides the editor.
  Fill(12, 12);
  asg->AddCheckBox(1, 3, false);
  EXPECT_EQ(CellEditorType(asg, 1, 3), edDataCheckBox);
}

}  // namespace

namespace {

// InitialiseGrid also sets the pop-up's find item, so its caption and state follow the task last
// initialised. A task without a list kind leaves the item disabled.
TEST_F(GridForm, FindItemNamesTheTasksListKindAndIsOffWithoutOne) {
  Project->fTaskTD = TITeacherNames;
  InitialiseGrid();
  EXPECT_EQ(asgF->pmFindItem->text(), "Find Teacher...");
  EXPECT_TRUE(asgF->pmFindItem->isEnabled());
  Project->fTaskTD = TIParametersGeneral;
  InitialiseGrid();
  EXPECT_FALSE(asgF->pmFindItem->isEnabled());
}

}  // namespace
