/*
 * Exercises the supplementary list pane through real grid forms, a scratch registry and scripted
 * dialogue answers. The base fixture builds the settings object first, then the forms, then a new
 * pane inside an 800 x 600 display, so the expected rectangles follow from that size. Tests drive
 * the pane by its commands or by the free functions, and read the result from the pane, from
 * RegCore's records or from the shared current-item numbers. Slots are filled with recording
 * lambdas. A derived fixture adds the global match tables that the third-roll-class clash memo
 * reads, and empties them again afterwards.
 */
#include "ui/grid/supp_list_form.h"

#include "ui/grid/list_routines_for_tests.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>
#include <QToolButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "platform/registry.h"
#include "ui/frame/header_form.h"
#include "core/reg_core.h"
#include "ui/frame/task_tree.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/display_td.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "ui/grid/grid_forms_for_tests.h"

// Lets a failed comparison print the text in quotes; GoogleTest finds the overload by argument
// lookup because QString is also a global type.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The registry key under which the per-task floating places are stored; the restart test reads it
// back directly.
const char* const kAlign = "\\Software\\Marlowick\\Kestrane\\SuppListAlign";

// The timetable module with the grid forms and the settings; the main pane sits in the 800 x 600 grid
// form, which is shown, so that showing and hiding the pane reach it.
class SuppListPane : public TModelTest {
protected:
  // The order matters: a pane that already exists is deleted before the display is sized, and the
  // new one is made as its child, so it docks against 800 x 600 from the start.
  void SetUp() override {
    TModelTest::SetUp();
    RegCore = new TRegCore;
    forms = std::make_unique<TGridFormsForTests>();
    delete SuppListF;
    SuppListF = nullptr;
    asgF->resize(800, 600);
    asgF->show();
    SuppListF = new TSuppListF(asgF);  // freed with the grid form
    pane = SuppListF;
    Project->fTaskTD = TITeacherNames;
  }
  // The slots are emptied because their lambdas capture locals of the finished test by reference.
  // SuppListF is cleared before the forms go, since the pane is destroyed with its display and the
  // global would otherwise dangle.
  void TearDown() override {
    SuppListSlots() = {};
    SuppListF = nullptr;
    forms.reset();
    delete RegCore;
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  std::unique_ptr<TGridFormsForTests> forms;
  TSuppListF* pane = nullptr;
};

// The stored switch and the answer are separate results: without a file the switch turns on and
// the button reads "ON", yet the call answers false and the pane stays hidden.
TEST_F(SuppListPane, SwitchedOnShowsOnlyWithAFileOpenAndTheButtonsFollowTheSwitch) {
  HeaderF = new THeaderF;
  pane->hide();
  EXPECT_FALSE(SuppListShowPane(true));  // no file open
  EXPECT_TRUE(RegCore->fSuppListShow);
  EXPECT_FALSE(pane->isVisible());
  EXPECT_EQ(HeaderF->sbSuppList->text(), "ON");

  Project->fFileTD = "/school/a.ttd";
  // The memo is put up first so that showing the pane has something to undo: it must come back
  // with its grid, not the memo left from before.
  pane->Memo1->show();
  ListRoutinesForTests.TheSuppList = [](TAdvStringGrid* sg) { sg->SetCells(0, 0, "listed"); };
  EXPECT_TRUE(SuppListShowPane(true));
  EXPECT_TRUE(pane->isVisible());
  EXPECT_TRUE(pane->Memo1->isHidden());
  EXPECT_FALSE(pane->asgView->isHidden());

  EXPECT_FALSE(SuppListShowPane(false));
  EXPECT_FALSE(RegCore->fSuppListShow);
  EXPECT_FALSE(pane->isVisible());
  EXPECT_EQ(HeaderF->sbSuppList->text(), "OFF");
  EXPECT_EQ(HeaderF->sbSuppList->palette().color(QPalette::ButtonText), ColorToQColor(clRedContrast));
  delete HeaderF;
  HeaderF = nullptr;
}

// Each command toggles between its own placement and docked right, and from the other command's
// placement it goes straight to its own. The table walks both toggles and both direct changes.
TEST_F(SuppListPane, AlignCommandsMoveBetweenRightBottomAndFloating) {
  EXPECT_EQ(pane->Align(), TSuppListAlign::Right);
  // The default width of 200 against the right edge: 800 - 200 = 600, over the full height.
  EXPECT_EQ(pane->geometry(), QRect(600, 0, 200, 600));
  struct Step {
    void (TSuppListF::*command)();
    TSuppListAlign after;
  };
  const Step steps[] = {
      {&TSuppListF::pmSuppListAlignBottomClick, TSuppListAlign::Bottom},
      {&TSuppListF::pmSuppListAlignBottomClick, TSuppListAlign::Right},
      {&TSuppListF::pmSuppListAlignClick, TSuppListAlign::Floating},
      {&TSuppListF::pmSuppListAlignBottomClick, TSuppListAlign::Bottom},
      {&TSuppListF::pmSuppListAlignClick, TSuppListAlign::Floating},
      {&TSuppListF::pmSuppListAlignClick, TSuppListAlign::Right},
  };
  for (const Step& step : steps) {
    (pane->*step.command)();
    EXPECT_EQ(pane->Align(), step.after);
    // A pane floated by the command starts 100 pixels to the left of its docked edge, at 500
    // rather than 600.
    if (step.after == TSuppListAlign::Floating) EXPECT_EQ(pane->PlaceRect().x(), 500);
    // QRect's bottom right is the last pixel inside, so the corner of an 800 x 600 display is
    // (799, 599).
    if (step.after == TSuppListAlign::Bottom) EXPECT_EQ(pane->geometry().bottomRight(), QPoint(799, 599));
  }
  EXPECT_EQ(pane->geometry(), QRect(600, 0, 200, 600));
  // The docked pane follows its display's resize without being placed again: 900 - 200 = 700, and
  // the height becomes 500.
  asgF->resize(900, 500);
  EXPECT_EQ(pane->geometry(), QRect(700, 0, 200, 500));

  // Only a pane docked right gives the docked width.
  pane->pmSuppListAlignBottomClick();
  // The pane is at the bottom when the settings are applied, so its present width must not replace
  // the default. The default remains 200 and the pane returns to the right.
  RegCore->SetSuppListAlign();
  EXPECT_EQ(RegCore->fAlignDefaultWidth, 200);
  EXPECT_EQ(pane->geometry(), QRect(700, 0, 200, 500));
}

// A floating pane hands its strip back to the display, hides what lies below it and, however narrow
// and long its title, keeps its buttons inside.
TEST_F(SuppListPane, AFloatingPaneFreesItsStripAndANarrowOneKeepsItsButtons) {
  // Gives the display the layout whose right margin is the strip reserved for a docked pane; the
  // margin checks below depend on it.
  asgF->CreateView();
  asgF->show();
  pane->show();
  QApplication::processEvents();
  ASSERT_NE(asgF->layout(), nullptr);
  EXPECT_EQ(asgF->layout()->contentsMargins().right(), 200);
  pane->pmSuppListAlignClick();
  EXPECT_EQ(pane->Align(), TSuppListAlign::Floating);
  EXPECT_EQ(asgF->layout()->contentsMargins().right(), 0);
  EXPECT_TRUE(pane->autoFillBackground());
  pane->pmSuppListAlignClick();
  EXPECT_EQ(asgF->layout()->contentsMargins().right(), 200);

  SuppListTitle("Teachers in Faculty: Science and Technology");
  // Docked right, the pane takes only the width of the rectangle; 150 is narrow enough to make the
  // long title wrap.
  pane->SetAlign(TSuppListAlign::Right, QRect(0, 0, 150, 10));
  QApplication::processEvents();
  QToolButton* print = pane->sbPrintSuppList;
  EXPECT_EQ(pane->width(), 150);
  // Maps the button's last pixel column, width - 1, into the pane's coordinates; it has to fall
  // inside the 150 pixels.
  EXPECT_LT(print->mapTo(pane, QPoint(print->width() - 1, 0)).x(), pane->width());
  // The title goes on over the lines it needs beside the button, none of it cut.
  const QRect wrapped = pane->lbl->fontMetrics().boundingRect(QRect(0, 0, pane->lbl->width(), 1000),
                                                              Qt::TextWordWrap, pane->lbl->text());
  // Taller than one line proves that the title wrapped at the label's width; the next check proves
  // that the label grew enough to hold it.
  EXPECT_GT(wrapped.height(), pane->lbl->fontMetrics().height());
  EXPECT_LE(wrapped.height(), pane->lbl->height());
  EXPECT_LE(pane->lbl->mapTo(pane, QPoint(pane->lbl->width(), 0)).x(), print->mapTo(pane, QPoint(0, 0)).x());
}

// Floating, the pane is a tool window of the main window that the user moves, sizes and closes; the
// place the user gave it is the one remembered, and closing it docks it back.
TEST_F(SuppListPane, AFloatingPaneIsAToolWindowTheUserMovesSizesAndCloses) {
  // Shown before it floats, because Qt hides a widget when its parent changes; the visibility
  // check below therefore proves that the pane is shown again after the move.
  pane->show();
  pane->SetAlign(TSuppListAlign::Floating, QRect(100, 50, 240, 180));
  ASSERT_TRUE(pane->isWindow());
  EXPECT_EQ(pane->windowType(), Qt::Tool);
  EXPECT_TRUE(pane->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(pane->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(pane->parentWidget(), asgF->window());
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(pane->PlaceRect(), QRect(100, 50, 240, 180));

  // As the window manager does when the user drags and sizes the window.
  pane->setGeometry(QRect(asgF->mapToGlobal(QPoint(300, 120)), QSize(320, 260)));
  // The window was moved in screen coordinates, while PlaceRect answers in the display's, so the
  // place stays meaningful wherever the main window stands.
  EXPECT_EQ(pane->PlaceRect(), QRect(300, 120, 320, 260));
  // A hide records the place only for the task the pane was placed for. SetAlign was called
  // directly here, so the mark is set by hand.
  pane->PlacedForTask = ATaskName;
  pane->hide();
  ASSERT_EQ(RegCore->ListAlignRecords.size(), 1);
  const TAlignRecord& kept = RegCore->ListAlignRecords.first();
  EXPECT_EQ(QRect(kept.fLeft, kept.fTop, kept.fWidth, kept.fHeight), QRect(300, 120, 320, 260));
  // Placing the pane for the task again must bring back the user's rectangle, not the one first
  // given to SetAlign.
  RegCore->SetSuppListAlign();
  EXPECT_EQ(pane->PlaceRect(), QRect(300, 120, 320, 260));

  pane->show();
  // close() answers false because the pane refuses the close event and docks itself instead, still
  // visible and again a child of the display.
  EXPECT_FALSE(pane->close());  // the close is taken as "dock again"
  EXPECT_EQ(pane->Align(), TSuppListAlign::Right);
  EXPECT_FALSE(pane->isWindow());
  EXPECT_EQ(pane->parentWidget(), asgF);
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(pane->geometry(), QRect(600, 0, 200, 600));
}

// Follows the records through their whole life: made by a hide, dropped after docking, written to
// the registry, read by a new settings object, applied on a task change and finally cleared for
// all tasks.
TEST_F(SuppListPane, FloatingPlacesAreKeptPerTaskAndSurviveARestart) {
  // Copies the order of normal use: the task is set, the pane is placed for it, which ties the
  // next hide to that task, then it is shown, floated and hidden. Without the placing step the
  // hide would record nothing.
  const auto floatAt = [&](TTaskTD task, const QRect& at) {
    Project->fTaskTD = task;
    RegCore->SetSuppListAlign();
    pane->show();
    pane->SetAlign(TSuppListAlign::Floating, at);
    pane->hide();
  };
  floatAt(TITeacherNames, QRect(520, 30, 240, 180));
  floatAt(TIRoomNames, QRect(40, 300, 300, 160));  // a window keeps its least height
  // This place is never compared, so its tiny size does not matter; the record exists only to be
  // forgotten below, which brings the count from three to two.
  floatAt(TIRoomList, QRect(1, 2, 3, 4));
  Project->fTaskTD = TIRoomList;
  RegCore->SetSuppListAlign();
  pane->show();
  pane->pmSuppListAlignClick();  // docked again: the task's place is forgotten
  pane->hide();
  ASSERT_EQ(RegCore->ListAlignRecords.size(), 2);

  RegCore->WriteRegistry();
  delete RegCore;
  // The new settings object starts without the old one's records, so the places found from here on
  // must have come from the registry.
  RegCore = new TRegCore;
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kAlign, false));
    EXPECT_EQ(reg.ReadString("No Settings"), "2");
    Project->fTaskTD = TITeacherNames;
    // BranchNameFromTask answers for the current task, hence the assignment before each use. An
    // empty name would appear on both sides of the next comparison and let it pass without proof.
    ASSERT_FALSE(BranchNameFromTask(false).isEmpty());
    // A stored place is the task's branch name followed by left, top, width and height, separated
    // by commas.
    EXPECT_EQ(reg.ReadString("Setting1"), BranchNameFromTask(false) + ",520,30,240,180");
    Project->fTaskTD = TIRoomNames;
    EXPECT_EQ(reg.ReadString("Setting2"), BranchNameFromTask(false) + ",40,300,300,160");
  }
  // As the program selects a task: its display shows and hides the still docked pane before the pane
  // is placed; the task's record stays.
  pane->pmSuppListAlignClick();
  pane->pmSuppListAlignClick();
  ASSERT_EQ(pane->Align(), TSuppListAlign::Right);
  // The pane was last placed for the room list, so hiding it while docked under this task must not
  // forget the teacher names record. The placing that follows then finds it and floats the pane.
  Project->fTaskTD = TITeacherNames;
  pane->show();
  pane->hide();
  RegCore->SetSuppListAlign();
  EXPECT_EQ(pane->Align(), TSuppListAlign::Floating);
  EXPECT_EQ(pane->PlaceRect(), QRect(520, 30, 240, 180));
  EXPECT_EQ(RegCore->ListAlignRecords.size(), 2);
  Project->fTaskTD = TIRoomList;
  RegCore->SetSuppListAlign();
  EXPECT_EQ(pane->Align(), TSuppListAlign::Right);

