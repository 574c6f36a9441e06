/*
 * Drives the settings dialog through its public controls and checks what it shows, stores, mails,
 * zips and deploys. Modal windows are answered by the scripted responder, so an answer is queued
 * first and the call that opens the window follows; the queued callback then acts on the live form
 * and presses OK or Cancel. Results are read from two sides, the registry and the RegCore object
 * in memory, because OK has to store the values and also reload them. The zip, delimiter and popup
 * tests skip the modal run and call the single form instance directly. Process-wide hooks and
 * folder overrides are put back within the tests that set them.
 */
#include <functional>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "core/data_folders.h"
#include "core/project.h"
#include "core/task_names.h"
#include "core/reg_core.h"
#include "daily/file/timetable_reference_list.h"
#include "exchange/publish/configure_settings_form.h"
#include "exchange/publish/viewer_deployment.h"
#include "platform/office/zip_reader.h"
#include "platform/radio_group.h"
#include "platform/special_folders.h"
#include "testing/source_files.h"
#include "platform/process_runner.h"
#include "platform/registry.h"
#include "testing/mime_reader.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// The tests read this key directly, so they see what was really written and not only what RegCore
// holds in memory.
const QString kSettings = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

// The fixture has the same name as the free function that opens the dialog. Inside a test body the
// plain name means this class, which is why the tests write ::ConfigureSettings() to open the
// dialog.
class ConfigureSettings : public testing::Test {
protected:
  void SetUp() override {
    // Project and RegCore are globals, made new for each test so that settings changed in memory
    // by one test don't reach the next.
    Project = new TProject;
    RegCore = new TRegCore;
  }
  void TearDown() override {
    // The dialog is a single instance that outlives its closing, so it is freed here or its
    // control texts would carry over into the next test. It goes first, while RegCore and Project
    // still exist.
    FreeConfigureSettingsF();
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  // An empty result has two readings: the key could not be opened, or the value read is empty. A
  // test that expects an empty string should therefore also prove that the key exists.
  static QString Stored(const char* name) {
    TRegistry reg;
    return reg.OpenKeyReadOnly(kSettings) ? reg.ReadString(QString::fromLatin1(name)) : QString();
  }
  // Answers the dialog: look at it, act on it, then press the named button.
  static void Run(const std::function<void(TConfigureSettingsF*)>& act, QPushButton* TConfigureSettingsF::*button) {
    // Only queues the answer; nothing runs until the caller opens the dialog. The capture is by
    // value because Run has returned by then, so act must be copied. The locals that act itself
    // refers to belong to the test and must live until the dialog closes.
    Responder().AnswerWith([=](const TModalRequest& request) {
      auto* form = static_cast<TConfigureSettingsF*>(request.form);
      act(form);
      (form->*button)->click();
      // The click above has already run the button's handler, so the form's result is final here
      // and decides the modal reply.
      return TModalReply{form->result() == QDialog::Accepted ? mrOk : mrCancel, false, {}};
    });
  }
  // The dialog shows paths with the platform's separators while the tests build them with forward
  // slashes, so expected texts pass through here.
  static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }
  // The next folder browser chooses AFolder; an empty folder cancels it.
  static void Browse(const QString& AFolder, QString* ATitle = nullptr) {
    // Must be called before the click that opens the browser. ATitle is written only when the
    // browser appears, so the string it points to has to live that long.
    Responder().AnswerWith([=](const TModalRequest& browse) {
      auto* dialog = static_cast<QFileDialog*>(browse.form);
      if (ATitle) *ATitle = dialog->windowTitle();
      if (AFolder.isEmpty()) return TModalReply{mrCancel, false, {}};
      dialog->selectFile(AFolder);
      return TModalReply{mrOk, false, {}};
    });
  }
  // Creates missing parent folders and replaces the content of an existing file. A failed open
  // ends only this helper, after recording the failure; the calling test goes on.
  static void Write(const QString& APath, const QByteArray& ABytes) {
    QDir().mkpath(QFileInfo(APath).absolutePath());
    QFile file(APath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
  }
  // The map sorts its keys, so keys() gives the entry names in sorted order and not in the order
  // they were zipped. The check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  static QMap<QString, QByteArray> Entries(const QString& AZip) {
    QMap<QString, QByteArray> entries;
    EXPECT_TRUE(Platform::ReadZipEntries(AZip, entries)) << AZip.toStdString();
    return entries;
  }
  static QStringList Names(const QStringList& APaths) {
    QStringList names;
    for (const QString& path : APaths) names << QFileInfo(path).fileName();
    return names;
  }
};

