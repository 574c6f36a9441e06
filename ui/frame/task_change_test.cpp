/*
 * Drives a real home page through task changes and checks the resulting task fields, widgets and
 * messages, then tests some start-up, header title and line search functions on their own. The
 * TaskChange fixture builds the page with a timetable file name set, and TaskChangeEditing adds an
 * editable grid to it. Replies to messages are queued with Responder().Answer before the step that
 * raises them; LastText and Requests then tell what was asked. Tests also replace entries of
 * global records such as DisplayTD, ButtonsTD and FileSeams, which outlive a test and have to be
 * reset.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "core/messages.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/list_routines_for_tests.h"
#include "platform/secret_store.h"
#include "files/xml/timetable/save_td_control.h"
#include "shell/do_file_commands.h"
#include "shell/file_seams.h"
#include "ui/frame/header_form.h"
#include "shell/home_page_form.h"
#include "ui/frame/memo_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/frame/task_tree_td.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "testing/widget_events_for_tests.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "ui/grid/a_string_grid_form.h"

namespace {

// Sends both events straight to the target, so the key arrives whether or not the widget has the
// focus.
void Press(QWidget* target, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void Click(QWidget* target, const QPoint& at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // Qt reports the buttons still held after the event, so a release of the left button carries
    // none.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

// The home page as the program makes it, with a timetable file open in the timetable module.
class TaskChange : public testing::Test {
protected:
  // The file is created empty and not loaded here: a name in fFileTD is enough for the module to
  // count as having a file. The page is switched last, so the timetable module becomes current
  // with its file already set.
  void SetUp() override {
    HomePageF = new THomePageF;
    HomePageF->FormCreate();
    CreateObjectsTD();
    fFile = TestEnvironment::NewTempFolder() + "/School.tdf9";
    QFile(fFile).open(QIODevice::WriteOnly);
    Project->fFileTD = fFile;
    HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule);
  }
  // Runs after the test body has ended, when the locals captured by its lambdas are gone.
  // FileSeams is therefore emptied before ApplicationClose, which could otherwise call them.
  void TearDown() override {
    FreeObjectsTD();
    FileSeams = TFileSeams();
    ApplicationClose();
    delete HomePageF;
  }
  // The default display puts its single text in this cell.
  static QString Cell() { return asgF->asg->Cells(0, 0); }
  // One day is enough both for the stage rule and for Period Details to find its prerequisite
  // data.
  static void AddDay() { DayTDList->AddToList("Monday", "Mon", 1, 4, QString()); }

  TMemorySecretStore fSecrets;
  QString fFile;
};

// Follows one module through a grid task, a task with missing data, a memo task, the previous task
// and back to the root, checking the widgets at each stop.
TEST_F(TaskChange, ATaskGetsItsHeaderTabsTreeAndDisplay) {
  EXPECT_EQ(ProjectModule(), TD);
  EXPECT_TRUE(HeaderF->isHidden());  // the root task shows the module's page
  EXPECT_TRUE(TaskChangeTD(TIDayNames));
  EXPECT_EQ(Project->fTaskTD, TIDayNames);
  EXPECT_FALSE(HeaderF->isHidden());
  EXPECT_EQ(HeaderF->lblTask->text(), "Task: Enter Day Names and Periods per Day");
  EXPECT_EQ(Cell(), "Enter Day Names and Periods per Day");
  EXPECT_FALSE(asgF->isHidden());
  EXPECT_FALSE(HomePageF->tcTD->isHidden());
  EXPECT_EQ(HomePageF->tcTD->count(), 5);
  EXPECT_EQ(HomePageF->tcTD->currentIndex(), 1);
  EXPECT_FALSE(TaskTreeTD->isHidden());
  ASSERT_TRUE(TaskTreeTD->tv->currentItem());
  EXPECT_EQ(TaskTreeTD->tv->currentItem()->text(0), "Day Names and Periods per Day");

  // Missing prerequisite data: the message instead of the list, and no buttons.
  ButtonsTD.GetButtonDetails = [] {
    // The builder answers true, so a missing button further down is due to the absent data and not
    // to the builder.
    sbDetails({"&Add Days"}, {"Add"}, {"Add days"}, {"Plus"});
    return true;
  };
  SelectTask("Period Details");
  EXPECT_EQ(Project->fTaskTD, TIPeriodDetails);
  EXPECT_EQ(Cell(), "The relevant prerequisite data is not present in a previous task: "
                    "[1B] Day Names and Periods per Day");
  EXPECT_FALSE(ifsbButtonName("Add"));
  AddDay();
  // Picking the current task again rebuilds nothing, so the test goes elsewhere and back to get a
  // display made with the new day.
  SelectTask("General");
  SelectTask("Period Details");
  EXPECT_EQ(Cell(), "Enter Period Details (Select item to display and edit)");
  EXPECT_TRUE(ifsbButtonEnabled("Add"));
  sbButtonEnabled("Add", false);
  EXPECT_FALSE(ifsbButtonEnabled("Add"));
  // The fixture does not reset this record, so the test empties it itself.
  ButtonsTD = TButtonModule();

  SelectTask("Check Student Data");  // a memo task
  EXPECT_TRUE(asgF->isHidden());
  EXPECT_FALSE(MemoF->isHidden());
  EXPECT_EQ(MemoF->Memo->toPlainText(), "Check Student Data");

  TaskPrevious();
  EXPECT_EQ(Project->fTaskTD, TIPeriodDetails);
  // Going back is a task change too, so the task left by it now heads the list of previous tasks.
  EXPECT_EQ(*Project->TasksPrevious(TD)->begin(), "Check Student Data");

  EXPECT_TRUE(HomePageSelect());
  EXPECT_EQ(Project->fTaskTD, TITimetableDevelopmentModule);
  EXPECT_TRUE(HeaderF->isHidden());
  EXPECT_TRUE(TaskTreeTD->isHidden());
  EXPECT_FALSE(HomePageF->GrdPnlTD->isHidden());
  // No dialog came up on the whole way; even the missing data was reported in the grid.
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

// Save is set for two modules, so a click that reached the wrong one would show up as "save SO" in
// the list.
TEST_F(TaskChange, TheHeadersPrintAndSaveButtonsRunTheFileCommands) {
  QStringList calls;
  FileSeams.PrintGridClick = [&] { calls << "print"; };
  FileSeams.TD.Save = [&] {
    calls << "save TD";
    return true;
  };
  FileSeams.SO.Save = [&] {
    calls << "save SO";
    return true;
  };
  // The header is hidden on the root task, so a task is opened before its buttons are clicked.
  ASSERT_TRUE(TaskChangeTD(TIDayNames));
  HeaderF->sbPrint->click();
  HeaderF->sbSave->click();
  EXPECT_EQ(calls, (QStringList{"print", "save TD"}));
}

// Covers the crossing from information to processing without days, then with one day, and the step
// on to reports, which is not checked.
TEST_F(TaskChange, TheStageRuleNeedsDays) {
  TaskChangeTD(TIRoomNames);
  Responder().Answer(mrOk);
  // True although the change is refused: the result reports only the leave check, so the task
  // field is what shows the refusal.
  EXPECT_TRUE(TaskChangeTD(TPClashMatrix));
  EXPECT_EQ(Responder().LastText(), "Enter day specifications in [1B] Day Names and Periods per Day before going "
                                    "to the Process or Reports stage.");
  EXPECT_EQ(Project->fTaskTD, TIRoomNames);
  TaskChangeTD(TIParametersGeneral);  // information tasks still open
  EXPECT_EQ(Project->fTaskTD, TIParametersGeneral);
  AddDay();
  TaskChangeTD(TPClashMatrix);
  EXPECT_EQ(Project->fTaskTD, TPClashMatrix);
  // Still the one message from the first attempt, so the change with a day present asked nothing.
  EXPECT_EQ(Responder().Requests().size(), 1);
  // From processing to reports no check runs, even without days.
  DayTDList->DeleteAndFree(DayTDList->FirstItem());
  TaskChangeTD(TRMasterTimetables);
  EXPECT_EQ(Project->fTaskTD, TRMasterTimetables);
  EXPECT_EQ(Responder().Requests().size(), 1);
}

// Covers two refusals: no file, which shows a message, and a display that may not be left, which
// shows none of its own and returns false.
TEST_F(TaskChange, NoTaskWithoutAFileAndARefusingDisplayKeepsItsTask) {
  Project->fFileTD.clear();
  Responder().Answer(mrOk);
  TaskChangeTD(TIRoomNames);
  EXPECT_EQ(Responder().LastText(), "Open a file before selecting a task.");
  EXPECT_EQ(Project->fTaskTD, TITimetableDevelopmentModule);
  // With the file back, the refusing check is the only thing left that can stop the change.
  Project->fFileTD = fFile;
  DisplayTD.CheckOnClose = [] { return false; };
  EXPECT_FALSE(TaskChangeTD(TIRoomNames));
  EXPECT_EQ(Project->fTaskTD, TITimetableDevelopmentModule);
  // TearDown does not reset DisplayTD, so the refusing check has to be removed here or it would
  // stay for later tests.
  DisplayTD = TDisplayModule();
}

// OK in Display Settings: the home page is active again at once, and its display is painted once, with
// the redraw, not again when the window system hands the home page back later.
TEST_F(TaskChange, TheRedrawAfterDisplaySettingsIsPaintedOnceInTheActiveWindow) {
  HomePageF->show();
  ASSERT_TRUE(TaskChangeTD(TIDayNames));
  // Lets the paints caused by opening the window and the task finish before counting starts.
  RunEventsFor(50);
  ASSERT_TRUE(asgF->View());
  // Counts on the viewport of the body view, where the cells are painted.
  TPaintCounter body(asgF->View()->BodyView()->viewport());
  QDialog dialog;
  // Plays the part of the settings dialog: it takes the activation and gives it up again by
  // hiding, which leaves no active window when DisplaySettings goes on.
  DisplayTD.DisplaySettings = [&dialog, &body] {
    dialog.show();
    RunEventsFor(20);
    ASSERT_TRUE(dialog.isActiveWindow());
    dialog.hide();
    // Set to zero after the dialog is hidden, so only paints from the redraw onwards are counted.
    body.paints = 0;
  };
  DisplaySettings();
  EXPECT_TRUE(HomePageF->isActiveWindow());
  HomePageF->activateWindow();  // as the window system does
  RunEventsFor(100);
  EXPECT_TRUE(HomePageF->isActiveWindow());
  // One paint for the redraw; the later activation finds the window already active and must add
  // none.
  EXPECT_EQ(body.paints, 1);
  DisplayTD = TDisplayModule();
}

// The day list as an editable display of codes: the list routine writes them, an edit changes them.
class TaskChangeEditing : public TaskChange {
protected:
  // The task is opened before the list routine and the rules are in place, so MainList has to draw
  // the grid again and edit mode has to be switched on by hand.
  void SetUp() override {
    TaskChange::SetUp();
    HomePageF->show();
    ASSERT_TRUE(TaskChangeTD(TIDayNames));
    // Row 0 holds the headings and column 0 the numbers, so code i stands in column 1, row i + 1:
    // the first code is at (1, 1).
    ListRoutinesForTests.TheListAsg = [this](TAdvStringGrid* grid) {
      grid->SetColCount(2);
      grid->SetRowCount(int(fCodes.size()) + 1);
      grid->SetFixedRows(1);
      grid->SetFixedCols(1);
      grid->SetRows(0, {"No", "Code"});
      for (int i = 0; i < fCodes.size(); ++i) grid->SetRows(i + 1, {QString::number(i + 1), fCodes[i]});
    };
    TGridModuleRules& rules = GridRules(TD);
    rules.CanEditTask = [] { return true; };
    rules.CanEdit = [](TAdvStringGrid*, int, int) { return true; };
    rules.CellValidate = [](int, int, QString&) { return true; };
    // Undoes that offset: an edit in row 2 changes fCodes[1].
    rules.EditApply = [this](int, int row, QString& value) {
      fCodes[row - 1] = value;
      return true;
    };
    MainList();
    SetAsgEditMode(true);
  }
  // The lambdas capture this fixture, so they are removed before the base class closes the
  // application. Edit mode goes off first, while the grid still exists.
  void TearDown() override {
    SetAsgEditMode(false);
    ListRoutinesForTests = {};
    GridRules(TD) = {};
    DisplayTD = TDisplayModule();
    TaskChange::TearDown();
  }
  // A single click on the cell, typing and Enter, as the user edits a cell.
  void TypeInto(int col, int row, Qt::Key key, const QString& text) {
    TAdvStringGridView* view = asgF->View();
    ASSERT_NE(view, nullptr);
    // Handles pending layout and paint events first, so that the cell's rectangle is where the
    // click will land.
    QApplication::processEvents();
    const QPoint at = view->VisualCellRect(col, row).center();
    // The click has to go to the child widget under the point, in that widget's own coordinates.
    QWidget* target = view->childAt(at);
    ASSERT_NE(target, nullptr);
    Click(target, target->mapFrom(view, at));
    auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
    ASSERT_NE(line, nullptr) << "no editor opened";
    // With the old text selected, typing replaces it: "MON" becomes "T" and not "MONT".
    line->selectAll();
    Press(line, key, text);
    // Enter ends the edit, which takes the text through CellValidate and EditApply into fCodes.
    Press(line, Qt::Key_Return);
  }

  // Two equal codes, the state that the refusing check in the first test complains about.
  QStringList fCodes{"MON", "MON"};
};

// Clicks another tab while the display refuses to be left, then makes the correction that its
// message asks for.
TEST_F(TaskChangeEditing, ARefusedTaskKeepsTheDisplayItsTabAndItsEditing) {
  DisplayTD.CheckOnClose = [] {
    ShowInfo("There are duplicate codes (indicated in red). This must be changed.");
    return false;
  };
  QTabBar* tabs = HomePageF->tcTD;
  ASSERT_EQ(tabs->currentIndex(), 1);
  Responder().Answer(mrOk);
  Click(tabs, tabs->tabRect(3).center());
  // Runs the queued call that puts the tabs back; until then the clicked tab may still be the
  // current one.
  QApplication::processEvents();
  EXPECT_EQ(Responder().LastText(), "There are duplicate codes (indicated in red). This must be changed.");
  EXPECT_EQ(Project->fTaskTD, TIDayNames);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(AsgEditMode);
  // The code the message asks for can be changed at once.
  TypeInto(1, 2, Qt::Key_T, "T");
  // Row 2 is the second code, so the first "MON" stays and the duplicate is gone.
  EXPECT_EQ(fCodes, (QStringList{"MON", "T"}));
}

// Runs the leave check alone, without a task change. It hides an open editor but must leave the
// edit mode on, which the edit that follows proves.
TEST_F(TaskChangeEditing, CellsAreTypedIntoAfterTheLeaveCheckOfASave) {
  // What a save does first: the leave check, here with its message, and the editing mode kept.
  DisplayTD.CheckOnClose = [] {
    ShowInfo("Checked.");
    return true;
  };
  Responder().Answer(mrOk);
  ASSERT_TRUE(DisplayCanClose());
  EXPECT_TRUE(GetAsgEditMode());
  TypeInto(1, 1, Qt::Key_X, "X");
  EXPECT_EQ(fCodes, (QStringList{"X", "MON"}));
}

TEST_F(TaskChange, ModulePagesSwitchTheModule) {
  // Only the page is changed here; the current module follows from it without a call to a task
  // change.
  HomePageF->pc1->setCurrentWidget(HomePageF->tsSOModule);
  EXPECT_EQ(ProjectModule(), SO);
  EXPECT_FALSE(HomePageF->GrdPnlSO->isHidden());
  HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule);
  EXPECT_EQ(ProjectModule(), TD);
  TaskChangeTD(TIRoomNames);
  HomePageF->pc1->setCurrentWidget(HomePageF->tsWelcome);
  EXPECT_EQ(ProjectModule(), TD);  // the welcome page leaves the module as it was
  HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule);
  EXPECT_EQ(Project->fTaskTD, TIRoomNames);  // each module keeps its task
  EXPECT_EQ(HeaderF->lblTask->text(), "Task: Enter Room Names");
  EXPECT_TRUE(PageCtrlChangeActive);
}

// Closing stops at the first module that refuses; the modules closed before stay closed.
TEST_F(TaskChange, CloseClosesTheModulesInOrderAndWritesTheSettings) {
  // Each of the three modules gets a file name, so each has something to close, and the list
  // records the order in which they are freed.
  QStringList closed;
  Project->fFileSO = fFile;
  Project->fFileDO = fFile;
  // Captured by reference, so the second close can get a different answer from the same function.
  TTDSaveState tdState = TTDSaveState::Changes;
  FileSeams.SO.IfSave = [] { return TTDSaveState::NoChanges; };
  FileSeams.TD.IfSave = [&tdState] { return tdState; };
  FileSeams.DO.IfSave = [] { return TTDSaveState::NoChanges; };
  FileSeams.SO.Free = [&closed] { closed << "SO"; };
  FileSeams.TD.Free = [&closed] { closed << "TD"; };
  FileSeams.DO.Free = [&closed] { closed << "DO"; };
  SetGridFontSize(2);
  // Cancelling the question about the timetable file stops the close there: SO is already freed,
  // DO is not reached, and the timetable file stays open.
  Responder().Answer(mrCancel);
  EXPECT_FALSE(ApplicationClose());
  EXPECT_EQ(Responder().LastText(), "Save changes to School.tdf9 prior to closing file?");
  EXPECT_EQ(closed, QStringList{"SO"});
  EXPECT_EQ(Project->GetFileTD(), fFile);
  ASSERT_TRUE(RegCore);
  tdState = TTDSaveState::NoChanges;
  EXPECT_TRUE(ApplicationClose());
  // SO appears once, because the second close does not free it again and carries on with TD and
  // DO.
  EXPECT_EQ(closed, (QStringList{"SO", "TD", "DO"}));
  EXPECT_EQ(RegCore, nullptr);
  EXPECT_EQ(Project, nullptr);
  CreateCoreObjectsTT();  // a new start reads what the close wrote
  // The font size set before the first close comes back from the stored settings.
  EXPECT_EQ(RegCore->fFontSizeMainGrid, 2);
}

TEST(StartUpArguments, OneCharacterNumbersPinAPage) {
  // Only a single digit counts: "12" is a number but has two characters, and "x" has one character
  // but is no number, so both give -1.
  const struct {
    QStringList arguments;
    int value;
  } cases[] = {{{}, -1}, {{"2"}, 2}, {{"7"}, 7}, {{"x"}, -1}, {{"12"}, -1}, {{"C:\\a.tdf9"}, -1}};
  for (const auto& c : cases) EXPECT_EQ(ParamValueFromArguments(c.arguments), c.value) << c.arguments.join(' ').toStdString();
  // One trailing quote is dropped: the name goes in with two at its end and comes out with one.
  EXPECT_EQ(CommandLineFileName("/data/School.tdf9\"\""), "/data/School.tdf9\"");
}

// Uses no home page; the openers are replaced by functions that record the module and the name
// they were given.
TEST(StartUpArguments, AFileOnTheCommandLineGoesToItsModulesOpener) {
  QStringList opened;
  FileSeams.TD.Open = [&opened](const QString& name, bool) { opened << "TD " + name; };
  FileSeams.DO.Open = [&opened](const QString& name, bool) { opened << "DO " + name; };
  const QString folder = TestEnvironment::NewTempFolder();
  QFile(folder + "/locked.dof9").open(QIODevice::WriteOnly);
  // The lock file's name holds the user, three dashes and the file name without its dot:
  // locked.dof9 becomes lockeddof9. The message takes someone_PC9 from the part before the dashes.
  QFile(folder + "/someone_PC9---lockeddof9.dat").open(QIODevice::WriteOnly);
  // The extension is matched whatever its case, and the name is passed on unchanged.
  OpenCommandLineFile("/data/School.TDF9");
  Responder().Answer(mrOk);
  OpenCommandLineFile(folder + "/locked.dof9");
  EXPECT_EQ(Responder().LastText(), "File locked.dof9 is being used by another user: someone_PC9.");
  // An unknown extension reaches no opener and raises no message, so no answer is queued for it.
  OpenCommandLineFile("/data/notes.txt");
  Responder().Answer(mrOk);
  OpenCommandLineFile("/data/Old.DOFX");
  EXPECT_EQ(Responder().LastText(), kDOVersion8Refused);
  OpenCommandLineFile("/data/Day.dof9");
  // The locked file, the text file and the refused .DOFX file are missing from the list; only the
  // two accepted ones got through.
  EXPECT_EQ(opened, (QStringList{"TD /data/School.TDF9", "DO /data/Day.dof9"}));
  // There is no fixture to do this, and the functions refer to the local list, which ends with the
  // test.
  FileSeams = TFileSeams();
}

TEST(HeaderTitle, DailyTasksOfTheDayShowTheDateState) {
  // A fixed date passed in as today keeps the results independent of the clock.
  const QDate today(2025, 3, 10);
  const struct {
    QDate active;
    const char* suffix;
    QColor colour;
  } cases[] = {{today.addDays(1), " (Future)", Qt::blue},
               {today, " (Today)", Qt::black},
               {today.addDays(-1), " (Completed)", QColor(0xA3, 0x00, 0xA3)}};
  for (const auto& c : cases) {
    const THeaderTitle title =
        HeaderTitleFor("View Master Timetable Today", DOM, DRMasterTimetables, true, c.active, today, "Tue", "11 Mar");
    // The trailing "Today" of the caption gives way to "for Tue: 11 Mar", and the suffix tells how
    // the active date lies to today.
    EXPECT_EQ(title.text, QString("Task: View Master Timetable for Tue: 11 Mar") + c.suffix);
    EXPECT_EQ(title.colour, c.colour);
  }
  // A caption without "Today" gets the date added at its end.
  EXPECT_EQ(HeaderTitleFor("Create Bulletin", DOM, DRBulletinMessage, true, today, today, "Mon", "10 Mar").text,
            "Task: Create Bulletin for Mon: 10 Mar (Today)");
  // This task keeps its caption as it is, even with an active date.
  EXPECT_EQ(HeaderTitleFor("View Uncounted Replacements Today", DOM, DRTeacherUnCountedRepsCycle, true, today, today,
                           "Mon", "10 Mar")
                .text,
            "Task: View Uncounted Replacements Today");
  EXPECT_EQ(HeaderTitleFor("View Teacher Changes Today", DOM, DRTeacherChanges, true, QDate(), today, "", "").text,
            "Task: View Teacher Changes Today");  // no active date yet
  // A timetable task has no date state, so its title takes a colour outside the three above.
  EXPECT_EQ(HeaderTitleFor("Enter Room Names", TD, NilD, true, today, today, "", "").colour, QColor(28, 47, 103));
}

TEST(MemoFindLine, FromTheCursorsLineDown) {
  const QStringList lines = {"alpha", "Beta one", "gamma", "beta two"};
  EXPECT_EQ(FindLineFrom(lines, 1, "BETA"), 1);  // the cursor's own line counts
  EXPECT_EQ(FindLineFrom(lines, 2, "beta"), 3);
  EXPECT_EQ(FindLineFrom(lines, 0, "delta"), -1);
  // An empty search text finds nothing; it does not match the first line.
  EXPECT_EQ(FindLineFrom(lines, 0, ""), -1);
}

}  // namespace