  // The answer is queued before the command opens its question. No leaves both records; Yes
  // removes every record and docks the pane.
  Responder().Answer(mrNo);
  pane->pmSuppListAlignDefaultClick();
  EXPECT_EQ(Responder().LastText(), "Align Supplementary List to right - all displays?");
  EXPECT_EQ(RegCore->ListAlignRecords.size(), 2);
  Responder().Answer(mrYes);
  pane->pmSuppListAlignDefaultClick();
  EXPECT_TRUE(RegCore->ListAlignRecords.isEmpty());
  EXPECT_EQ(pane->Align(), TSuppListAlign::Right);
}

TEST_F(SuppListPane, MemoShowsExactlyTheLinesAndEmptiesTheList) {
  // The two answers differ so that the caption shows which form was asked for: "Clashes" means the
  // pane passed false.
  SuppListSlots().TheSuppListTitleTD = [](bool excelTab) { return excelTab ? QString("short") : QString("Clashes"); };
  QStringList lines{"", "Clash: 7A with 7B", "  two"};
  SuppListShowMemo(&lines);
  EXPECT_TRUE(lines.isEmpty());
  // The empty first line and the leading spaces survive, so the text is neither trimmed nor
  // reflowed.
  EXPECT_EQ(pane->Memo1->toPlainText(), "\nClash: 7A with 7B\n  two");
  EXPECT_TRUE(pane->isVisible());
  EXPECT_TRUE(pane->asgView->isHidden());
  EXPECT_FALSE(pane->pmMakeSelectedItems->isEnabled());
  EXPECT_EQ(pane->lbl->text(), "Clashes");
  EXPECT_EQ(pane->lbl->toolTip(), "Clashes");

  // The first call emptied the list, so this one has no lines and hides the pane; a null list is
  // accepted and has the same effect.
  SuppListShowMemo(&lines);
  EXPECT_FALSE(pane->isVisible());
  SuppListShowMemo(nullptr);
  EXPECT_FALSE(pane->isVisible());

  // With the switch off the call must leave the caller's lines alone as well as keep the pane
  // hidden.
  RegCore->fSuppListShow = false;
  lines = QStringList{"kept"};
  SuppListShowMemo(&lines);
  EXPECT_EQ(lines, QStringList{"kept"});
  EXPECT_FALSE(pane->isVisible());
}

