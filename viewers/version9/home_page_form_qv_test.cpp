/*
 * Drives the version 9 main window through its own entry points: FormCreate builds the panes,
 * FormShow loads the data folder, and ClickMenuRespose with a drop-down entry switches to a task.
 * The tests then look at the widgets, the main grid and global state such as Project, RegG and the
 * picker items. Modal dialogs and messages go to the scripted responder, which replies in place of
 * a user and keeps the texts. Whether a load succeeds depends on whether the test copied the
 * sample files into its temporary folder before FormShow. A last, separate test checks the caption
 * text without a window.
 */
#include "viewers/version9/home_page_form_qv.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QPushButton>
#include <QShortcut>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "core/task_branches_qv.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "shell/about_form.h"
#include "ui/dialogs/progress_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_tree.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "platform/grid/grid_find_dialog.h"
#include "ui/grid/bottom_grid_form.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "ui/frame/home_page_hooks.h"
#include "viewers/version9/display_settings_qv_form.h"
#include "viewers/version9/format_display_qv.h"
#include "viewers/version9/print_install_qv.h"
#include "viewers/version9/published_data_qv.h"
#include "viewers/version9/select_list_view_items_form.h"
#include "viewers/version9/select_list_view_items_unit.h"

namespace {

// Gives each test a new folder, registry object and window. The window is only constructed here:
// each test calls FormCreate and then, if it needs loaded data, FormShow.
class HomePageFormQVTest : public ::testing::Test {
public:
  void SetUp() override {
    InstallDisplayQV();
    fFolder = TestEnvironment::NewTempFolder();
    RegG = new TRegG;
    // The load reads from this folder, so it has to be set before FormShow; it stays empty unless
    // the test puts files there.
    RegG->fDataLocation = fFolder;
    fForm = new THomePageFormQV;
  }
  void TearDown() override {
    // FormClose has to run while the window and Project still exist, so it comes ahead of both
    // deletes.
    fForm->FormClose();
    delete fForm;
    delete Project;
    // CreateCoreObjectsQV makes a project only when there is none, so a pointer left dangling here
    // would be taken for a live project by the next test.
    Project = nullptr;
    // The picker outlives the window; the next test starts with it empty.
    PickerItems().Clear();
    PickerItems().SetCheckBoxes(false);
    // The responder is shared by the tests as well. The first test expects no recorded texts after
    // its load, which messages left from another test would spoil.
    Responder().Reset();
  }
  void CopySample() {
    // ASSERT_TRUE returns from this helper only, so after a failed copy the calling test still
    // runs on, with the failure already recorded.
    for (const char* name : {"TimetableDays.xml", "251220090000_260105_sample.ptf9", "260105_sample.pdof9"})
      ASSERT_TRUE(QFile::copy(SourceTreeFile(QStringLiteral("testdata/viewer9/") + name),
                              QDir(fFolder).filePath(QString::fromUtf8(name))));
  }
  // The drop-down entry of the button with that tag that opens the task.
  QPushButton* MenuEntry(int ATag, TTaskQV ATask) {
    // The drop-down has to be filled for this button first, since the search goes through the
    // entries now in pnlMenuItems. An entry is matched by the task its tag maps to, not by its
    // caption; null means that the button does not offer the task.
    fForm->btnClick(ATag);
    for (auto* entry : fForm->pnlMenuItems->findChildren<QPushButton*>())
      if (MenuTaskOfBranchQV(entry->property("tag").toInt()) == ATask) return entry;
    return nullptr;
  }
  QString fFolder;
  THomePageFormQV* fForm = nullptr;
};

TEST_F(HomePageFormQVTest, StartsOnTheHomePageWithThePanesMadeAndShowsATaskWithThePickerDocked) {
  CopySample();
  fForm->FormCreate();
  // An assertion and not an expectation, because the lines below dereference these pointers.
  ASSERT_TRUE(SecondF && asgF && asgF2 && HeaderF && HeaderF2 && MemoF && MemoF2 && SuppListF && SuppListF2 &&
              BottomGridF && SelectListViewItemsF);
  EXPECT_EQ(SecondF->windowTitle(), "Supplementary Task");
  EXPECT_TRUE(SecondF->isAncestorOf(asgF2) && SecondF->isAncestorOf(HeaderF2) && SecondF->isAncestorOf(MemoF2));
  EXPECT_TRUE(fForm->pnlDisplay->isAncestorOf(asgF) && fForm->pnlDisplay->isAncestorOf(HeaderF));
  EXPECT_TRUE(fForm->tcQVPage->isAncestorOf(SuppListF));
  EXPECT_EQ(SuppListF->height(), 600);
  EXPECT_EQ(Project->GetModule(), QV);
  EXPECT_GT(TaskTree->tv->topLevelItemCount(), 0);

  // With the sample files in place the load must finish without a single message; the texts are
  // streamed out so that a failure shows what was said.
  fForm->FormShow();
  EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(PBarF()->Visible());
  // The home page: display, picker and tree hidden, buttons enabled.
  EXPECT_EQ(Project->GetTaskQV(), GICorvelleModule);
  EXPECT_TRUE(asgF->isHidden());
  EXPECT_TRUE(SelectListViewItemsF->isHidden());
  EXPECT_TRUE(TaskTree->isHidden());
  // isVisibleTo asks whether the widget would show if the form did, so the check holds although
  // this test never shows the window itself.
  EXPECT_TRUE(fForm->pnlImage->isVisibleTo(fForm));
  EXPECT_TRUE(fForm->pnlButtonsContainer->isEnabled());
  EXPECT_TRUE(HeaderF->sbHelp->isHidden());
  EXPECT_TRUE(HeaderF->sbSuppList->isHidden());
  // The data file keeps its full path while the timetable file appears by name alone, after one
  // blank.
  EXPECT_EQ(asgF->windowTitle(), QDir(fFolder).filePath("260105_sample.pdof9") + " 251220090000_260105_sample.ptf9");
  EXPECT_EQ(RegG->fFontSizeMainGrid, 0);
  EXPECT_TRUE(asgF->isAncestorOf(BottomGridF));

  QPushButton* entry = MenuEntry(1, GRTeacherTimetable);
  ASSERT_NE(entry, nullptr);
  fForm->ClickMenuRespose(entry);
  EXPECT_EQ(Project->GetTaskQV(), GRTeacherTimetable);
  EXPECT_TRUE(asgF->isVisibleTo(fForm));
  EXPECT_TRUE(HeaderF->isVisibleTo(fForm));
  EXPECT_FALSE(fForm->pnlImage->isVisibleTo(fForm));
  EXPECT_TRUE(SelectListViewItemsF->isVisibleTo(fForm));
  auto* body = fForm->tcQVPage->layout();
  EXPECT_EQ(body->indexOf(SelectListViewItemsF), 0);  // at the left of the display
  EXPECT_FALSE(fForm->pnlMenuItems->isVisible());

  // Clicking a teacher in the picker shows that teacher's timetable.
  auto* view = SelectListViewItemsF->findChild<QListView*>();
  ASSERT_NE(view, nullptr);
  int row = -1;
  for (int r = 0; r < PickerItems().Count(); ++r)
    if (PickerItems().Item(r).fCode.trimmed() == "T5") row = r;
  // Row stays -1 when the sample has no T5, and the index made below would then be invalid.
  ASSERT_GE(row, 0);
  // The signal is emitted directly, standing in for a mouse click on that row.
  emit view->clicked(view->model()->index(row, 0));
  // Picker rows count from 0 and item numbers from 1, so a teacher in row 4 gives number 5.
  EXPECT_EQ(GetTheNumber(lnTeacherQV), row + 1);
  EXPECT_EQ(MainAsg()->Cells(1, 1), "Absent");  // T5's 9ENG on the active Monday
  // Cells takes the column first and then the row: this is column 4, row 2, and the carriage
  // return splits the text into two lines.
  EXPECT_EQ(MainAsg()->Cells(4, 2), "9ENG\rR5");
}

TEST_F(HomePageFormQVTest, PrintAndDisplaySettingsOpenTheirDialogsOnceATaskIsShown) {
  InstallPrintQV();
  CopySample();
  fForm->FormCreate();
  fForm->FormShow();
  // Finds an action by its exact text, including the ampersand that marks the access key, and
  // gives null when there is none.
  const auto action = [this](const QString& AText) -> QAction* {
    for (QAction* item : fForm->menuBar()->findChildren<QAction*>())
      if (item->text() == AText) return item;
    return nullptr;
  };
  QAction* print = action("Print");
  QAction* settings = action("&Display Settings");
  ASSERT_TRUE(print && settings);
  EXPECT_EQ(print->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(settings->shortcut(), QKeySequence("Ctrl+D"));
  // Each key of the menu has that one owner in the window, or Qt would leave it to neither.
  for (const QShortcut* key : fForm->findChildren<QShortcut*>())
    if (const auto* owner = qobject_cast<const QWidget*>(key->parent()); key->isEnabled() && owner && owner->window() == fForm)
      for (const QKeySequence& menuKey : {print->shortcut(), settings->shortcut()})
        EXPECT_NE(key->key(), menuKey) << key->key().toString().toStdString();
  fForm->ClickMenuRespose(MenuEntry(1, GRTeacherTimetable));
  ASSERT_EQ(Project->GetTaskQV(), GRTeacherTimetable);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_TRUE(settings->isEnabled());
  QStringList forms;
  // Notes the class of each dialog and cancels it, so neither goes on to print or change settings.
  // A request without a form adds an empty string, which makes the comparison of the list below
  // fail.
  const auto record = [&forms](const TModalRequest& request) {
    forms << (request.form ? request.form->metaObject()->className() : "");
    return TModalReply{mrCancel, false, {}};
  };
  Responder().AnswerWith(record);
  print->trigger();
  Responder().AnswerWith(record);
  settings->trigger();
  EXPECT_EQ(forms, (QStringList{"TPrintF", "TDisplaySettingsQVF"}));
  EXPECT_NE(DisplaySettingsQVF, nullptr);
  // The print form, the hook and the office outputs live outside the fixture and TearDown leaves
  // them alone, so they are put back here before another test runs.
  FreePrintF();
  HomePageHooks().PrintGridClick = [] {};
  OfficeOutputs() = TOfficeOutputs();
}

TEST_F(HomePageFormQVTest, EditFindAndRefreshDisplayActOnTheGridOfTheTaskShown) {
  CopySample();
  fForm->FormCreate();
  fForm->FormShow();
  QAction* find = nullptr;
  QAction* refresh = nullptr;
  for (QAction* item : fForm->mnuEdit->actions()) {
    if (item->text() == "Find...") find = item;
    if (item->text() == "Refresh Display") refresh = item;
  }
  ASSERT_TRUE(find && refresh);
  EXPECT_EQ(find->shortcut(), QKeySequence("Ctrl+F"));
  // The home page shows no grid: nothing to find in.
  find->trigger();
  EXPECT_EQ(asgF->AdvGridFindDialog1, nullptr);

  fForm->ClickMenuRespose(MenuEntry(1, GRTeacherTimetable));
  auto* view = SelectListViewItemsF->findChild<QListView*>();
  ASSERT_NE(view, nullptr);
  for (int r = 0; r < PickerItems().Count(); ++r)
    if (PickerItems().Item(r).fCode.trimmed() == "T5") emit view->clicked(view->model()->index(r, 0));
  TAdvStringGrid* grid = MainAsg();
  ASSERT_EQ(grid->Cells(1, 1), "Absent");
  // Refresh rebuilds the display and keeps the current cell.
  grid->FocusCell(4, 2);
  // The marker text makes the rebuild visible: Absent can only come back if the refresh writes the
  // cell again.
  grid->SetCells(1, 1, "changed");
  refresh->trigger();
  EXPECT_EQ(grid->Cells(1, 1), "Absent");
  EXPECT_EQ(grid->Col(), 4);
  EXPECT_EQ(grid->Row(), 2);
  // Find opens the grid's find dialog with the current cell's text, and finds.
  find->trigger();
  ASSERT_NE(asgF->AdvGridFindDialog1, nullptr);
  EXPECT_TRUE(asgF->AdvGridFindDialog1->isVisible());
  EXPECT_EQ(asgF->AdvGridFindDialog1->edTextToFind->text(), "9ENG\rR5");
  asgF->AdvGridFindDialog1->edTextToFind->setText("Absent");
  EXPECT_TRUE(asgF->AdvGridFindDialog1->FindClick());
  // A successful find moves the current cell to the match. The text is compared and not the
  // position, so any cell holding Absent will do.
  EXPECT_EQ(grid->Cells(grid->Col(), grid->Row()), "Absent");
  asgF->AdvGridFindDialog1->close();
}

TEST_F(HomePageFormQVTest, AFailedLoadLeavesTheHomePageWithItsButtonsDisabled) {
  fForm->FormCreate();
  // No sample files were copied, so the load fails and reports it; the answers are queued
  // beforehand because the messages come up inside FormShow.
  for (int i = 0; i < 4; ++i) Responder().Answer(1);
  fForm->FormShow();
  EXPECT_FALSE(Responder().Texts().isEmpty());
  EXPECT_EQ(Project->GetTaskQV(), GICorvelleModule);
  EXPECT_FALSE(fForm->pnlButtonsContainer->isEnabled());
  EXPECT_TRUE(fForm->pnlInfo->isHidden());
  EXPECT_TRUE(asgF->isHidden());
  // Loading ran under the progress form, closed afterwards.
  const TPBarF* progress = PBarF();
  EXPECT_EQ(progress->Caption(), "Corvelle Version 9");
  EXPECT_EQ(progress->SubHeading(), "Please wait while loading data...");
  EXPECT_EQ(progress->Max(), 10 + 3);
  EXPECT_FALSE(progress->Visible());
  EXPECT_TRUE(SelectListViewItemsF->parentWidget() == fForm->tcQVPage);
  // The picker already has tcQVPage as its parent from FormCreate, but the layout does not hold it
  // yet, hence -1; after a good load the index is 0.
  EXPECT_EQ(fForm->tcQVPage->layout()->indexOf(SelectListViewItemsF), -1);  // docked only after a load
}

TEST_F(HomePageFormQVTest, AboutNamesTheViewerAndTheSchoolOfItsDataFolder) {
  QFile school(QDir(fFolder).filePath("NSchoolName.txt"));
  ASSERT_TRUE(school.open(QIODevice::WriteOnly));
  // The name is expected from the second line; the first line, School, must not appear in the
  // dialog.
  school.write("School\nHillside College\n");
  school.close();
  fForm->FormCreate();
  QString application, name;
  Responder().AnswerWith([&](const TModalRequest& request) {
    // The labels are read inside the callback, while the dialog is open, and copied into local
    // strings for the checks after the trigger.
    if (auto* about = qobject_cast<TAboutF*>(request.form)) {
      application = about->lblApplication->text();
      name = about->lblSchoolName->text();
    }
    return TModalReply{mrOk, false, {}};
  });
  QAction* action = nullptr;
  for (QAction* a : fForm->menuBar()->findChildren<QAction*>())
    if (a->text() == "About Corvelle") action = a;
  ASSERT_NE(action, nullptr);
  action->trigger();
  EXPECT_EQ(application, "Corvelle Version 9");
  EXPECT_EQ(name, "Hillside College");
}

// With several teachers selected the tool bar asks for its wide form; on a 1280-pixel screen the window
// still fits, the bar giving way to what its buttons need.
TEST_F(HomePageFormQVTest, ATaskWithSeveralItemsSelectedFitsATwelveEightyScreen) {
  CopySample();
  fForm->FormCreate();
  fForm->FormShow();
  QPushButton* entry = MenuEntry(1, GRTeacherTimetable);
  ASSERT_NE(entry, nullptr);
  fForm->ClickMenuRespose(entry);
  ASSERT_EQ(Project->GetTaskQV(), GRTeacherTimetable);
  // Guards the premise: with one teacher selected the wide form of the bar would not be tested.
  ASSERT_GT(GetNumberOfSelected(), 1);
  EXPECT_EQ(HeaderF->ToolBarTopRight->maximumWidth(), 600);
  EXPECT_LE(fForm->minimumSizeHint().width(), 1280);
  EXPECT_LE(fForm->minimumWidth(), 1280);
  // A button the next task hides gives its room back: the bar asks no more than what it still shows needs.
  QWidget* bar = HeaderF->ToolBarTopRight;
  HeaderF->sbSave->show();
  HeaderF->sbHelp->show();
  // The widths are worked out with both buttons showing and not again after they are hidden, so
  // the bar has to give the room back by itself.
  AdjustButtonsWidth(false);
  HeaderF->sbSave->hide();
  HeaderF->sbHelp->hide();
  EXPECT_LE(bar->minimumWidth(), bar->minimumSizeHint().width());
}

// The second case has no timetable file: the blank is still added, so the caption ends in a space.
TEST(MainGridCaptionQV, DataFileBlankAndTimetableName) {
  const struct {
    const char* data;
    const char* timetable;
    const char* caption;
  } cases[] = {
      {"/d/260105_sample.pdof9", "/d/251220090000_260105_sample.ptf9",
       "/d/260105_sample.pdof9 251220090000_260105_sample.ptf9"},
      {"/d/251220090000_260105_sample.ptf9", "", "/d/251220090000_260105_sample.ptf9 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MainGridCaptionQV(QString::fromUtf8(c.data), QString::fromUtf8(c.timetable)), c.caption) << c.data;
}

}  // namespace