TEST_F(ConfigureSettings, AFreshUserSeesTheDesignedFoldersAndOKStoresTheChosenOnes) {
  const QString backups = TestEnvironment::NewTempFolder();
  QStringList tabs;
  QString title, project, backup, exported;
  Run(
      [&](TConfigureSettingsF* form) {
        title = form->windowTitle();
        for (int i = 0; i < form->pc->count(); ++i) tabs << form->pc->tabText(i);
        EXPECT_EQ(form->pc->currentWidget(), form->tsFileLocationsPage);
        project = form->edtProjectFolder->text();
        backup = form->edtBackupFolder->text();
        exported = form->edtExportFolder->text();
        EXPECT_TRUE(form->btnEmailLocations->isEnabled());
        // Queued while the dialog itself is already open, for the browser that BrowseFolder opens
        // a few lines below. Capturing by reference works because that browser opens and closes
        // before this callback's scope ends.
        Responder().AnswerWith([&](const TModalRequest& browse) {
          auto* dialog = static_cast<QFileDialog*>(browse.form);
          EXPECT_EQ(dialog->windowTitle(), "Choose folder to hold the Backup Project files");
          dialog->selectFile(backups);
          return TModalReply{mrOk, false, {}};
        });
        // 2 is the backup folder, in the numbering shared with SelectedItem.
        form->BrowseFolder(2);
        EXPECT_EQ(form->edtBackupFolder->text(), Native(backups));
        EXPECT_EQ(form->edtBackupFolder->toolTip(), Native(backups));
      },
      &TConfigureSettingsF::OKBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsFileLocations);

  EXPECT_EQ(title, "Configure");
  EXPECT_EQ(tabs, QStringList({"File Locations", "Published File Locations"}));
  EXPECT_EQ(project, Native(DesignedDataFolder()));
  EXPECT_EQ(backup, Native(DesignedDataFolder("Backups")));
  EXPECT_EQ(exported, Native(DesignedDataFolder("Export")));
  // Compared as QDir values, so that a difference in separators alone does not fail the test.
  EXPECT_EQ(QDir(Stored("Default backup folder")), QDir(backups));
  EXPECT_EQ(QDir(RegCore->GetDefaultBackupFolder()), QDir(backups));  // reloaded at once
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(kSettings));
  // Nobody touched this box, so finding the value shows that OK also writes settings left at their
  // default. Reading with a default of false means that a missing value could not pass as true.
  EXPECT_TRUE(reg.ValueExists("QV Program Folder Same As Published Data"));
  EXPECT_TRUE(reg.ReadBool("QV Program Folder Same As Published Data", false));
}

TEST_F(ConfigureSettings, CancelStoresNothingAndIndexThreeOpensThePublishedPage) {
  const QString data = TestEnvironment::NewTempFolder();
  RegCore->SetQVDataFolder(data);
  QString shownData, shownProgram;
  // Starts with the opposite of the expected value, so the test fails if the callback never runs.
  bool programBrowse = true;
  Run(
      [&](TConfigureSettingsF* form) {
        EXPECT_EQ(form->pc->currentWidget(), form->tsPublishedFileLocationsPage);
        shownData = form->edtPublishedDataLocationQV->text();
        shownProgram = form->edtProgramLocationQV->text();  // the same folder while the box is ticked
        programBrowse = form->btnProgramBrowse->isEnabled();
        // An edit on the page that is not in front, which Cancel has to drop as well.
        form->edtBackupFolder->setText("/somewhere/else");
      },
      &TConfigureSettingsF::CancelBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsPublishedFileLocations);
  EXPECT_EQ(shownData, Native(data));
  EXPECT_EQ(shownProgram, Native(data));
  EXPECT_FALSE(programBrowse);
  TRegistry reg;
  // Holds in both acceptable outcomes: the key was never created, or it exists without this value.
  // The short circuit keeps ValueExists from being asked on a key that did not open.
  EXPECT_FALSE(reg.OpenKeyReadOnly(kSettings) && reg.ValueExists("Default backup folder"));
}