// Row 1 names a class by its group row text, row 2 an unscheduled duty by its number and row 3
// nothing known, so one grid covers each outcome of a click.
TEST_F(SuppListPane, ClickMakesTheRowsClassAndItsRoomOrTeacherCurrent) {
  MakeCycle(1, 2);
  TTeacherTD* teacher = Teacher("AB");
  Teacher("CD");
  Room("R1");
  TRoomTD* room = Room("R2");
  TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* cls = Class(group, ClassName("MA"), teacher, room);
  for (int n = 1; n <= 3; ++n)
    UnscheduledDutyTDList->Add(new TUnscheduledDutyTD("Duty " + QString::number(n), "", "", "", 0, n));
  TAdvStringGrid* sg = pane->asg;
  sg->SetColCount(2);
  sg->SetRowCount(4);
  sg->SetCells(1, 1, cls->GroupRowID());
  sg->SetCells(0, 2, "UNSCH DUTY  3");
  sg->SetCells(1, 3, "no such class");

  // Creates the list of current numbers that the clicks write to and the checks read.
  CreateTheNumberObject();
  sg2ClickActive = true;
  sg->SetRow(1);
  sg2ClickResponse();
  EXPECT_EQ(TheNumberList->Entry(lnRoomTD)->fTheNumber, 2);
  EXPECT_EQ(TheNumberList->Entry(lnClassGroupTD)->fTheNumber, group->GetOrderNo());
  EXPECT_EQ(TheNumberList->Entry(lnClassNameTD)->fTheNumber, cls->GetClassName()->GetOrderNo());
  // Under the teacher names task a click gives the class's room, the second one made, and leaves
  // the teacher at 0. Under room names the same row gives the teacher instead.
  EXPECT_EQ(TheNumberList->Entry(lnTeacherTD)->fTheNumber, 0);
  EXPECT_TRUE(UpdateTheNumber);

  Project->fTaskTD = TIRoomNames;
  sg2ClickResponse();
  EXPECT_EQ(TheNumberList->Entry(lnTeacherTD)->fTheNumber, 1);

  Project->fTaskTD = TITeacherNames;
  sg->SetRow(2);
  sg2ClickResponse();
  EXPECT_EQ(TheNumberList->Entry(lnUnscheduledDutyTD)->fTheNumber, 3);
  sg->SetRow(3);
  sg2ClickActive = false;
  sg2ClickResponse();  // names nothing: nothing changes
  // The room is still 2 from the first click, which shows that an unrecognised row does not reset
  // earlier choices.
  EXPECT_EQ(TheNumberList->Entry(lnRoomTD)->fTheNumber, 2);
  EXPECT_FALSE(UpdateTheNumber);

  // The lambdas also check that the pane's own grid is passed on. Three double-clicks give two
  // entries, because the room names task calls neither slot.
  QStringList calls;
  SuppListSlots().ChangeRoomInSupplist = [&](TAdvStringGrid* g) { calls << (g == sg ? "room" : "?"); };
  SuppListSlots().ConnectConstraintRow = [&](TAdvStringGrid* g) { calls << (g == sg ? "constraint" : "?"); };
  sg2DblClickResponse(sg);
  Project->fTaskTD = TIRequirements;
  sg2DblClickResponse(sg);
  Project->fTaskTD = TIRoomNames;
  sg2DblClickResponse(sg);
  EXPECT_EQ(calls, (QStringList{"room", "constraint"}));
}

