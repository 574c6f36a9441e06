/*
 * Drives the main window's menus through HomePageF and checks captions, enabled states, shortcuts
 * and what triggering an item does. A typical test puts file names into Project, turns to a page
 * with SelectPage, refreshes the items and then reads or triggers an action found by its caption.
 * Modal dialogs are answered by Responder(), so a reply has to be queued before the trigger that
 * brings the dialog up. Project, RegCore, ArchiveManager() and GlobalBoolean are shared state, and
 * several tests clear or preset them so that a check sees just its own effect.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "shell/home_page_fixture_test.h"

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_find_dialog.h"
#include "platform/secret_store.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/sort_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "ui/frame/image_lists_form.h"
#include "core/global_values.h"
#include "core/project.h"
#include "daily/file/archive_manager.h"
#include "daily/lists/di_conflicts_form.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "ui/frame/task_change.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/configured/export_configure_form.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_frame.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"

namespace {

// Adds caption lookups to the common home page fixture. Both helpers are static, so a lambda that
// captures nothing can call them, as the export and publish tests below do.
class HomePageMenus : public THomePageTest {
protected:
  // Keeps the menu's own order, so comparing the result with a list checks order and completeness
  // together. Separators are left out and may move without failing a test; a submenu adds its own
  // caption but not those of its children.
  static QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) captions << action->text();
    return captions;
  }
  // Looks at the top level of the menu and compares the whole caption, so trailing dots and any
  // '&' belong in the argument. The first match wins, and an unknown caption gives null, which is
  // why several callers assert the result before using it.
  static QAction* Item(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
      if (action->text() == caption) return action;
    return nullptr;
  }
};

TEST_F(HomePageMenus, TheMainMenuHasItsDesignedItems) {
  QStringList top;
  for (const QAction* action : HomePageF->menuBar()->actions()) top << action->text();
  EXPECT_EQ(top, QStringList({"File", "Edit", "&View", "Student Tasks", "Timetable Tasks", "Dazer Ovurududo Tasks",
                              "Help"}));
  EXPECT_EQ(Captions(HomePageF->mmNew), QStringList({"Zarered Iderovu File", "Timetable File", "Dazer Ovurududo File"}));
  EXPECT_EQ(Captions(HomePageF->mmViewFile), QStringList({"View Xml File", "View File Data", "View Timetable Data"}));
  // This reads the raw action list, so unlike Captions the count of 11 includes any separators.
  EXPECT_EQ(HomePageF->mmInteractiveGridDisplay->actions().size(), 11);
  // A submenu is shown or hidden through its menu action; the QMenu's own visibility just tells
  // whether it is popped up at the moment.
  EXPECT_FALSE(HomePageF->mmInteractiveGridDisplay->menuAction()->isVisible());
  EXPECT_EQ(Captions(HomePageF->mmHelp), QStringList({"Version 9 Help", "Send Support Ticket...",
                                                      "Help & Support Sign In...", "About Version 9"}));
  // These items are checked for presence alone, not for order. The caption is streamed into the
  // failure message because the loop would otherwise not tell which one is missing.
  for (const char* item : {"Upload V9 to Vantrell", "Open Last Used Timetable File", "Copy File ...",
                           "Save and Backup", "Save As Exam...", "Save To V8 Format...", "Print", "Import Data...",
                           "Export Data...", "Publish Timetable", "Configure Corvelle", "Check for Updates",
                           "Close Program"})
    EXPECT_TRUE(Item(HomePageF->mmFile, item)) << item;
}

// The page index and the item index differ by one: page 1 goes with element 0 of mmSaveItems and
// mmOpenItems, page 2 with element 1.
TEST_F(HomePageMenus, TheCurrentModuleOwnsTheFileItemsAndCtrlS) {
  // On the welcome page nothing can be created, opened or reopened.
  EXPECT_FALSE(HomePageF->mmNew->menuAction()->isEnabled());
  HomePageF->SelectPage(1);  // options module
  EXPECT_TRUE(HomePageF->mmNew->menuAction()->isEnabled());
  EXPECT_EQ(HomePageF->mmSaveItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_TRUE(HomePageF->mmOpenItems[0]->isEnabled());
  EXPECT_FALSE(HomePageF->mmOpenItems[1]->isEnabled());
  HomePageF->SelectPage(2);  // timetable module
  // The shortcut has to leave the old module's item as well as reach the new one. Qt treats a key
  // sequence shared by two active actions as ambiguous and triggers neither of them.
  EXPECT_TRUE(HomePageF->mmSaveItems[0]->shortcut().isEmpty());
  EXPECT_EQ(HomePageF->mmSaveItems[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_TRUE(HomePageF->mmOpenItems[1]->isEnabled());
  EXPECT_FALSE(HomePageF->mmOpenItems[0]->isEnabled());
}

TEST_F(HomePageMenus, OpenFilesEnableTheirModulesItems) {
  const QString options = NewFile("Options.sof9");
  HomePageF->SelectPage(1);
  // UpdateFileOpenItems takes no arguments, so the open file has to be in Project before it runs;
  // UpdateModulePageSO is given the name directly.
  Project->fFileSO = options;
  HomePageF->UpdateModulePageSO(options, QString());
  HomePageF->UpdateFileOpenItems();
  EXPECT_TRUE(HomePageF->mmSaveAsExam->isEnabled());
  EXPECT_TRUE(HomePageF->mmSaveToV8->isEnabled());
  EXPECT_TRUE(HomePageF->mmSOTasks->isEnabled());
  EXPECT_FALSE(HomePageF->mmExportToICal->menuAction()->isEnabled());

  // The daily module without a file: nothing of a file, no iCal export.
  HomePageF->SelectPage(3);
  // The options file is still set in Project at this point. The items below go off because the
  // current module has no file, not because no file is open at all.
  EXPECT_EQ(ProjectModule(), DOM);
  EXPECT_FALSE(HomePageF->mmSaveAsExam->isEnabled());
  EXPECT_FALSE(HomePageF->mmExportToICal->menuAction()->isEnabled());
  EXPECT_FALSE(HomePageF->mmClose->menuAction()->isEnabled());
  EXPECT_FALSE(HomePageF->mmSOTasks->isEnabled());
  EXPECT_EQ(HomePageF->mmImportData->text(), "Import Parameters");

  // A task change's menu states keep a module's task menu off while that module has no file.
  Project->fFileSO.clear();
  // Now the situation is reversed: a timetable file is open while the options page, which has
  // none, is current. A file of another module must not switch the student tasks on.
  Project->fFileTD = NewFile("School.tdf9");
  HomePageF->SelectPage(1);
  MenuItemsEnabledHomePage();
  EXPECT_FALSE(HomePageF->mmSOTasks->isEnabled());
}

// "View Conflicts" follows the daily archive while a daily file is open.
TEST_F(HomePageMenus, ViewConflictsFollowsTheDailyArchive) {
  // Issues left in the shared archive would turn the item on too early, so the test starts by
  // emptying it.
  ArchiveManager().ClearAllIssues();
  const DailyXML::IXMLDates_Date date = NewDailyOrganiserData().Get_Dates().Add();
  HomePageF->SelectPage(3);
  HomePageF->UpdateFileOpenItems();
  // Three conditions are varied one at a time: an issue in the archive, an open daily file and the
  // daily page being current. Here the issue exists but the file is missing, so the item stays
  // off.
  TArchiveManager::Keep(ArchiveManager().fRoomEdits, date.Get_RoomEdits().Add(), aeRoom);
  HomePageF->UpdateFileOpenItems();
  EXPECT_FALSE(HomePageF->mmViewConflicts->isEnabled());  // no daily file open
  Project->fFileDO = NewFile("School.dof9");
  HomePageF->UpdateFileOpenItems();
  EXPECT_TRUE(HomePageF->mmViewConflicts->isEnabled());
  // The file stays open and the issues go, which shows that an open daily file is not enough by
  // itself.
  ArchiveManager().ClearAllIssues();
  HomePageF->UpdateFileOpenItems();
  EXPECT_FALSE(HomePageF->mmViewConflicts->isEnabled());
  TArchiveManager::Keep(ArchiveManager().fAttendenceChanges, date.Get_AttendenceChanges().Add(), aeStudent);
  // File and issue are both present again, and the page alone turns the item off; going back to
  // page 3 turns it on without any other change.
  HomePageF->SelectPage(2);  // another module's page
  HomePageF->UpdateFileOpenItems();
  EXPECT_FALSE(HomePageF->mmViewConflicts->isEnabled());
  HomePageF->SelectPage(3);
  HomePageF->UpdateFileOpenItems();
  EXPECT_TRUE(HomePageF->mmViewConflicts->isEnabled());
  // The item lists the conflicts; once they are cleared it is off.
  QString listed;
  // The reply is computed while the conflicts form is up, because its text has to be read and its
  // button pressed before the modal run ends.
  Responder().AnswerWith([&listed](const TModalRequest& request) {
    auto* form = dynamic_cast<TConflictsForm*>(request.form);
    // The ASSERT macros cannot be used in a lambda that returns a value, so the check is an EXPECT
    // followed by an explicit return.
    EXPECT_TRUE(form);
    if (!form) return TModalReply{mrCancel, false, {}};
    listed = form->Memo1->toPlainText();
    // Queued before btn1Click so that a request raised by that click finds its reply while the
    // outer request is still being handled.
    Responder().Answer(mrOk);
    form->btn1Click();
    return TModalReply{mrCancel, false, {}};
  });
  HomePageF->mmViewConflicts->trigger();
  EXPECT_TRUE(listed.startsWith("There is an issue(s) with the following attendence changes.\n")) << listed.toStdString();
  EXPECT_FALSE(ArchiveManager().HasIssues());
  // There is no call of UpdateFileOpenItems after the trigger, so running the item has to refresh
  // its own state.
  EXPECT_FALSE(HomePageF->mmViewConflicts->isEnabled());
  FreeConflictsForm();
  Project->fFileDO.clear();
}

TEST_F(HomePageMenus, TaskMenusFollowTheTree) {
  QMenu* menu = HomePageF->mmTDTasks;
  // value(0) gives null for an empty list, where at(0) would stop the program, so an empty menu
  // ends in a normal test failure on the next line.
  QAction* home = menu->actions().value(0);
  ASSERT_TRUE(home);
  EXPECT_FALSE(home->menu());
  QAction* teachers = Item(menu, "Teacher Details");
  ASSERT_TRUE(teachers);
  ASSERT_TRUE(teachers->menu());  // a heading with children only opens its submenu
  EXPECT_EQ(teachers->menu()->actions().first()->text(), "Teacher Names");
  QAction* rooms = Item(menu, "Room Details");
  ASSERT_TRUE(rooms);
  EXPECT_FALSE(rooms->menu());
  // Images: top-level n, the children counter + 9 in the information stage.
  EXPECT_EQ(teachers->icon().cacheKey(), ImageListsF->imgNumbersAndLetters.at(menu->actions().indexOf(teachers)).cacheKey());
  EXPECT_EQ(teachers->menu()->actions().first()->icon().cacheKey(), ImageListsF->imgNumbersAndLetters.at(11).cacheKey());

  CreateObjectsTD();
  Project->fFileTD = NewFile("School.tdf9");
  HomePageF->SelectPage(2);
  // The submenu's first entry selects the teacher names task, while "Room Details", which has no
  // submenu, selects its task directly.
  teachers->menu()->actions().first()->trigger();
  EXPECT_EQ(Project->fTaskTD, TITeacherNames);
  rooms->trigger();
  EXPECT_EQ(Project->fTaskTD, TIRoomNames);
}

TEST_F(HomePageMenus, ExportMenusAreBuiltPerModule) {
  HomePageF->SelectPage(2);
  // The action is fetched once and kept over the page changes, so the checks below follow one item
  // as it gains and loses its submenu.
  QAction* exportItem = Item(HomePageF->mmFile, "Export Data...");
  ASSERT_TRUE(exportItem);
  ASSERT_TRUE(exportItem->menu());
  const QStringList td = {"Quick Export", "Admin System...", "Customise...", "Publish Timetable Today",
                          "V8.1 Corvelle..."};
  EXPECT_EQ(Captions(exportItem->menu()), td);
  EXPECT_EQ(Captions(HomePageF->PageOf(TD)->pmExport), td);
  HomePageF->SelectPage(1);
  // On the options page the item remains but has no submenu, so the menu of the previous module
  // must be detached and not just emptied.
  EXPECT_FALSE(exportItem->menu());
  EXPECT_EQ(HomePageF->mmImportData->text(), "Import Data...");
  HomePageF->SelectPage(3);
  EXPECT_EQ(Captions(HomePageF->PageOf(DOM)->pmExport), QStringList({"Corvelle", "Export Data...", "Quick Export"}));
}

// The daily page's "Corvelle" button and its pop-up item both publish for the staff viewers; a data folder
// that has gone away stops both with the export's own message.
TEST_F(HomePageMenus, TheDailyCorvelleButtonPublishesForTheViewersAsItsPopUpItemDoes) {
  Project->fFileDO = NewFile("Daily.dof9");
  HomePageF->SelectPage(3);
  ASSERT_EQ(Project->GetModule(), DOM);
  // Module buttons for file work are off without a file; this refresh is what the enabled check
  // two lines down relies on.
  HomePageF->UpdateModulePageDO(Project->fFileDO, QString());
  QPushButton* button = HomePageF->Button(DOM, "Corvelle");
  ASSERT_TRUE(button && button->isEnabled());
  EXPECT_EQ(button->toolTip(), "Export Corvelle files");
  // A path below the test folder that this test does not create, so the export meets a folder that
  // does not exist.
  RegCore->fQVDataFolder = QDir(fFolder).filePath("gone");
  // Each lambda has its own type; wrapping them in std::function lets one loop run the button and
  // the pop-up item through the same checks.
  for (const std::function<void()>& press : std::initializer_list<std::function<void()>>{
           [button] { button->click(); },
           [] { Item(HomePageF->PageOf(DOM)->pmExport, "Corvelle")->trigger(); }}) {
    // Without the reset the second round would join the first round's message to its own and the
    // comparison with a single text would fail.
    Responder().Reset();
    Responder().Answer(mrOk);
    press();
    EXPECT_EQ(Responder().Texts().join("\n").toStdString(),
              "The nominated folder does not exist. V9 Corvelle files were not exported.");
  }
  // RegCore outlives the loop, so the missing folder is taken out again.
  RegCore->fQVDataFolder.clear();
}

TEST_F(HomePageMenus, CustomiseOffersToSaveThenOpensTheConfiguredExportEditor) {
  CreateObjectsTD();
  Project->fFileTD = NewFile("School.tdf9");
  HomePageF->SelectPage(2);
  // The main menu and the page's pop-up each have a "Customise..." action, and both must lead to
  // the same editor.
  for (QMenu* menu : {HomePageF->mmExportData, HomePageF->PageOf(TD)->pmExport}) {
    QAction* customise = Item(menu, "Customise...");
    ASSERT_TRUE(customise);
    QString opened;
    Responder().AnswerWith([&opened](const TModalRequest& ARequest) {
      // The title is copied while the dialog is up. If another kind of form opens, the cast gives
      // null, opened stays empty and the comparison below fails.
      if (auto* form = dynamic_cast<TExportConfigureF*>(ARequest.form)) opened = form->windowTitle();
      TModalReply reply;
      reply.modalResult = mrCancel;
      return reply;
    });
    customise->trigger();
    EXPECT_EQ(opened, "Customise Export Files");
    EXPECT_EQ(EC, nullptr);  // the model goes with the dialog
  }
  // With unsaved changes the question comes before the editor. Cancel is the one reply queued
  // here, so the editor is not expected to follow.
  FileHasChanges(TD);
  Responder().Answer(mrCancel);
  Item(HomePageF->mmExportData, "Customise...")->trigger();
  EXPECT_EQ(Responder().LastText(), "Save changes to School.tdf9 prior to exporting?");
  FreeExportConfigureF();
}

// The menu item and the timetable page's button show the publish history in the second form.
TEST_F(HomePageMenus, PublishTimetableShowsThePublishHistory) {
  CreateObjectsTD();
  Project->fFileTD = NewFile("School.tdf9");
  // The timetable has no periods, so refreshing its page brings up a message that needs a reply.
  Responder().Answer(mrOk);  // the empty timetable's message on its page
  HomePageF->SelectPage(2);
  HomePageF->UpdateModulePageTD(Project->fFileTD);
  // A known starting task, so that the last check in the loop can tell that it is restored after
  // the dialog.
  Project->fTaskTD = TITeacherNames;
  for (const std::function<void()>& press :
       std::initializer_list<std::function<void()>>{[] { Item(HomePageF->mmFile, "Publish Timetable")->trigger(); },
                                                    [] { HomePageF->Button(TD, "Publish Timetable")->click(); }}) {
    bool shown = false;
    Responder().AnswerWith([&shown](const TModalRequest& ARequest) {
      // The task and GlobalBoolean are switched just for the time the form is shown, so they are
      // tested inside the reply. If no dialog comes up, shown stays false.
      shown = ARequest.kind == TModalRequest::Kind::Form && Project->fTaskTD == TRPublishHistory && GlobalBoolean;
      TModalReply reply;
      reply.modalResult = mrCancel;
      return reply;
    });
    press();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(GlobalBoolean);
    EXPECT_EQ(Project->fTaskTD, TITeacherNames);
  }
}

TEST_F(HomePageMenus, ReopenFileListsTheCurrentModulesRecentFiles) {
  const QStringList files = {NewFile("A.tdf9"), NewFile("B.tdf9")};
  // B is opened first and A second. The latest file heads the list, so B is expected at index 1.
  RecentFileOpened(TD, files[1]);
  RecentFileOpened(TD, files[0]);
  HomePageF->SelectPage(2);
  ASSERT_EQ(HomePageF->mmReopenFile->actions().size(), 2);
  EXPECT_EQ(HomePageF->mmReopenFile->actions().at(1)->text(), QDir::toNativeSeparators(files[1]));
  // Each module has its own list; the two timetable files must not appear under the options
  // module.
  HomePageF->SelectPage(1);
  EXPECT_TRUE(HomePageF->mmReopenFile->actions().isEmpty());
}

TEST_F(HomePageMenus, FindOpensTheGridsFindDialogAndTheViewMenuTogglesPanes) {
  TAStringGridF* form = GetASgForm();
  ASSERT_NE(form, nullptr);
  form->asg->SetColCount(3);
  form->asg->SetRowCount(3);
  // The column comes first in SetCells: column 1, row 2 is the cell that SetCol and SetRow then
  // make current. The dialog is expected to start with that cell's text.
  form->asg->SetCells(1, 2, "Ann");
  form->asg->SetCol(1);
  form->asg->SetRow(2);
  Item(HomePageF->mmEdit, "Find...")->trigger();
  ASSERT_NE(form->AdvGridFindDialog1, nullptr);
  EXPECT_TRUE(form->AdvGridFindDialog1->isVisible());
  EXPECT_EQ(form->AdvGridFindDialog1->windowTitle(), "Find text");
  EXPECT_EQ(form->AdvGridFindDialog1->edTextToFind->text(), "Ann");
  form->AdvGridFindDialog1->close();
  // The pane may start shown or hidden, so the old value is read first and the test expects its
  // opposite, both in the setting and in the item's check mark.
  const bool tree = RegCore->fTaskTreeShow;
  Item(HomePageF->mmView, "Show Task Tree Pane")->trigger();
  EXPECT_EQ(RegCore->fTaskTreeShow, !tree);
  EXPECT_EQ(Item(HomePageF->mmView, "Show Task Tree Pane")->isChecked(), !tree);
}

// Edit > "Find Item ..." and View > "Sort Students..." / "Sort Teachers..." do what the grid's pop-up items do:
// the name picker of the task's list kind, the sort dialog of the module's students or teachers.
TEST_F(HomePageMenus, FindItemAndTheSortsRunTheGridsPopUpItems) {
  CreateObjectsTD();
  Project->fFileTD = NewFile("School.tdf9");
  Project->fModule = TD;
  Project->fTaskTD = TITeacherNames;
  InitialiseGrid();
  // The exact request count below would otherwise include anything asked during the preparation.
  Responder().Reset();
  Responder().Answer(mrCancel);
  Item(HomePageF->mmEdit, "Find Item ...")->trigger();
  ASSERT_EQ(Responder().Requests().size(), 1u);
  // The form is examined after its modal run has ended, so the picker must still exist then;
  // closing it must not delete it.
  EXPECT_NE(qobject_cast<TNamePickF*>(Responder().Requests().back().form), nullptr);

  const struct {
    const char* caption;
    TSortType kind;
  } sorts[] = {{"Sort Students...", srStudentsTD}, {"Sort Teachers...", srTeachersTD}};
  for (const auto& c : sorts) {
    SCOPED_TRACE(c.caption);
    // Resetting the type ensures that the value compared below was set by this trigger.
    SortTypeUnit = srNil;
    Responder().Answer(mrCancel);
    Item(HomePageF->mmView, c.caption)->trigger();
    EXPECT_EQ(SortTypeUnit, c.kind);
  }
  SortTypeUnit = srNil;
  FreeSortForm();

  // A task without a list kind has no item to find: nothing opens.
  Project->fTaskTD = TIParametersGeneral;
  InitialiseGrid();
  // No reply is queued this time. An unchanged request count shows that nothing opened, and zero
  // pending answers shows that each earlier reply was used by a dialog.
  const auto asked = Responder().Requests().size();
  Item(HomePageF->mmEdit, "Find Item ...")->trigger();
  EXPECT_EQ(Responder().Requests().size(), asked);
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

}  // namespace

// File > "Upload V9 to Vantrell" opens the upload wizard on the welcome page, once Vantrell is activated
// and no file is open.
TEST_F(HomePageMenus, UploadV9ToVantrellOpensTheUploadWizard) {
  // WizardF has to exist before the conversion form, which is created with it as its argument.
  CreateWizardF(nullptr);
  CreateWizardConvertF(WizardF);
  QAction* upload = Item(HomePageF->mmFile, "Upload V9 to Vantrell");
  ASSERT_TRUE(upload);
  // The first trigger runs before the Vantrell settings are filled in and gets just a message; the
  // second uses the same action once they are set.
  Responder().Answer(mrOk);
  upload->trigger();
  EXPECT_EQ(Responder().LastText(), "Please Activate Vantrell in Welcome Page.");
  RegCore->fZORPath = "http://127.0.0.1:9";  // nothing listens: the sign-in fails and lists no school
  RegCore->fZORSystemToken = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
  RegCore->fZORSystemSecret = "ABCDEF01-2345-6789-ABCD-EF0123456789";
  RegCore->fZORUserName = "office";
  RegCore->fZORPassword = "Right1";
  QString title;
  // -1 is not the index of a tab, so the page check fails if the wizard never opens.
  int page = -1;
  Responder().AnswerWith([&](const TModalRequest&) {
    title = WizardF->windowTitle();
    page = WizardConvertF->pcConvert->currentIndex();
    return TModalReply{mrCancel, false, {}};
  });
  upload->trigger();
  EXPECT_EQ(title, "Upload to Vantrell Wizard");
  EXPECT_EQ(page, TWizardConvertF::tsMultipleSchool);
  // Running the wizard must leave the program on the welcome page's module.
  EXPECT_EQ(Project->GetModule(), HP);
  FreeWizardF();
}
