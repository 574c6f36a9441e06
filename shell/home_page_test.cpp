/*
 * Checks the home page window: what its pages, labels, buttons and caption show for open, recent
 * and missing files, and what happens when the user leaves a page. Many timetable tests start with
 * OpenTimetable, then act through SelectPage or a button and compare the page shown with the
 * module and task held in Project. Hooks in DisplayTD, HomePageNeighbours, ModelFacts and
 * FileSeams take the place of the other parts of the program and record or steer what is called.
 * Replies for modal questions are queued in Responder() before the action, and the number of
 * requests shows whether anything further was asked.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "shell/home_page_fixture_test.h"
#include "shell/recent_files.h"

#include "platform/registry.h"
#include "platform/secret_store.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "core/model_facts.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "ui/frame/task_change.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"

namespace {

// A timetable file can be opened in the timetable module.
class HomePage : public THomePageTest {
protected:
  // Opens a timetable of two periods in the timetable module, as the opener does.
  QString OpenTimetable() {
    // The day and the two periods are added before the page is refreshed. Refreshing a timetable
    // without periods brings up a message, and a caller would then have to queue a reply for it.
    CreateObjectsTD();
    DayTDList->AddToList("Monday", "Mon", 1, 2, QString());
    for (int p = 1; p <= 2; ++p)
      PeriodTDList->Add(new TPeriodTD(QString(), p, -1, p, p, 1, false, true, true, true, QString(), QString(),
                                      QString(), QString()));
    const QString file = NewFile("School.tdf9");
    // Module and file name go into Project first, because UpdateFileOpenItems takes no arguments
    // and works from the state it finds.
    Project->SetModule(TD);
    Project->fFileTD = file;
    HomePageF->UpdateModulePageTD(file);
    HomePageF->UpdateFileOpenItems();
    return file;
  }
  // The label is passed as a pointer to member, so one helper serves any QLabel of a module page,
  // for example lblFile or lblBackup.
  QLabel* Label(TModule module, QLabel* THomePageF::TModulePage::*label) {
    return HomePageF->PageOf(module)->*label;
  }
  // Finds the index from the page widget, so tests need not know the tab order. A widget that is
  // not a tab of pc1 gives -1.
  static int PageIndex(QWidget* page) { return HomePageF->pc1->indexOf(page); }
};

TEST_F(HomePage, PagesShowTheirTitlesFileLabelsAndTaskButtons) {
  EXPECT_EQ(HomePageF->pc1->count(), 4);
  EXPECT_EQ(HomePageF->pc1->tabText(0), "Welcome Page");
  EXPECT_EQ(HomePageF->pc1->tabText(1), "Zarered Iderovu Module");
  EXPECT_EQ(HomePageF->pc1->tabText(2), "Duzivaruz Aduvirerada Module");
  EXPECT_EQ(HomePageF->pc1->tabText(3), "Dazer Ovurududo Module");
  EXPECT_EQ(HomePageF->PageOf(DOM)->lblTitle->text(), "Dazer Ovurududo Module - Home Page");
  for (TModule module : {SO, TD, DOM}) {
    // "Nil" is the text for a missing file, and the label tests further down rely on it too.
    EXPECT_EQ(Label(module, &THomePageF::TModulePage::lblFile)->text(), "Nil");
    EXPECT_EQ(Label(module, &THomePageF::TModulePage::lblBackup)->text(), "Nil");
    // Without a file only "New File..." and "Open File..." can be used.
    for (const char* caption : {"New File...", "Open File..."}) EXPECT_TRUE(HomePageF->Button(module, caption)->isEnabled());
    for (const char* caption : {"Save", "Close File", "Copy File...", "Email Data to Support"})
      EXPECT_FALSE(HomePageF->Button(module, caption)->isEnabled()) << caption;
  }
  ASSERT_TRUE(HomePageF->Button(TD, "Curriculum Details"));
  ASSERT_TRUE(HomePageF->Button(DOM, "Summary Reports"));
  EXPECT_TRUE(HomePageF->Button(TD, "Quick Export")->toolTip().startsWith("Admin System..."));
}

TEST_F(HomePage, OpeningATimetableRefreshesItsPageAndCaption) {
  const QString file = OpenTimetable();
  // No page was selected by the test; opening the file is what brings the timetable page to the
  // front.
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsTDModule);
  QLabel* label = Label(TD, &THomePageF::TModulePage::lblFile);
  EXPECT_EQ(label->text(), "School.tdf9");
  EXPECT_EQ(label->toolTip(), QDir::toNativeSeparators(file));
  EXPECT_TRUE(HomePageF->Button(TD, "Save")->isEnabled());
  EXPECT_TRUE(HomePageF->Button(TD, "Requirements")->isEnabled());
  EXPECT_TRUE(HomePageF->windowTitle().startsWith("Marlowick Version 9."));
  EXPECT_TRUE(HomePageF->windowTitle().endsWith(": Timetable File: School.tdf9"));
  // The two periods made by OpenTimetable are the reason that nothing is asked here, in contrast
  // to the next step.
  EXPECT_TRUE(Responder().Requests().isEmpty());

  // A timetable without periods asks for them once the page is refreshed.
  FreeObjectsTD();
  // The lists are rebuilt empty while the file name stays the same, so the missing periods are the
  // one thing that changes.
  CreateObjectsTD();
  Responder().Answer(mrOk);
  HomePageF->UpdateModulePageTD(file);
  EXPECT_EQ(Responder().LastText(),
            "Enter days and periods in [1B] Day Names and Periods per Day before attending to other tasks.");

  // The page follows the name it is given: Project still holds the file, yet an empty argument
  // shows the page as closed.
  HomePageF->UpdateModulePageTD(QString());
  EXPECT_EQ(label->text(), "Nil");
  EXPECT_FALSE(HomePageF->Button(TD, "Save")->isEnabled());
}

TEST_F(HomePage, TheCaptionNamesEachOpenFileWithTheDailyDate) {
  Project->fFileSO = NewFile("Options.sof9");
  Project->fFileDO = NewFile("Daily.dof9");
  // The caption gets the day and date through these hooks, so the test needs no daily data of its
  // own.
  ModelFacts.fActiveDayNameDO = [] { return QStringLiteral("Monday"); };
  // The first of February 2027 must appear as 1/2/27: day before month, no leading zeros and a
  // two-digit year.
  ModelFacts.fActiveDateDO = [] { return QDate(2027, 2, 1); };
  EXPECT_TRUE(HomePageCaption().endsWith(": Student File: Options.sof9: Dazer Ovurududo File: Daily.dof9 Monday: "
                                         "1/2/27"));
  HomePageF->UpdateModulePageDO(Project->fFileDO, QString());
  EXPECT_EQ(HomePageF->PageOf(DOM)->lblDate->text(), "1/2/27");
  EXPECT_EQ(HomePageF->PageOf(DOM)->lblDay->text(), "Monday");
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsDOModule);
  // ModelFacts is shared, so the hooks are removed for later tests. The checks above are EXPECTs,
  // which carry on after a failure, so this line is still reached.
  ModelFacts = TModelFacts();
}

TEST_F(HomePage, RecentFilesFillTheWelcomePageAndOpenTheFirst) {
  // A reference, so the checks after the update read the live labels and not a copy of the record.
  THomePageF::TWelcomeModule& w = HomePageF->PageOf(TD)->welcome;
  EXPECT_FALSE(w.btnOpenLastUsed->isEnabled());
  EXPECT_EQ(w.lblFile->text(), "File: Nil");
  EXPECT_EQ(w.lblFileLocation->text(), "File Location: Nil");

  CreateObjectsTD();
  const QString first = NewFile("Latest.tdf9");
  const QString second = NewFile("Older.tdf9");
  // The order of the list matters: its first entry is the one shown on the welcome page and opened
  // by OpenLastUsed.
  HomePageF->UpdateMRUFilesTD({first, second});
  EXPECT_TRUE(w.btnOpenLastUsed->isEnabled());
  EXPECT_TRUE(HomePageF->mmOpenLastUsed[1]->isEnabled());
  EXPECT_EQ(w.lblFile->text(), "File: Latest.tdf9");
  EXPECT_EQ(w.lblFileLocation->text(), "File Location: " + QDir::toNativeSeparators(fFolder));
  QMenu* menu = HomePageF->PageOf(TD)->pmRecentFiles;
  // Two files give three actions, because a disabled entry stands first. Each file's action
  // carries its zero-based place in the list: action 2 holds 1, which is Older.tdf9.
  ASSERT_EQ(menu->actions().size(), 3);
  EXPECT_FALSE(menu->actions().first()->isEnabled());
  EXPECT_EQ(menu->actions().at(2)->data().toInt(), 1);

  FileSeams.TD.Open = [](const QString& name, bool) { Project->fFileTD = name; };  // the opener, as far as this needs it
  HomePageF->OpenLastUsed(TD);
  EXPECT_EQ(Project->GetFileTD(), first);
  // Shows that the stored index is used; opening the first entry again would leave Latest.tdf9 in
  // Project.
  menu->actions().at(2)->trigger();
  EXPECT_EQ(Project->GetFileTD(), second);
}

TEST_F(HomePage, LeavingAModuleClosesItsTaskThenOffersToSave) {
  OpenTimetable();
  // A task has to be open, since the closing hook set below belongs to its display.
  ASSERT_TRUE(TaskChangeTD(TIDayNames));
  // The hook and the dialog reply write to one list, so comparing it checks their order as well as
  // that both took place.
  QStringList steps;
  DisplayTD.CheckOnClose = [&steps] {
    steps << "task closes";
    return true;
  };
  FileHasChanges(TD);
  const QString question = "Save changes to School.tdf9 prior to changing modules?";
  const auto cancelled = [&steps](const TModalRequest& request) {
    steps << request.text;
    return TModalReply{mrCancel, false, {}};
  };
  Responder().AnswerWith(cancelled);
  HomePageF->SelectPage(PageIndex(HomePageF->tsSOModule));
  EXPECT_EQ(steps, QStringList({"task closes", question}));
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsTDModule);
  EXPECT_EQ(ProjectModule(), TD);
  // The task is closed before the question is asked, and cancelling does not reopen it. Page and
  // module stay, but the module is back at its own top task.
  EXPECT_EQ(Project->fTaskTD, TITimetableDevelopmentModule);

  // A display that may not be left keeps the page and asks nothing.
  ASSERT_TRUE(TaskChangeTD(TIDayNames));
  steps.clear();
  DisplayTD.CheckOnClose = [&steps] {
    steps << "refused";
    return false;
  };
  HomePageF->SelectPage(PageIndex(HomePageF->tsSOModule));
  // The file still has unsaved changes, but a refusal by the display comes first and ends the page
  // change before the save question.
  EXPECT_EQ(steps, QStringList({"refused"}));
  // A refused close leaves the task open, unlike the cancelled question above.
  EXPECT_EQ(Project->fTaskTD, TIDayNames);
  // The hook captures the local list by reference and refuses each close, so it must go before the
  // next page change and before the test ends.
  DisplayTD.CheckOnClose = nullptr;

  // Keys of the page control ask as well.
  steps.clear();
  Responder().AnswerWith(cancelled);
  // Ctrl+PageUp is the tab control's own key for the previous tab. The event is sent straight to
  // pc1, so the test does not depend on keyboard focus.
  QKeyEvent previousPage(QEvent::KeyPress, Qt::Key_PageUp, Qt::ControlModifier);
  QApplication::sendEvent(HomePageF->pc1, &previousPage);
  // Just the question is recorded, as no hook is set now; the changes are still unsaved because
  // the first question was cancelled.
  EXPECT_EQ(steps, QStringList({question}));
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsTDModule);

  Responder().Answer(mrNo);  // not saved: the change goes on
  HomePageF->SelectPage(PageIndex(HomePageF->tsSOModule));
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsSOModule);
  EXPECT_EQ(ProjectModule(), SO);
  // The options module has become current without a file, so its task menu must be off.
  EXPECT_FALSE(HomePageF->mmSOTasks->isEnabled());
}

TEST_F(HomePage, AChangedLinkedTimetableIsOfferedOnEachReturnUntilAccepted) {
  Project->fFileSO = NewFile("Options.sof9");
  bool modified = true;
  int rereads = 0;
  HomePageNeighbours.LinkedTimetableModifiedSO = [&modified] { return modified; };
  // Rereading clears the flag, as a real update would bring the data level with the file; the
  // count tells how often it ran.
  HomePageNeighbours.RereadLinkedTimetableSO = [&modified, &rereads] { modified = false, ++rereads; };
  const QString question = "The linked Timetable file has been modified since opening the Zarered Iderovu file. Do "
                           "you wish to update the timetable data in the student file?";
  // The first visit answers No, which leaves the file modified, so the second visit asks again and
  // gets Yes. Returning to the welcome page in between makes each visit a fresh entry.
  for (int answer : {mrNo, mrYes}) {
    Responder().Answer(answer);
    HomePageF->SelectPage(PageIndex(HomePageF->tsSOModule));
    EXPECT_EQ(Responder().LastText(), question);
    HomePageF->SelectPage(PageIndex(HomePageF->tsWelcome));
  }
  EXPECT_EQ(rereads, 1);
  HomePageF->SelectPage(PageIndex(HomePageF->tsSOModule));
  // The third visit adds no request: after the one accepted update there is nothing left to offer.
  EXPECT_EQ(Responder().Requests().size(), 2);
}

TEST_F(HomePage, AProgramPageChangeLeavesTheModuleAndAPinnedPageStays) {
  HomePageF->ShowPageByProgram(HomePageF->tsDOModule);
  // The daily page is shown, but the current module is HP. Turning a page by program does not
  // enter its module, while SelectPage does.
  EXPECT_EQ(ProjectModule(), HP);
  HomePageF->SelectPage(PageIndex(HomePageF->tsTDModule));
  EXPECT_EQ(ProjectModule(), TD);

  // With this value the move to another module's page is refused without a question, while the
  // welcome page can still be reached.
  ParamValue = 2;
  HomePageF->SelectPage(PageIndex(HomePageF->tsSOModule));
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsTDModule);
  EXPECT_EQ(ProjectModule(), TD);
  EXPECT_TRUE(HomePageF->pnlTDContainer->isEnabled());
  EXPECT_FALSE(HomePageF->pnlSOContainer->isEnabled());
  HomePageF->SelectPage(PageIndex(HomePageF->tsWelcome));
  EXPECT_EQ(HomePageF->pc1->currentWidget(), HomePageF->tsWelcome);
}

TEST_F(HomePage, FileAndBackupLabelsOfferTheirFolderAsDefault) {
  const QString file = OpenTimetable();
  // The default must differ from the file's folder, because a click asks nothing when the two are
  // the same.
  RegCore->SetDefaultFolder(TestEnvironment::NewTempFolder());
  Responder().Answer(mrYes);
  HomePageF->FileLabelClick();
  EXPECT_EQ(Responder().LastText(), "Do you wish to change the default timetable data folder in Configure Settings to " +
                                        QDir::toNativeSeparators(fFolder) + "?");
  // The folders are compared as QDir, so a different spelling of the same path, such as a trailing
  // separator, does not matter.
  EXPECT_EQ(QDir(RegCore->GetDefaultFolder()), QDir(fFolder));
  // Reading the registry directly shows that the accepted folder was stored and not just kept in
  // RegCore.
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Marlowick\\Kestrane\\Settings"));
  EXPECT_EQ(QDir(reg.ReadString("Default timetable folder")), QDir(fFolder));

  // The same folder asks nothing; a backup label showing "Nil" does nothing.
  HomePageF->FileLabelClick();
  HomePageF->BackupLabelClick(TD);
  // Still the one request from the first click, so neither of the two clicks above asked anything.
  EXPECT_EQ(Responder().Requests().size(), 1);

  const QString backups = TestEnvironment::NewTempFolder();
  // The label shows the bare file name, yet the click below offers the folder, so the full path
  // has to be kept apart from the text.
  HomePageBackupLabel(TD, QDir(backups).filePath("School 1_01_2027.tdf9"));
  EXPECT_EQ(Label(TD, &THomePageF::TModulePage::lblBackup)->text(), "School 1_01_2027.tdf9");
  Responder().Answer(mrNo);
  HomePageF->BackupLabelClick(TD);
  EXPECT_EQ(Responder().LastText(), "Do you wish to change the default backup folder in Configure Settings to " +
                                        QDir::toNativeSeparators(backups) + "?");
  // Answering No must leave the old backup folder in place.
  EXPECT_NE(QDir(RegCore->GetDefaultBackupFolder()), QDir(backups));
}

TEST_F(HomePage, RequirementsOffersToCreateTheSheetsWhenNoneExist) {
  OpenTimetable();
  int created = 0;
  // Maps a sheet number to a path in the test folder: sheet 9 becomes R9.csv. None of these files
  // exists at first, which is what leads to the offer.
  HomePageNeighbours.RequirementFileName = [this](int sheet) { return QDir(fFolder).filePath(QString("R%1.csv").arg(sheet)); };
  HomePageNeighbours.CreateAllRequirementSheets = [&created] { ++created; };
  Responder().Answer(mrYes);
  HomePageF->Button(TD, "Requirements")->click();
  EXPECT_EQ(Responder().LastText(), "As no requirement files are recorded, do you want to create all 17 display "
                                    "requirements from the current database?");
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Project->fTaskTD, TIRequirements);

  // With one sheet present nothing is asked.
  ASSERT_TRUE(HomePageSelect());
  // This is the name the hook gives for sheet 9. One existing sheet, and not necessarily the
  // first, is enough to stop the offer.
  NewFile("R9.csv");
  HomePageF->Button(TD, "Requirements")->click();
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(created, 1);
  // The task opens in both cases; the question decides just whether the sheets are created.
  EXPECT_EQ(Project->fTaskTD, TIRequirements);
}

TEST_F(HomePage, TaskButtonsSelectTheirTasksAndListTheBranchChildren) {
  OpenTimetable();
  HomePageF->Button(TD, "Curriculum Details")->click();
  EXPECT_EQ(Project->fTaskTD, TIClassInformation);
  // The pop-up is found by its object name among the button's children. A button whose task has no
  // children, such as "Edit Timetable", must not have a menu at all.
  QMenu* pop = HomePageF->Button(TD, "Teacher Details")->findChild<QMenu*>("pmTasks");
  ASSERT_TRUE(pop);
  ASSERT_FALSE(pop->actions().isEmpty());
  EXPECT_TRUE(HomePageF->Button(TD, "Edit Timetable")->findChildren<QMenu*>().isEmpty());
  pop->actions().first()->trigger();
  EXPECT_EQ(Project->fTaskTD, TITeacherNames);
}

TEST_F(HomePage, TheDailyCheckBoxStoresItsState) {
  HomePageF->cbDOOpenToday->click();
  // The setting is compared with the box itself after the click, so the test holds whether the box
  // starts ticked or not.
  EXPECT_EQ(RegCore->fDOOpenToday, HomePageF->cbDOOpenToday->isChecked());
  EXPECT_EQ(HomePageF->cbDOOpenToday->text(), "Open file at today's date");
}

}  // namespace

TEST_F(HomePage, TheFileRoutinesRefreshThePages) {
  // Starting with School.tdf9 on the page makes sure that the name checked below comes from the
  // refresh.
  OpenTimetable();
  const QString file = NewFile("Other.tdf9");
  Project->fFileTD = file;
  // This call passes a flag and no name, so the page has to take the file name from Project, which
  // is why it is set first.
  HomePageUpdateModulePage(TD, true);
  QLabel* label = Label(TD, &THomePageF::TModulePage::lblFile);
  EXPECT_EQ(label->text(), "Other.tdf9");

  RecentFileOpened(TD, file);
  EXPECT_EQ(HomePageRecentFiles(TD), QStringList{file});
  EXPECT_EQ(HomePageF->PageOf(TD)->welcome.lblFile->text(), "File: Other.tdf9");

  HomePageUpdateModulePage(TD, false);
  // Project still holds the name; the false flag alone makes the page show no file.
  EXPECT_EQ(label->text(), "Nil");
}

namespace {

// However long a file's name, the home page keeps a width a 1024-pixel screen holds, the labels show the
// name shortened and their hints the whole of it; pages too big for the window scroll.
TEST_F(HomePage, LongFileNamesNeitherWidenTheWindowNorGetLost) {
  CreateObjectsTD();
  // The length is split between a folder of 120 characters and a file name of 95 with its
  // extension, since file systems commonly limit a single name to 255.
  const QString folder = fFolder + "/" + QString(120, 'f');
  QDir().mkpath(folder);
  const QString file = NewFile(folder, QString(90, 'n') + ".tdf9");
  HomePageF->UpdateMRUFilesTD({file});
  Project->fFileTD = file;
  Responder().Answer(mrOk);  // the file has no periods yet
  HomePageF->UpdateModulePageTD(file);
  for (int page = 0; page < HomePageF->pc1->count(); ++page) {
    HomePageF->pc1->setCurrentIndex(page);
    // A window cannot normally be made smaller than this hint, so a label asking for room for its
    // whole text would show up here. It is measured with each page in front.
    EXPECT_LE(HomePageF->minimumSizeHint().width(), 1024) << page;
    EXPECT_LE(HomePageF->minimumSizeHint().height(), 700) << page;
  }
  THomePageF::TWelcomeModule& w = HomePageF->PageOf(TD)->welcome;
  EXPECT_EQ(w.lblFile->toolTip(), "File: " + QFileInfo(file).fileName());
  EXPECT_EQ(w.lblFileLocation->toolTip(), "File Location: " + QDir::toNativeSeparators(folder));
  EXPECT_EQ(Label(TD, &THomePageF::TModulePage::lblFile)->toolTip(), QDir::toNativeSeparators(file));

  HomePageF->resize(1024, 700);
  // Layouts and scroll ranges are brought up to date once the window is shown and its events are
  // processed, hence the processEvents calls before the scroll bars are read.
  HomePageF->show();
  HomePageF->pc1->setCurrentWidget(HomePageF->tsWelcome);
  QApplication::processEvents();
  auto* scroll = HomePageF->tsWelcome->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  HomePageF->resize(600, 400);
  QApplication::processEvents();
  // A maximum above zero means that the content is larger than the view. Either direction will do,
  // as the page may overflow in just one of them.
  EXPECT_TRUE(scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0);
  HomePageF->hide();
}

// On a 1280 x 800 screen each module page fits without a horizontal scroll bar, and on the welcome page
// the three module columns start at one height.
TEST_F(HomePage, AtTwelveEightyEachModulePageFitsAndTheWelcomeColumnsAlign) {
  HomePageF->resize(1280, 800);
  HomePageF->show();
  for (QWidget* page : {HomePageF->tsSOModule, HomePageF->tsTDModule, HomePageF->tsDOModule}) {
    HomePageF->pc1->setCurrentWidget(page);
    QApplication::processEvents();
    auto* scroll = page->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A maximum of zero means there is nothing to scroll sideways; the page name is added because
    // the loop covers three pages.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << page->objectName().toStdString();
  }
  HomePageF->pc1->setCurrentWidget(HomePageF->tsWelcome);
  QApplication::processEvents();
  // Pointers to members let the same label be picked from each module's record, so each pass
  // compares one row across the three columns.
  for (const auto part : {&THomePageF::TWelcomeModule::lnkGoTo, &THomePageF::TWelcomeModule::lblFile,
                          &THomePageF::TWelcomeModule::lblFileLocation}) {
    QList<int> tops;
    for (const TModule module : {SO, TD, DOM}) {
      const QWidget* w = HomePageF->PageOf(module)->welcome.*part;
      // The labels' own positions are relative to their parents, so they are mapped to the window
      // to get heights that can be compared.
      tops << w->mapTo(HomePageF, QPoint(0, 0)).y();
    }
    EXPECT_EQ(tops[0], tops[1]);
    // Together with the line above this makes the three heights equal; horizontal positions are
    // not looked at.
    EXPECT_EQ(tops[2], tops[0]);
  }
  HomePageF->hide();
}

}  // namespace