// A click only marks the pane through UpdateTheNumber; the row is read at the next task change,
// which also clears the mark.
TEST_F(SuppListPane, AClickedRowsItemsBecomeCurrentAtTheNextTaskChangeOnly) {
  MakeCycle(1, 2);
  TTeacherTD* teacher = Teacher("AB");
  TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* cls = Class(group, ClassName("MA"), teacher);
  TClassTD* other = Class(ClassGroup(RollClass("7B"), 1, 2), ClassName("EN"));
  TAdvStringGrid* sg = pane->asg;
  sg->SetColCount(4);
  sg->SetRowCount(4);
  sg->SetCells(0, 1, "Yard Duty");
  // Rows 1 and 3 carry a real class, so a class left null proves that the row was passed over, not
  // that its text was unknown.
  sg->SetCells(1, 1, other->GroupRowID());
  sg->SetCells(1, 2, cls->GroupRowID());
  sg->SetCells(3, 2, teacher->GetCode());
  sg->SetCells(1, 3, other->GroupRowID());  // the last row holds totals
  CreateTheNumberObject();
  Project->fTaskTD = TITeacherList;
  TheClassTDObj = nullptr;

  for (int row : {1, 3}) {
    UpdateTheNumber = true;
    sg->SetRow(row);
    SetFocusOnDisplayChange();
    EXPECT_EQ(TheClassTDObj, nullptr) << row;
  }
  sg->SetRow(2);
  // The earlier calls used up the mark even though their rows were skipped, so a usable row now
  // changes nothing until the mark is set again.
  SetFocusOnDisplayChange();  // nothing was clicked
  EXPECT_EQ(TheClassTDObj, nullptr);
  UpdateTheNumber = true;
  SetFocusOnDisplayChange();
  EXPECT_EQ(TheClassTDObj, cls);
  EXPECT_EQ(TheNumberList->Entry(lnClassGroupTD)->fTheNumber, group->GetOrderNo());
  EXPECT_FALSE(UpdateTheNumber);

  Project->fTaskTD = TIRoomList;
  // Called directly, this takes the row it is given and does not need UpdateTheNumber to be set.
  SetFocusOn2(sg, 2, 0);
  EXPECT_EQ(TheNumberList->Entry(lnTeacherTD)->fTheNumber, 1);
}