// Without a mail account the locations mail opens as an unsent message, listing the page's edits.
TEST_F(ConfigureSettings, EmailLocationsOpensTheMailOfThePage) {
  QStringList opened;
  // Records the path instead of starting a mail program, and answers true as if the document had
  // opened. It refers to a local list, so the hook has to be removed before the test ends.
  Platform::SetOpenDocumentHook([&](const QString& APath) {
    opened << APath;
    return true;
  });
  Run(
      [&](TConfigureSettingsF* form) {
        // These texts are never stored, as the dialog is cancelled. Finding them in the mail
        // proves that it is built from the edits and not from the saved settings.
        form->edtProjectFolder->setText("/srv/projects");
        form->edtBackupFolder->setText("/srv/backups");
        form->edtExportFolder->setText("/srv/exports");
        form->btnEmailLocations->click();
      },
      &TConfigureSettingsF::CancelBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsFileLocations);
  Platform::SetOpenDocumentHook({});
  ASSERT_EQ(opened.size(), 1);
  QFile file(opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const TMimePart mail = ParseMime(file.readAll());
  EXPECT_EQ(mail.Header("subject"), "File Locations");
  const QString body = QString::fromUtf8(mail.Leaves().first()->body);
  // The match is exact, spacing included: two spaces follow "Browse to:" for the first two
  // folders, but one space before the export folder and one after it.
  EXPECT_TRUE(body.contains("<b>Timetable Project Folder</b><br>Browse to:  /srv/projects<br><br><b>Backup Folder"
                            "</b><br>Browse to:  /srv/backups<br><br><b>Export Folder</b><br>Browse to: /srv/exports "
                            "<br><br>"))
      << body.toStdString();
}

TEST_F(ConfigureSettings, SettingsShowTheirPagesAndOKStoresNameFormatsAndExportFiles) {
  // Values unlike one another, so that each control can be traced to its setting. The student
  // order is an index, shown and stored as 3, while the teacher settings are booleans that the
  // radio groups show as an index.
  RegCore->fStudentFirstNameFirst = 3;
  RegCore->fTeacherFirstNameFirst = false;
  RegCore->fTeacherSalutation = true;
  RegCore->fShowBOSCode = 2;
  const QString codes = QDir(TestEnvironment::NewTempFolder()).filePath("codes.txt");
  Write(codes, "ENG\nMAT\n");
  QStringList tabs;
  int studentOrder = -1, teacherTitle = -1;
  Run(
      [&](TConfigureSettingsF* form) {
        for (int i = 0; i < form->pc->count(); ++i) tabs << form->pc->tabText(i);
        EXPECT_EQ(form->pc->currentWidget(), form->tsStudentNamesFormatPage);
        // isVisibleTo asks whether the page would show if the form did, so the check does not
        // depend on the form being on screen. The export page has a tab here but is not the
        // current one.
        for (QWidget* page : {form->tsFileLocationsPage, form->tsPublishedFileLocationsPage, form->tsExportPage})
          EXPECT_FALSE(page->isVisibleTo(form));  // only the current page shows
        studentOrder = form->rgStudentNames->ItemIndex();
        teacherTitle = form->rgTeacherTitle->ItemIndex();
        EXPECT_FALSE(form->edtBOSFile->isEnabled());
        form->rgStudentMiddleName->SetItemIndex(0);
        // For the teacher order, index 0 means first name first: the setting starts as false, and
        // after OK it is stored as "1" and reads true. The student middle name keeps its index as
        // it is, so index 0 is stored as "0".
        form->rgTeacherNames->SetItemIndex(0);
        form->chkClassCodes->setChecked(true);
        EXPECT_TRUE(form->edtClassCodeFile->isEnabled());
        form->edtClassCodeFile->setText(codes);
      },
      &TConfigureSettingsF::OKBtn);
  ::ConfigureSettings();
  EXPECT_EQ(tabs, QStringList({"Student Names Format", "Teacher Names Format", "Archive Data", " Export"}));
  EXPECT_EQ(studentOrder, 3);
  EXPECT_EQ(teacherTitle, 0);
  EXPECT_EQ(Stored("SO Student Full Middle Name"), "0");
  // The student order and the BOS code setting were not changed in the dialog, and OK writes them
  // back with the values they had.
  EXPECT_EQ(Stored("SO Student First Name First"), "3");
  EXPECT_EQ(Stored("SO Show BOS Code"), "2");
  EXPECT_EQ(Stored("TD Teacher First Name First"), "1");
  EXPECT_EQ(Stored("TD Use Preset Classes"), "1");
  EXPECT_EQ(Stored("TD Class Code File"), codes);
  EXPECT_EQ(Stored("TD Use BOS Classes"), "0");
  EXPECT_EQ(RegCore->fStudentFullMiddleName, 0);
  EXPECT_TRUE(RegCore->fTeacherFirstNameFirst);

  // Without its file the class-code box is stored cleared and reads back cleared.
  bool codesTicked = true;
  Run(
      [&](TConfigureSettingsF* form) {
        // The box is ticked because the first run stored it together with a file name. Clearing
        // only the name, with the box left ticked, sets up the case where OK has to store it as
        // cleared.
        EXPECT_TRUE(form->chkClassCodes->isChecked());
        form->edtClassCodeFile->clear();
      },
      &TConfigureSettingsF::OKBtn);
  ::ConfigureSettings();
  EXPECT_EQ(Stored("TD Use Preset Classes"), "0");
  Run([&](TConfigureSettingsF* form) { codesTicked = form->chkClassCodes->isChecked(); }, &TConfigureSettingsF::CancelBtn);
  ::ConfigureSettings();
  EXPECT_FALSE(codesTicked);
}

// The viewer folders are taken with OK only; Cancel leaves every setting as it was.
TEST_F(ConfigureSettings, ViewerFoldersChangeOnlyWithOK) {
  const QString data = TestEnvironment::NewTempFolder(), program = TestEnvironment::NewTempFolder();
  RegCore->SetQVDataFolder(data);
  RegCore->fQVProgramFolderPublishedDataFolder = false;
  RegCore->SetQVProgramFolder(program);
  const QString otherProgram = TestEnvironment::NewTempFolder();
  QString title;
  bool install = true;
  // The same edits serve both runs, so the closing button is the only difference between them: the
  // published data folder is cleared and another program folder is chosen.
  const auto change = [&](TConfigureSettingsF* form) {
    // The data row's Clear button has no member in the form, so it is found by object name. The
    // search starts at the parent of the data edit, which keeps it to that part of the page.
    form->findChild<QLineEdit*>("edtPublishedDataLocationQV")->parentWidget()->findChild<QPushButton*>("btnClear")->click();
    Browse(otherProgram, &title);
    form->btnProgramBrowse->click();
    // The data folder is empty at this point, so an enabled button shows that a program folder of
    // its own is enough for installing while "Same as" is off.
    install = form->btnInstallV9->isEnabled();
  };
  Run(change, &TConfigureSettingsF::CancelBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsPublishedFileLocations);
  EXPECT_EQ(title, "Set Program location for Corvelle");
  EXPECT_TRUE(install);
  EXPECT_EQ(RegCore->GetQVDataFolder(), data);
  EXPECT_EQ(RegCore->GetQVProgramFolder(), program);

  Run(change, &TConfigureSettingsF::OKBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsPublishedFileLocations);
  EXPECT_EQ(QDir(Stored("QV Program")), QDir(otherProgram));
  // The program folder read just above proves that the key exists, so the empty string here is the
  // cleared data folder and not a key that failed to open.
  EXPECT_EQ(Stored("QV Data Folder"), "");
  EXPECT_EQ(QDir(RegCore->GetQVProgramFolder()), QDir(otherProgram));
}

TEST_F(ConfigureSettings, InstallDeploysIntoTheFolderTheDialogShows) {
  const QString installed = TestEnvironment::NewTempFolder(), data = TestEnvironment::NewTempFolder();
  // Points the deployment at a temporary folder as the source of installed viewers, and the next
  // line does the same for the desktop, so the shortcut does not land on the real one.
  ViewerDeploymentHooks().InstalledFolder = [installed] { return installed; };
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Desktop, TestEnvironment::NewTempFolder());
  // Only the version 9 viewer is put there; the argument true names its file and false names the
  // one of version 8.1. The two install buttons therefore take different paths, one copying and
  // one reporting.
  Write(QDir(installed).filePath(ViewerProgramFileName(true)), "viewer 9");
  Run(
      [&](TConfigureSettingsF* form) {
        EXPECT_FALSE(form->btnInstallV9->isEnabled());  // no folder yet
        Browse(data);
        form->findChild<QLineEdit*>("edtPublishedDataLocationQV")->parentWidget()->findChild<QPushButton*>("btnBrowse")->click();
        EXPECT_EQ(form->edtProgramLocationQV->text(), Native(data));  // "Same as" is ticked
        // Each install click ends in a message, so each gets its own answer queued just before it.
        Responder().Answer(mrOk);
        form->btnInstallV81->click();  // no version-8.1 viewer installed
        Responder().Answer(mrOk);
        form->btnInstallV9->click();
      },
      &TConfigureSettingsF::CancelBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsPublishedFileLocations);
  ViewerDeploymentHooks() = TViewerDeploymentHooks();
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Desktop, QString());
  const QStringList texts = Responder().Texts();
  EXPECT_TRUE(texts.contains("This computer does not have an installed version of Corvelle V8.1."));
  EXPECT_TRUE(texts.contains("Corvelle V9 in the shared Program Folder has been updated with the latest installed update."));
  // The copy is made when the button is clicked, so the file stays in the folder although the
  // dialog is then cancelled. Only the settings are undone.
  EXPECT_TRUE(QFile::exists(QDir(data).filePath(ViewerProgramFileName(true))));
  EXPECT_FALSE(QFile::exists(QDir(data).filePath(ViewerProgramFileName(false))));
  EXPECT_TRUE(RegCore->GetQVDataFolder().isEmpty());  // cancelled: the settings stay
}

