#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "timetable/model/teacher_td.h"

#include "files/xml/timetable/save_td_control.h"

#include "files/version8/files_ado.h"

#include "shell/home_page_fixture_test.h"

#include "core/data_folders.h"
#include "platform/process_runner.h"
#include "platform/secret_store.h"
#include "platform/special_folders.h"
#include "shell/active_vantrell_form.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "shell/recent_files.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/student_file_td.h"

namespace {

class HomePageCommands : public THomePageTest {
protected:
  void SetUp() override {
    THomePageTest::SetUp();
    Platform::SetOpenDocumentHook([this](const QString& target) {
      fOpened << target;
      return true;
    });
  }
  void TearDown() override {
    Platform::SetOpenDocumentHook(nullptr);
    THomePageTest::TearDown();
  }
  QString OpenTimetable() {
    CreateObjectsTD();
    const QString file = NewFile(fFolder, "School.tdf9");
    HomePageF->SelectPage(2);
    Project->fFileTD = file;
    return file;
  }

  QStringList fOpened;
};

TEST_F(HomePageCommands, ViewCommandsOffTheirPagesOnlySaySo) {
  struct {
    void (*command)();
    const char* message;
  } const cases[] = {
      {&Viewxmlfile1Click, "View File Data is available for sof9, tdf9 and dof9 files when you select this menu item "
                           "from their respective Home Page tabs."},
      {&Viewdata1Click, "View File Data is available for sof9, tdf9 and dof9 files when you select this menu item "
                        "from their respective Home Page tabs."},
      {&ViewFileTimetableData1Click,
       "View Timetable Data is available for the Duzivaruz Aduvirerada and Dazer Ovurududo modules only."},
  };
  for (const auto& c : cases) {
    Responder().Answer(mrOk);
    c.command();
    EXPECT_EQ(Responder().LastText(), c.message);
  }
  // No offer to save came first.
  EXPECT_EQ(Responder().Texts(), QStringList({cases[0].message, cases[1].message, cases[2].message}));
  // The options page has no timetable data.
  HomePageF->SelectPage(1);
  Responder().Answer(mrOk);
  ViewFileTimetableData1Click();
  EXPECT_EQ(Responder().LastText(), cases[2].message);
}

TEST_F(HomePageCommands, ViewFileDataOffersToSaveThenShowsTheTask) {
  OpenTimetable();
  FileHasChanges(TD);
  Responder().Answer(mrNo);
  Viewxmlfile1Click();
  EXPECT_EQ(Responder().LastText(), "Save changes to School.tdf9 to include the latest changes in data view?");
  EXPECT_EQ(Project->fTaskTD, TIViewFileData);
  FileSeams.TD.IfSave = nullptr;
  ViewFileTimetableData1Click();
  EXPECT_EQ(Project->fTaskTD, TIViewTimetableData);
}

TEST_F(HomePageCommands, SupportGetsTheOpenFileAndItsLinkedFiles) {
  const QString timetable = OpenTimetable();
  // The recent-file list may name another file first: the open one is sent.
  RecentFileOpened(TD, NewFile(fFolder, "Other.tdf9"));
  const QString elsewhere = TestEnvironment::NewTempFolder();
  const QString linked = NewFile(elsewhere, "Year 7.sof9");
  const QString moved = NewFile(fFolder, "Year 8.sof9");
  StudentFileTDList->Add(new TStudentFileTD(linked, "", "", "", 1));
  StudentFileTDList->Add(new TStudentFileTD(QDir("/gone").filePath("Year 8.sof9"), "", "", "", 2));
  StudentFileTDList->Add(new TStudentFileTD(QDir("/gone").filePath("Year 9.sof9"), "", "", "", 3));
  EXPECT_EQ(SupportMailFiles(), QStringList({timetable, linked, moved}));
  EXPECT_EQ(FileToZip, timetable);

  RegCore->SetDefaultBackupFolder(elsewhere);
  EXPECT_EQ(SupportMailArchive(), QDir(elsewhere).filePath("School.Zip"));
}

TEST_F(HomePageCommands, SupportMailWithoutABackupFolderWritesNothing) {
  OpenTimetable();
  RegCore->fDefaultBackupFolder.clear();
  RegCore->fDefaultFolder.clear();
  ASSERT_EQ(RegCore->GetDefaultBackupFolder(), DesignedDataFolder("Backups"));
  SupportMailFiles();
  EXPECT_EQ(SupportMailArchive(), DesignedDataFolder("Backups") + "/School.Zip");  // the designed default
  const QString documents = Platform::SpecialFolder(Platform::TSpecialFolder::Documents);
  QFile blocker(fFolder + "/not a folder");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Documents, blocker.fileName());
  Responder().Answer(mrOk);
  EXPECT_TRUE(SupportMailArchive().isEmpty());
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Documents, documents);
  EXPECT_EQ(Responder().LastText(), "Backup files cannot be created until you specify in File | Configure Settings the "
                                    "File Location for the Backup Folder.");

  // A cancelled save ends the command at once.
  FileHasChanges(TD);
  Responder().Answer(mrCancel);
  mmEmailDataToSupportClick();
  EXPECT_EQ(Responder().LastText(), "Save changes to School.tdf9 prior to exporting?");
  EXPECT_EQ(Responder().Requests().size(), 2);
  EXPECT_FALSE(SupportMailActive);
}