// The heading "Code" tells the routine which column identifies the students; the selection is then
// replaced by exactly the listed ones.
TEST_F(SuppListPane, StudentsListedInThePaneBecomeTheSelectionWhenItsColumnsAllowIt) {
  Project->fTaskTD = TRAllClassLists;
  TStudentTD* ng = Student("Ng", "7A");
  TStudentTD* lee = Student("Lee", "7A");
  TStudentTD* roe = Student("Roe", "7B");
  TAdvStringGrid* sg = pane->asg;
  sg->SetColCount(3);
  sg->SetRowCount(1);
  sg->SetCells(2, 0, "Code");
  // No answer is queued here: with no student rows the routine must return without opening a
  // dialogue.
  MakeListSelectedItems(sg);  // the heading row alone
  EXPECT_TRUE(Responder().Requests().isEmpty());

  sg->SetRowCount(3);
  sg->SetCells(2, 1, ng->GetCode());
  sg->SetCells(2, 2, lee->GetCode());
  Responder().Answer(mrOk);
  MakeListSelectedItems(sg);
  EXPECT_EQ(Responder().LastText(),
            "Selected students have changed to include only the 2 students in the Supplementary List.");
  EXPECT_TRUE(ng->fIncluded && lee->fIncluded);
  EXPECT_FALSE(roe->fIncluded);

  sg->SetCells(0, 0, "Code");
  sg->SetCells(2, 0, "Roll Class");
  // Roe is not in the list, so including him first makes a wrongly applied change visible: he
  // would be left out again.
  roe->fIncluded = true;
  Responder().Answer(mrOk);
  MakeListSelectedItems(sg);
  EXPECT_TRUE(Responder().LastText().startsWith(
      "Students selected cannot be changed to match the supplementary list because of the current formatting."));
  EXPECT_TRUE(roe->fIncluded);
}