TEST_F(ConfigureSettings, ArchivesHoldEachFileOnceUnderAUniqueName) {
  const QString root = TestEnvironment::NewTempFolder();
  // Three of the files share a name if case is ignored, each under a different parent folder. The
  // third lies two levels down, which shows that only the nearest folder, "sub", goes into the
  // entry name.
  const QString first = root + "/school/School.tdf9", second = root + "/backup/School.tdf9",
                third = root + "/backup2/sub/school.tdf9", other = root + "/school/Options.sof9";
  Write(first, "first");
  Write(second, "second");
  Write(third, "third");
  Write(other, "options");
  const QString zip = root + "/out/School.Zip";
  QDir().mkpath(root + "/out");
  Write(zip, "an older archive");
  Responder().Answer(mrOk);
  // Five paths give four entries. The first and the options file keep their plain names, the
  // second clashes and becomes backup/School.tdf9, the repeated first path is skipped, and the
  // third clashes in spite of its lower-case s and becomes sub/school.tdf9.
  ASSERT_TRUE(TConfigureSettingsF::CreateArshiveFile(zip, true, {first, other, second, first, third}));
  const auto entries = Entries(zip);
  EXPECT_EQ(entries.keys(), QStringList({"Options.sof9", "School.tdf9", "backup/School.tdf9", "sub/school.tdf9"}));
  EXPECT_EQ(entries.value("School.tdf9"), "first");
  EXPECT_EQ(entries.value("backup/School.tdf9"), "second");
  EXPECT_EQ(entries.value("sub/school.tdf9"), "third");
  // The message numbers the files in the order they were added, unlike the sorted keys compared
  // above.
  EXPECT_EQ(Responder().LastText().toStdString(),
            ("Zip file created: " + Native(zip) +
             "\r\rFile(s) included:\r1. School.tdf9\r2. Options.sof9\r3. backup/School.tdf9\r4. sub/school.tdf9.")  // the message adds the full stop
                .toStdString());

  // Nothing to zip: nothing made, nothing shown.
  EXPECT_TRUE(TConfigureSettingsF::CreateArshiveFile(root + "/none.Zip", true, {}));
  EXPECT_FALSE(QFile::exists(root + "/none.Zip"));
  // A file that cannot be read: no archive, and the message.
  Responder().Answer(mrOk);
  // ShowMessage is false, yet the failure is still reported: the flag silences only the success
  // message. The readable first file must not leave a partial archive behind.
  EXPECT_FALSE(TConfigureSettingsF::CreateArshiveFile(root + "/bad.Zip", false, {first, root + "/gone.tdf9"}));
  EXPECT_EQ(Responder().LastText(), "Zip file not created.");
  EXPECT_FALSE(QFile::exists(root + "/bad.Zip"));

  // One file beside itself; a missing file still answers the name and leaves no stale archive.
  EXPECT_EQ(TConfigureSettingsF::CreateZipFile(first), root + "/school/School.Zip");
  EXPECT_EQ(Entries(root + "/school/School.Zip").keys(), QStringList({"School.tdf9"}));
  Write(root + "/gone.Zip", "stale");
  EXPECT_EQ(TConfigureSettingsF::CreateZipFile(root + "/gone.tdf9"), root + "/gone.Zip");
  EXPECT_FALSE(QFile::exists(root + "/gone.Zip"));
}