TEST_F(HomePageCommands, TheUpdaterShortcutIsOpenedOrMissing) {
  Responder().Answer(mrOk);
  CheckForUpdat();
  EXPECT_EQ(Responder().LastText(), "Application updater is not installed.");
  EXPECT_TRUE(fOpened.isEmpty());

  const QString appData = TestEnvironment::NewTempFolder();
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::AppData, appData);
  const QString shortcut = UpdaterShortcutPaths().first();
  ASSERT_TRUE(shortcut.startsWith(appData));
  QDir().mkpath(QFileInfo(shortcut).absolutePath());
  QFile(shortcut).open(QIODevice::WriteOnly);
  CheckForUpdat();
  EXPECT_EQ(fOpened, QStringList({shortcut}));
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::AppData, QString());
}

TEST_F(HomePageCommands, SaveToVersion8SaysItIsNotAvailableAndChangesNothing) {
  OpenTimetable();
  const bool changed = IfListsTDChanged();
  const int teachers = TeacherList()->Count();
  Responder().Answer(mrOk);
  mmSaveToV8Click();
  EXPECT_EQ(Responder().LastText(), QString::fromLatin1(kAccessWriteUnavailable));
  EXPECT_EQ(IfListsTDChanged(), changed);
  EXPECT_EQ(TeacherList()->Count(), teachers);
  HomePageF->SelectPage(3);
  mmSaveToV8Click();  // nothing for the daily module
  EXPECT_EQ(Responder().Requests().size(), 1);
}

TEST_F(HomePageCommands, VantrellSignsInAndStoresTheCredentials) {
  // Without stored settings the link is red and the dialog asks to activate.
  CheckActiveVantrell();
  EXPECT_EQ(HomePageF->lblVantrell->palette().color(QPalette::Link), QColor(Qt::red));
  RegCore->fZORActivation = "https://vantrell.example/activate";
  QStringList tried;
  HomePageNeighbours.AuthenticateVantrell = [&tried](const QString& user, const QString& password, QString& error) {
    tried << user + ":" + password;
    error = "Invalid user name or password";
    return password == "right";
  };
  const auto answer = [](const QString& user, const QString& password, bool activate) {
    Responder().AnswerWith([=](const TModalRequest& request) {
      auto* form = static_cast<TActiveVantrellF*>(request.form);
      EXPECT_EQ(form->windowTitle(), activate ? "Activate Vantrell" : "Vantrell");
      EXPECT_EQ(form->btnActivate->text(), activate ? "&Activate" : "&Log In");
      form->lblEdtUserName->setText(user);
      form->lblEdtPassword->setText(password);
      return TModalReply{mrOk, false, {}};
    });
  };
  answer("ann", "wrong", true);
  Responder().Answer(mrOk);
  VantrellLinkClick();
  EXPECT_EQ(Responder().LastText(), "Invalid user name or password");
  EXPECT_TRUE(RegCore->fZORUserName.isEmpty());

  answer("ann", "right", true);
  VantrellLinkClick();
  EXPECT_EQ(tried, QStringList({"ann:wrong", "ann:right"}));
  EXPECT_EQ(RegCore->fZORUserName, "ann");
  EXPECT_EQ(RegCore->fZORPassword, "right");
  EXPECT_EQ(fOpened, QStringList({"https://vantrell.example/activate"}));
  EXPECT_NE(HomePageF->lblVantrell->palette().color(QPalette::Link), QColor(Qt::red));

  // Stored credentials: the dialog signs in instead; an empty entry changes nothing.
  answer("", "", false);
  VantrellLinkClick();
  EXPECT_EQ(tried.size(), 2);
}

}  // namespace