TEST_F(SuppListPane, ButtonsSendOrPrintThePaneAndTheEmailButtonWidensForStudents) {
  QStringList calls;
  SuppListSlots().SetGridSource = [&](int source) { calls << "source " + QString::number(source); };
  SuppListSlots().OpenEmailForm = [&](int button) { calls << "email " + QString::number(button); };
  SuppListSlots().PrintGridClickSupp = [&](bool memo) { calls << (memo ? "print memo" : "print grid"); };
  pane->sbEmailSuppList->click();
  pane->sbPrintSuppList->click();
  pane->Memo1->show();
  pane->sbPrintSuppList->click();
  // The e-mail button sets the grid source before it opens the form. The print button sets no
  // source and chooses by whether the memo is showing.
  EXPECT_EQ(calls, (QStringList{"source 1", "email -1", "print grid", "print memo"}));
  EXPECT_EQ(pane->sbEmailSuppList->toolTip(), "Email supplementary list");

  bool students = true;
  SuppListSlots().EmailStudentsActive = [&] { return students; };
  Project->SetModule(DOM);
  Project->fTaskDO = DPReassignRooms;
  SuppListEmailButton();
  EXPECT_EQ(pane->sbEmailSuppList->text(), "Email Students");
  EXPECT_EQ(pane->sbEmailSuppList->width(), 110);
  // The panel holds both buttons: 110 for the widened e-mail button and 25 for the print button.
  // Without students only the print button's 25 remain.
  EXPECT_EQ(pane->pnlButtons->width(), 135);
  EXPECT_FALSE(pane->sbEmailSuppList->isHidden());
  students = false;
  SuppListEmailButton();
  EXPECT_EQ(pane->sbEmailSuppList->text(), "");
  EXPECT_EQ(pane->sbEmailSuppList->width(), 25);
  EXPECT_EQ(pane->pnlButtons->width(), 25);
  EXPECT_TRUE(pane->sbEmailSuppList->isHidden());  // the panel's room is the print button's
  EXPECT_FALSE(pane->sbPrintSuppList->isHidden());
  Project->SetModule(TD);
}