TEST_F(ConfigureSettings, AFileToZipBringsTheFilesItNeeds) {
  const QString folder = TestEnvironment::NewTempFolder();
  TConfigureSettingsF* form = ConfigureSettingsF();
  // A timetable whose options file was converted from version 8 takes the ".sof9" beside it.
  QFile sample(SourceTreeFile("testdata/timetable/sample.tdf9"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  QByteArray timetable = sample.readAll();
  // Gives the timetable a link that cannot be followed as written: the folder does not exist and
  // the extension is the older one. ZipFileList has to fall back on the same base name with
  // ".sof9" in the timetable's own folder.
  timetable.replace("<FileName>Options 2026.sof9</FileName>", "<FileName>/gone/Options 2026.sofx</FileName>");
  Write(folder + "/School.tdf9", timetable);
  Write(folder + "/Options 2026.sof9", "options");
  // The most recent timetable file is one click away.
  ConfigureSettingsHooks().RecentFiles = [&](int AModule) {
    // Two timetable files are offered and none for other modules, so the timetable button must
    // take the first, and the student button has nothing to offer and stays disabled.
    return AModule == TD ? QStringList({folder + "/School.tdf9", "/older.tdf9"}) : QStringList();
  };
  // The form is not opened modally here, so its controls are filled by hand. This has to follow
  // the hook, since the state and tooltips of the recent-file buttons come from its lists.
  form->FormActivate();
  EXPECT_FALSE(form->btnLastStudentFile->isEnabled());
  ASSERT_TRUE(form->btnLastTimetableFile->isEnabled());
  EXPECT_EQ(form->btnLastTimetableFile->toolTip(), Native(folder + "/School.tdf9"));
  form->btnLastTimetableFile->click();
  ConfigureSettingsHooks() = TConfigureSettingsHooks();
  EXPECT_EQ(form->FileToZip, folder + "/School.tdf9");
  EXPECT_TRUE(form->btnZipFile->isEnabled());
  EXPECT_EQ(Names(form->ZipFileList()), QStringList({"School.tdf9", "Options 2026.sof9"}));
  // An options file takes its linked timetable, found beside it.
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/options/sample.sof9"), folder + "/Options.sof9"));
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), folder + "/sample.tdf9"));
  form->SetFileToZip(folder + "/Options.sof9");
  EXPECT_EQ(Names(form->ZipFileList()), QStringList({"Options.sof9", "sample.tdf9"}));
  // A daily file takes the day list and the published timetables of its folder.
  const QString daily = TestEnvironment::NewTempFolder();
  // The daily file is alone in its folder at first, so its day list cannot be found and
  // ZipFileList gives the message and an empty list. The loop further down adds the files for the
  // second attempt.
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/daily/sample.dof9"), daily + "/Day.dof9"));
  form->SetFileToZip(daily + "/Day.dof9");
  Responder().Answer(mrOk);
  EXPECT_TRUE(form->ZipFileList().isEmpty());
  EXPECT_EQ(Responder().LastText(), "The program was not able to locate all necessary files. Please open the DO file "
                                    "and then try again to create the zip file.");
  for (const QString& name : QDir(SourceTreeFile("testdata/daily/published")).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/daily/published/" + name), daily + "/" + name));
  NewTimetableReferenceList();
  Responder().Answer(mrYes);  // the published files of the local folder
  // The chosen file comes first, then the day list, then the published timetables.
  EXPECT_EQ(Names(form->ZipFileList()), QStringList({"Day.dof9", "TimetableDays.xml", "251220090000_260105_sample.ptf9",
                                                     "260116090000_260119_sample.ptf9"}));
  NewTimetableReferenceList();
  // A file deleted after it was chosen: nothing to zip, nothing shown.
  form->SetFileToZip(folder + "/deleted.tdf9");
  // No answer is queued for this call, because a missing file returns an empty list without a
  // message.
  EXPECT_TRUE(form->ZipFileList().isEmpty());
}

TEST_F(ConfigureSettings, TheBOSFileChoosesItsDelimiter) {
  const QString folder = TestEnvironment::NewTempFolder();
  // The indexes are 0 for comma, 1 for tab and 2 for bar. Lines holding several of them fix the
  // precedence: the first case has all three and gives comma, the second has tab and bar and gives
  // tab.
  const struct {
    QByteArray firstLine;
    int delimiter;
    const char* message;
  } cases[] = {{"ENG,English\tx|y\n", 0, "The file delimiter is selected automatically."},
               {"ENG\tEnglish|x\n", 1, "The file delimiter is selected automatically."},
               {"ENG|English\n", 2, "The file delimiter is selected automatically."},
               {"ENG English\n", 2, "The file does not have a valid file delimiter."}};  // the choice stays
  // One form serves all the cases, so their order matters: the last one has no delimiter and
  // expects 2 only because the case before it selected the bar.
  TConfigureSettingsF* form = ConfigureSettingsF();
  for (const auto& c : cases) {
    const QString file = folder + "/bos.txt";
    QFile::remove(file);
    // The second line always holds a comma. The last case still reports no valid delimiter, which
    // proves that only the first line is examined.
    Write(file, c.firstLine + "MAT,Maths\n");
    Responder().Answer(mrOk);
    form->BOSFileChosen(file);
    EXPECT_EQ(form->rgFileDelimiter->ItemIndex(), c.delimiter) << c.firstLine.constData();
    EXPECT_EQ(Responder().LastText(), c.message);
    EXPECT_EQ(form->edtBOSFile->text(), file);
  }
}