// Three roll classes of two blocks; the second blocks are mathematics classes of one teacher, whose
// room usage record has two rooms. The tables are those the matrix displays leave behind.
class ThirdRollClassMatrix : public SuppListPane {
protected:
  // The classes exist before MakeGroups, and the groups before G() is first used, since G() reads
  // a group's order number to fill the tables.
  void SetUp() override {
    SuppListPane::SetUp();
    RegCore->fSuppListShow = true;
    MakeCycle(1, 30);
    TTeacherTD* t1 = Teacher("T1");
    TClassNameTD* maths = ClassName("MATH");
    for (const char* code : {"7A", "8A", "9A"}) {
      TRollClassTD* rollClass = RollClass(code);
      // First blocks have a subject and a teacher of their own; second blocks all share MATH and
      // T1, so only they fall under the room usage record.
      blocks[rollClass] = {ClassGroup(rollClass, 1, 20), ClassGroup(rollClass, 2, 20)};
      Class(blocks[rollClass][0], ClassName(QString(code) + "X"), Teacher(QString("T") + code));
      Class(blocks[rollClass][1], maths, t1);
    }
    MakeGroups();
    rur = new TRURTD("Labs", "LAB", "", 1);
    RURTDList->Add(rur);
    rur->AddTeacher(t1);
    rur->AddClassName(maths);
    rur->AddRoom(Room("R1"));
    rur->AddRoom(Room("R2"));

    RollClass1Matrix = RollClassList()->Item(0);
    RollClass2Matrix = RollClassList()->Item(1);
    RollClass3Matrix = RollClassList()->Item(2);
    // Row rc belongs to a roll class: column 0 holds its number of blocks, 2, and columns 1 and 2
    // the group numbers of those blocks.
    GroupNoFromRC = Array2DIntegerSetLength({}, 3, 2);
    for (int rc = 1; rc <= 3; ++rc) {
      GroupNoFromRC[rc][0] = 2;
      for (int b = 1; b <= 2; ++b) GroupNoFromRC[rc][b] = G(rc, b);
    }
    TheMatch = Array2DIntegerSetLength({}, 2, 2);
    // Pair columns count only positive cells, by position and not by value. Were this -1 counted,
    // 7A block 2 with 8A block 2 would no longer be column 2.
    TheMatch[2][1] = -1;  // clashes are not matched pairs
    TheMatch[1][2] = 2;   // pair column 1: 7A block 1 with 8A block 2
    TheMatch[2][2] = 1;   // pair column 2: 7A block 2 with 8A block 2
    ArrayGroupClash.Reset(GroupList()->Count(), 0);
    // Set in both directions so that the lookup finds the clash whichever group comes first.
    ArrayGroupClash[G(1, 1)][G(3, 1)] = ArrayGroupClash[G(3, 1)][G(1, 1)] = 1;
    SuppListSlots().ClashMatrixReportForGroupClashTD = [](QStringList& sl, TGroupTD* a, TGroupTD* b) {
      sl << "report " + a->RollClassCodeAndBlock() + " " + b->RollClassCodeAndBlock();
    };
    sgRowCount(GetAsg(), 3);
    sgColCount(GetAsg(), 4);
    // ThirdRollClassClashInfo receives only the pair column and the block; the letter comes from
    // the main grid's current cell, which Click() fills at (3, 3).
    GetAsg()->SetCol(3);
    GetAsg()->SetRow(3);
  }
  void TearDown() override {
    // These tables and pointers are global and refer to the fixture's model, so they are emptied
    // before the base tears the model down.
    TheMatch.clear();
    GroupNoFromRC.clear();
    ArrayGroupClash.clear();
    RollClass1Matrix = RollClass2Matrix = RollClass3Matrix = nullptr;
    SuppListPane::TearDown();
  }
  // Takes the roll class and block counted from 1, as the tables do, and answers the group's order
  // number.
  int G(int rollClass, int block) {
    return blocks[RollClassList()->Item(rollClass - 1)][block - 1]->GetGroup()->GetOrderNo();
  }
  QString Block(int rollClass, int block) { return GroupTDObj(G(rollClass, block))->RollClassCodeAndBlock(); }
  QString Clash(int rollClass, int block) {
    return GroupTDObj(G(rollClass, block))->RollClassCodeAndBlockAndMRCGorClass();
  }
  void Click(const QString& cell, int col1, int row1) {
    GetAsg()->SetCells(3, 3, cell);
    ThirdRollClassClashInfo(col1, row1);
  }
  QStringList Memo() const { return pane->Memo1->toPlainText().split('\n'); }

  // Keyed by pointer, so its own order means nothing; G() goes through RollClassList to reach 7A,
  // 8A and 9A by position.
  std::map<TRollClassTD*, QList<TClassGroupTD*>> blocks;
  TRURTD* rur = nullptr;
};

TEST_F(ThirdRollClassMatrix, AClashedCellReportsTheClashingGroupsAndRoomUsageLimits) {
  Click("X", 1, 1);  // 7A block 1 clashes with 9A block 1; 8A block 2 does not
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(Memo(), (QStringList{"", "Clash: " + Clash(1, 1) + " with " + Clash(3, 1),
                                 "report " + Block(1, 1) + " " + Block(3, 1)}));

  Click("v", 2, 2);  // three mathematics groups for two rooms
  // Column 2 pairs the second blocks of 7A and 8A, and row 2 adds that of 9A: three groups against
  // two rooms. They are listed as second, third, then first roll class.
  EXPECT_EQ(Memo(), QStringList("Room Usage Record No. 1 (Labs / LAB) has insufficient rooms for  " + Block(2, 2) +
                                ", " + Block(3, 2) + ", " + Block(1, 2)));
}

TEST_F(ThirdRollClassMatrix, OtherCellsHideThePaneAndCellsWithoutFindingsLeaveIt) {
  // Starts from a cell that does have a clash, so the memo holds text that the clicks without
  // findings must leave unchanged.
  Click("R", 1, 1);
  const QString shown = pane->Memo1->toPlainText();
  Click("R", 1, 2);  // neither clashes with 9A block 2, one group under the record
  EXPECT_TRUE(pane->isVisible());
  EXPECT_EQ(pane->Memo1->toPlainText(), shown);
  Click("R", 7, 1);  // no seventh matched pair
  EXPECT_EQ(pane->Memo1->toPlainText(), shown);

  // Tables the library has not filled find nothing.
  TheMatch.clear();
  GroupNoFromRC.clear();
  Click("X", 1, 1);
  EXPECT_EQ(pane->Memo1->toPlainText(), shown);

  // The cell letter is case-sensitive: "x" hides the pane although "X" reports. The pane is shown
  // again on each round so that every hide is seen.
  for (const char* cell : {"A", "", "x"}) {
    pane->show();
    Click(cell, 1, 1);
    EXPECT_FALSE(pane->isVisible()) << cell;
  }
}

TEST_F(ThirdRollClassMatrix, TheMatrixClickReachesTheMemoThroughTheDisplayRoute) {
  InstallSuppListRoutes();
  Project->fTaskTD = TPMatch3rdRC;
  GetAsg()->SetCells(3, 3, "X");
  // Two heading columns and two heading rows come off, so cell (3, 3) arrives as pair column 1 and
  // block 1, the known clash.
  AsgClickDisplayTD(3, 3);  // the heading rows and columns are taken off
  EXPECT_EQ(Memo().value(1), "Clash: " + Clash(1, 1) + " with " + Clash(3, 1));
  UnbindTaskRoutines();
}

// The task decides what the rows name: options under SIStudentNames, students under SITallies.
TEST_F(SuppListPane, InTheOptionsModuleTheRowsOptionOrStudentBecomesCurrent) {
  CreateTheNumberObject();
  Project->SetModule(SO);
  CreateObjectsSO();
  for (const char* code : {"MA", "AR"})
    AddOptionRwSO(code == QString("MA") ? "Maths" : "Art", code, "", "B", "", "", 1, 1, 25,
                  OptionRwSOList->Count() + 1, false, false);
  for (const char* code : {"L1", "N2"})
    AddStudentSO(code == QString("L1") ? "Lee" : "Ng", code == QString("L1") ? "Ann" : "Bo", "", "", code, "", "",
                 "7A", "", "", "", "", "", "", "", "", "", 0, 0, 6, StudentSOList->Count() + 1, false);
  const TStudentSO& lee = *StudentSOList->Student(0);
  const TStudentSO& ng = *StudentSOList->Student(1);
  TAdvStringGrid* asg = pane->asg;
  sgColCount(asg, 3);
  sgRowCount(asg, 3);

  Project->fTaskSO = SIStudentNames;  // lists options
  asg->SetCells(1, 1, "MA");
  asg->SetCells(1, 2, "Art");
  // Row 1 names its option by code and row 2 by name, and both must be found. Starting with row 2
  // makes the number change on each call.
  SetFocusOn2(asg, 2, 0);
  EXPECT_EQ(GetTheNumber(lnOptionSbSO), 2);
  SetFocusOn2(asg, 1, 0);
  EXPECT_EQ(GetTheNumber(lnOptionSbSO), 1);

  Project->fTaskSO = SITallies;  // lists students
  asg->SetCells(1, 1, lee.NameFormat(2));
  asg->SetCells(1, 2, ng.NameFormat(2));
  SetFocusOn2(asg, 2, 0);
  EXPECT_EQ(GetTheNumber(lnStudentSO), 2);
  // A column headed "Code" is added beside the names, and the row still resolves to the first
  // student.
  asg->SetCells(2, 0, "Code");
  asg->SetCells(2, 1, "L1");
  SetFocusOn2(asg, 1, 0);
  EXPECT_EQ(GetTheNumber(lnStudentSO), 1);

  FreeObjectsSO();
  Project->SetModule(TD);
}

// On a 1280-pixel screen: a display whose strip is already 1,000 pixels wide beside a task tree. The
// docked pane takes its width from the display, so the window's minimum stays within the screen while it
// shows, and when the pane leaves for another display.
TEST_F(SuppListPane, ADockedPaneNeverWidensTheWindowPastTheScreen) {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* tree = new QWidget(&window);
  // The tree's 240 and the strip's 1,000 already need 1,240 of the 1,280 pixels. Adding the pane's
  // 200 to the minimum would make 1,440, so the margin must not count towards it.
  tree->setMinimumWidth(240);
  auto* host = new QWidget(&window);
  auto* hostLayout = new QVBoxLayout(host);
  auto* strip = new QWidget(host);
  strip->setMinimumWidth(1000);
  hostLayout->addWidget(strip);
  row->addWidget(tree);
  row->addWidget(host, 1);
  window.resize(1280, 800);
  window.show();
  pane->SetHost(host);
  pane->show();
  QApplication::processEvents();
  EXPECT_EQ(hostLayout->contentsMargins().right(), 200);
  EXPECT_LE(window.minimumSizeHint().width(), 1280);
  EXPECT_EQ(pane->geometry().right(), host->width() - 1);
  // Leaving has to undo what docking did to the old display: the margin returns to 0 and no
  // minimum width stays behind. It also takes the pane out of the local window before that is
  // destroyed with its children.
  pane->SetHost(asgF);  // another display
  QApplication::processEvents();
  EXPECT_EQ(hostLayout->contentsMargins().right(), 0);
  EXPECT_LE(window.minimumSizeHint().width(), 1280);
  EXPECT_EQ(host->minimumWidth(), 0);
}

}  // namespace