TEST_F(ConfigureSettings, ThePopupMenuActsOnTheChosenFolder) {
  TConfigureSettingsF* form = ConfigureSettingsF();
  form->FormActivate();
  QClipboard* clipboard = QApplication::clipboard();
  form->edtBackupFolder->setText("/srv/backups");
  // Set by hand in place of opening the menu; PopupCommand reads this global to find the edit it
  // works on.
  SelectedItem = 2;
  form->PopupCommand(TConfigureSettingsF::pmCut);
  EXPECT_EQ(clipboard->text(), "/srv/backups");
  EXPECT_TRUE(form->edtBackupFolder->text().isEmpty());
  SelectedItem = 3;
  form->PopupCommand(TConfigureSettingsF::pmPaste);
  EXPECT_EQ(form->edtExportFolder->text(), "/srv/backups");
  // Pasting also empties the clipboard, so the text for the next step has to be put there anew.
  EXPECT_TRUE(clipboard->text().isEmpty());
  // "Paste and Go" browses from the pasted folder; a cancelled browser gives the old text back.
  clipboard->setText("/srv/elsewhere");
  QString title;
  Browse(QString(), &title);
  form->PopupCommand(TConfigureSettingsF::pmPasteAndGo);
  EXPECT_EQ(title, "Choose folder to hold the Export files");
  EXPECT_EQ(form->edtExportFolder->text(), "/srv/backups");
  // A cancelled browser must not leave the pasted folder behind as the last path.
  EXPECT_TRUE(form->LastPath.isEmpty());
  // Besides being the case under test, 0 leaves the global with no folder selected for the tests
  // that follow.
  SelectedItem = 0;
  form->PopupCommand(TConfigureSettingsF::pmClear);  // no folder chosen: nothing changes
  EXPECT_EQ(form->edtExportFolder->text(), "/srv/backups");
}

}  // namespace
