// The timetable file commands on copies of the sample school: open, the open and new commands, save.
#include "shell/td_file_commands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include "core/reg_core.h"
#include "files/xml/timetable/linked_options_file_test.h"
#include "files/xml/timetable/timetable_file_fixture_test.h"
#include "platform/file_services.h"
#include "platform/special_folders.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_commands.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "testing/scripted_responder.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/notes_form.h"

namespace {

// The timetable file as the user opens, saves and closes it.
class TimetableFileCommands : public TimetableFile {
protected:
  // The base fixture comes first. FreeObjectsTD then drops any timetable model left from an
  // earlier test, and LocalAppData is redirected before TRegCore is made, so the protective copies
  // a save writes there land in the test's own folder. Each test starts with a fresh copy of the
  // sample in fFile, which it may change or delete.
  void SetUp() override {
    TimetableFile::SetUp();
    FreeObjectsTD();
    // Starting from HP lets the later check for TD show that the open itself switched the module.
    Project->SetModule(HP);
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, Temp("Local"));
    RegCore = new TRegCore;
    QDir().mkpath(Temp("Backups"));
    RegCore->fDefaultBackupFolder = Temp("Backups");
    InstallTimetableFileSeams();
    fFile = CopySample();
  }
  // A file still open is closed while the seams and RegCore exist, since the close may need both.
  // A test that leaves unsaved changes must close the file itself or queue an answer. Resetting
  // FileSeams also drops any function a test put in, so it can't reach the next test.
  void TearDown() override {
    if (Project && !Project->GetFileTD().isEmpty()) EXPECT_TRUE(FileCloseTD());
    FileSeams = TFileSeams();
    FilesMRU::FreeObjects();
    FreeFilesF();
    delete RegCore;
    RegCore = nullptr;
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, QString());
    TimetableFile::TearDown();
  }
  // Queues an answer that runs when the next modal request arrives: it selects the path in the
  // file dialog and presses OK. It must be queued before the command that shows the dialog, and in
  // the order of any other answers.
  static void AnswerOpenDialog(const QString& path) {
    Responder().AnswerWith([path](const TModalRequest& request) {
      if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) dialog->selectFile(path);
      return TModalReply{mrOk, false, {}};
    });
  }

  QString fFile;
};

TEST_F(TimetableFileCommands, AnOpenedFileIsLockedRecentAndItsModelGoesWithTheClose) {
  OpenTDFile(fFile, false);
  ASSERT_EQ(Project->GetFileTD(), fFile);
  EXPECT_EQ(ProjectModule(), TD);
  EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile)));
  ASSERT_TRUE(MRUFilesTD);
  EXPECT_EQ(MRUFilesTD->fsl, QStringList{fFile});
  ASSERT_TRUE(TchrBlank && ClssNmBlank && RmBlank);
  EXPECT_EQ(TBase::GuidOf(TchrBlank), "{A2889094-9ED9-42F9-B0E9-AA048271FDCA}");
  // The blank teacher lives beside the list, not in it, so a loop over TeacherTDList doesn't meet
  // it.
  EXPECT_LT(TeacherTDList->IndexOf(TchrBlank), 0);

  Responder().Answer(mrNo);  // reloading the open file is asked first
  OpenTDFile(fFile, false);
  EXPECT_EQ(Responder().LastText(), "Reload the current file " + fFile + "?");
  EXPECT_EQ(Project->GetFileTD(), fFile);

  EXPECT_TRUE(FileCloseTD());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_TRUE(Project->GetFileTD().isEmpty());
  // The globals must be null after the close, not merely freed, because other code tests them to
  // see whether a model is loaded.
  EXPECT_EQ(TeacherTDList, nullptr);
  EXPECT_EQ(TchrBlank, nullptr);
}

TEST_F(TimetableFileCommands, EveryOpenedFileStartsWithTheFirstGenerationRules) {
  // Stands in for a flag left on by a file opened earlier; the open has to clear it.
  NinePointOneTD = true;
  OpenTDFile(fFile, false);
  ASSERT_EQ(Project->GetFileTD(), fFile);
  EXPECT_FALSE(NinePointOneTD);
  EXPECT_TRUE(FileCloseTD());
}

TEST_F(TimetableFileCommands, ALinkedOptionsFileChangedOnDiskIsOfferedOnComingToTheModuleAndReadWithItsNotes) {
  const QString options = Temp("Options 2026.sof9");
  WriteLinkedOptionsFile(options, "First");
  // Edits the file on disk, so it must come before the open. The class it adds is what the later
  // re-read removes and reports in the notes.
  GiveTheFirstStudentAClassOfAnotherRollClass(fFile);
  OpenTDFile(fFile, false);
  ASSERT_EQ(Project->GetFileTD(), fFile);
  // Looks the student up afresh at each call, so no pointer is held across a re-read that may
  // replace the records.
  const auto firstName = [] { return StudentTDList->Item(0)->fFirstName; };
  ASSERT_EQ(firstName(), "First");
  ASSERT_TRUE(HomePageNeighbours.UpdateStudentFilesIfSOFileModified);
  HomePageNeighbours.UpdateStudentFilesIfSOFileModified();  // unchanged: nothing asked, nothing read
  EXPECT_TRUE(Responder().Requests().isEmpty());

  WriteLinkedOptionsFile(options, "Again");
  // Both writes can fall within one tick of the file system's clock. Moving the time 120 seconds
  // ahead makes the change certain to show.
  ASSERT_TRUE(Platform::SetFileModified(options, QDateTime::currentDateTime().addSecs(120)));
  TNotesF notes;
  // The global points at a local object, so it is set back to nullptr before the test ends. No
  // ASSERT stands between the two assignments, so an early return can't skip the reset.
  NotesF = &notes;
  // No leaves the students as they were and doesn't settle the matter: the next call asks again
  // and takes the Yes queued below.
  Responder().Answer(mrNo);
  HomePageNeighbours.UpdateStudentFilesIfSOFileModified();
  EXPECT_EQ(Responder().LastText(), "A linked student file has been changed. Do you wish to update the student data "
                                    "in the timetable file?");
  EXPECT_EQ(firstName(), "First");
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);  // the notes
  HomePageNeighbours.UpdateStudentFilesIfSOFileModified();
  NotesF = nullptr;
  EXPECT_EQ(firstName(), "Again");
  EXPECT_TRUE(notes.Memo1->toPlainText().startsWith(
      "The following students have been removed from classes they are no longer eligible for."));
  // Earlier requests stay in the record, so silence is shown by an unchanged count, not by an
  // empty list.
  const qsizetype asked = Responder().Requests().size();
  HomePageNeighbours.UpdateStudentFilesIfSOFileModified();  // read now: not offered again
  EXPECT_EQ(Responder().Requests().size(), asked);
  Responder().Answer(mrNo);  // the students read again are a change to save
  EXPECT_TRUE(FileCloseTD());
  // An answer left over would mean that an expected question was not asked.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(TimetableFileCommands, AFileThatDoesNotReadIsClosedWithoutLockOrRecentEntry) {
  const QString broken = Copy("missing_typed_element.tdf9");
  Responder().Answer(mrOk);
  OpenTDFile(broken, false);
  EXPECT_TRUE(Project->GetFileTD().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(broken)));
  // Either the recent list was not made at all or it holds nothing; both count as no entry.
  EXPECT_TRUE(!MRUFilesTD || MRUFilesTD->fsl.isEmpty());
  EXPECT_EQ(TeacherTDList, nullptr);
}

TEST_F(TimetableFileCommands, TheOpenCommandRefusesOtherKindsAndFilesOfOtherUsers) {
  const struct {
    QString name;
    QString message;
  } cases[] = {
      {"old.tdfx", "You selected a Version 8 (*.tdfx) file. Use File | Convert Files from V8 to V9 Format to create a "
                   "V9 file and then open it."},
      {"pub.PTF9", "You are not able to open published timetable files (*.ptf9) in Duzivaruz Aduvirerada."},
      {"notes.txt", "You did not select a file with a valid extension name."},
      {"held.tdf9", "File held.tdf9 is being used by another user: user2_PC2."},
  };
  // A true copy of the sample, so the refusal can only come from the lock and not from the
  // contents.
  QFile::copy(fFile, Temp("held.tdf9"));
  // The lock's name joins the holder, three dashes and the file name without its dot: held.tdf9
  // gives heldtdf9. The message reads user2_PC2 back from it.
  QFile(Temp("user2_PC2---heldtdf9.dat")).open(QIODevice::WriteOnly);
  for (const auto& c : cases) {
    // Missing files are made empty, as their extension alone decides the refusal. held.tdf9 is
    // skipped because opening it for writing would empty it.
    if (!QFileInfo::exists(Temp(c.name))) QFile(Temp(c.name)).open(QIODevice::WriteOnly);
    AnswerOpenDialog(Temp(c.name));
    Responder().Answer(mrOk);
    ChangeTDFile();
    EXPECT_EQ(Responder().LastText(), c.message) << c.name.toStdString();
    EXPECT_TRUE(Project->GetFileTD().isEmpty());
  }
  // The same command then opens a good file, which shows that the four refusals left nothing
  // behind to block it.
  AnswerOpenDialog(fFile);
  ChangeTDFile();
  EXPECT_EQ(Project->GetFileTD(), fFile);
}

// Waits up to a minute for a file the other process makes.
bool WaitFor(const QString& APath) {
  // Polls every 20 ms and gives up after 60000 ms. Only the file's existence is seen, so whatever
  // the signal announces must be finished before the signal file is made.
  QElapsedTimer timer;
  timer.start();
  while (!QFileInfo::exists(APath)) {
    if (timer.elapsed() > 60000) return false;
    QThread::msleep(20);
  }
  return true;
}

// Opening for writing creates the file, and the temporary QFile closes it at the end of the
// statement. An existing file is emptied.
void Touch(const QString& APath) { QFile(APath).open(QIODevice::WriteOnly); }

// The second copy of the program for the test below, run in a process of its own: it opens the file the
// first copy holds, says what it was told, saves a change and closes when asked to.
TEST_F(TimetableFileCommands, DISABLED_TheOtherCopy) {
  const QString file = qEnvironmentVariable("KESTRANE_OTHER_COPY_FILE");
  const QString talk = qEnvironmentVariable("KESTRANE_OTHER_COPY_FOLDER");
  // An ordinary run has no such variable, so running the disabled tests by hand skips this one
  // instead of failing.
  if (file.isEmpty()) GTEST_SKIP() << "run by TwoCopiesOfTheProgramOnOneFile";
  Responder().Answer(mrOk);
  OpenTDFile(file, false);
  ASSERT_EQ(Project->GetFileTD(), file);
  QFile told(talk + "/told.txt");
  ASSERT_TRUE(told.open(QIODevice::WriteOnly));
  told.write(Responder().LastText().toUtf8());
  // Closed before the "saved" signal is made, so the first copy reads the whole text.
  told.close();
  MiscTD->fTimetableNotice = "Saved by the other copy";
  ASSERT_TRUE(SaveTDFile());
  Touch(talk + "/saved");
  // Keeps the file open until the first copy has closed its own, so that the lock can be checked
  // with one holder left.
  ASSERT_TRUE(WaitFor(talk + "/close"));
  EXPECT_TRUE(FileCloseTD());
  Touch(talk + "/closed");
}

// Two copies of the program of one user on one file: the second is told at its open; a save over the
// other's saved change asks first and No keeps it; the lock stays while either copy holds the file.
TEST_F(TimetableFileCommands, TwoCopiesOfTheProgramOnOneFile) {
  OpenTDFile(fFile, false);
  ASSERT_EQ(Project->GetFileTD(), fFile);
  const QString talk = Temp("talk");
  ASSERT_TRUE(QDir().mkpath(talk));
  QProcess other;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child would inherit the shard settings. Its single selected test is number 0 and goes to
  // shard 0, so under index 1 of 4 it would run nothing and "saved" would not appear.
  environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  environment.insert(QStringLiteral("KESTRANE_OTHER_COPY_FILE"), fFile);
  environment.insert(QStringLiteral("KESTRANE_OTHER_COPY_FOLDER"), talk);
  other.setProcessEnvironment(environment);
  other.setProcessChannelMode(QProcess::ForwardedChannels);
  other.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=TimetableFileCommands.DISABLED_TheOtherCopy", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(other.waitForStarted());
  // A failed ASSERT returns early, and this still tells the child to close and waits for it.
  // Declared after the process object, the guard runs before that object's destructor, which would
  // kill a child still running.
  const auto stop = qScopeGuard([&] {
    Touch(talk + "/close");
    other.waitForFinished(60000);
  });
  ASSERT_TRUE(WaitFor(talk + "/saved"));
  QFile told(talk + "/told.txt");
  ASSERT_TRUE(told.open(QIODevice::ReadOnly));
  // The notice names the process that holds the file, so the expected text carries this process's
  // own id.
  EXPECT_EQ(QString::fromUtf8(told.readAll()),
            QString::fromUtf8(kOpenInAnotherCopy).arg("sample.tdf9", QString::number(QCoreApplication::applicationPid())));

  MiscTD->fTimetableNotice = "Saved by the first copy";
  Responder().Answer(mrNo);
  EXPECT_FALSE(SaveTDFile());
  EXPECT_TRUE(Responder().LastText().startsWith("The file " + fFile + " has been changed since it was opened"));
  // Read from disk, because the model in memory holds this copy's notice whether or not the file
  // was overwritten.
  QFile saved(fFile);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("<TimetableNotice>Saved by the other copy</TimetableNotice>"));
  saved.close();

  Responder().Answer(mrNo);  // the changes of this copy are not kept
  EXPECT_TRUE(FileCloseTD());
  EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile))) << "the other copy still holds the file";
  Touch(talk + "/close");
  ASSERT_TRUE(WaitFor(talk + "/closed"));
  // The child's own failed checks reach this test only through its exit code, so it must have
  // ended before the code is read.
  ASSERT_TRUE(other.waitForFinished(60000));
  EXPECT_EQ(other.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile))) << "the last copy let the file go";
}

TEST_F(TimetableFileCommands, SaveWritesOnlyChangesWithTheirBackupsAndSaysWhetherItWrote) {
  OpenTDFile(fFile, false);
  ASSERT_EQ(Project->GetFileTD(), fFile);
  const QString latest = Temp("Backups/Auto Backup - Latest sample.tdf9");
  // False means that nothing was written, which covers a file without changes as well as a failed
  // or refused save.
  EXPECT_FALSE(SaveTDFile());  // nothing changed: nothing written
  EXPECT_FALSE(QFileInfo::exists(latest));
  EXPECT_FALSE(SaveTDActive);

  MiscTD->fTimetableNotice = "Changed";
  EXPECT_TRUE(SaveTDFile());
  EXPECT_TRUE(QFileInfo::exists(latest));
  EXPECT_EQ(QDir(Temp("Local/Marlowick")).entryList({"*_sample.tdf9"}, QDir::Files).size(), 1);

  // A file that cannot be written: the writer says so and the save answers false.
  MiscTD->fTimetableNotice = "Again";
  // A folder under the file's name makes the write fail whatever rights the user running the tests
  // has.
  QFile::remove(fFile);
  QDir().mkpath(fFile);
  Responder().Answer(mrOk);
  EXPECT_FALSE(SaveTDFile());
  // Cancel at the question about unsaved changes stops the close, so the file and its model stay
  // open for the next save.
  Responder().Answer(mrCancel);
  EXPECT_FALSE(FileCloseTD());
  EXPECT_EQ(Project->GetFileTD(), fFile);
  QDir().rmdir(fFile);
  QFile::copy(latest, fFile);
  Responder().Answer(mrYes);  // the file put back by hand is not the one saved here: asked first
  EXPECT_TRUE(SaveTDFile());
  EXPECT_TRUE(Responder().LastText().endsWith("Save over it?"));
}

TEST_F(TimetableFileCommands, TheCorruptionCopyOfATimetableSaveIsTheTimetableWhateverModuleIsCurrent) {
  OpenTDFile(fFile, false);
  // The options module's copy writer is replaced by one that writes "options". If the save chose
  // the writer by the current module, the copy would hold that word instead of the timetable.
  FileSeams.SO.SaveCopy = [](const QString& AFileName) {
    QFile file(AFileName);
    return file.open(QIODevice::WriteOnly) && file.write("options") > 0 ? QString() : file.errorString();
  };
  MiscTD->fTimetableNotice = "Changed";
  Project->SetModule(SO);
  const bool saved = SaveTDFile();
  // The module is put back before the result is asserted, so a failed save doesn't leave TearDown
  // closing the file under SO.
  Project->SetModule(TD);
  ASSERT_TRUE(saved);
  const QStringList copies = QDir(Temp("Local/Marlowick")).entryList({"*_sample.tdf9"}, QDir::Files);
  ASSERT_EQ(copies.size(), 1);
  QFile copy(Temp("Local/Marlowick/" + copies.first()));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll().contains("<TimetableNotice>Changed</TimetableNotice>"));
}

// A corruption copy that cannot be written does not make a saved file look unsaved: the message says the
// file is saved and names the folder of the copies.
TEST_F(TimetableFileCommands, ACorruptionCopyThatCannotBeWrittenNamesItsFolder) {
  OpenTDFile(fFile, false);
  // The open may already have made the folder, and a file can't be created under the name of an
  // existing one.
  QDir(Temp("Local/Marlowick")).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(Temp("Local")));
  QFile blocker(Temp("Local/Marlowick"));  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  MiscTD->fTimetableNotice = "Changed";
  Responder().Answer(mrOk);
  EXPECT_TRUE(SaveTDFile());
  EXPECT_TRUE(Responder().LastText().startsWith("The file sample.tdf9 is saved, but its protective copy could not be "
                                                "written to the folder " + Temp("Local/Marlowick") + ": "))
      << Responder().LastText().toStdString();
  // LastText shows only the final message, so the whole record is searched for a denial shown
  // before it.
  for (const TModalRequest& request : Responder().Requests())
    EXPECT_FALSE(request.text.startsWith("File access was denied")) << request.text.toStdString();
  QFile saved(fFile);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("<TimetableNotice>Changed</TimetableNotice>"));
}

TEST_F(TimetableFileCommands, ANewFileIsCreatedOpenedAndRecent) {
  // The name is given without an extension; the file made must still be fresh.tdf9.
  AnswerOpenDialog(Temp("fresh"));
  NewTDFile();
  EXPECT_EQ(Project->GetFileTD(), Temp("fresh.tdf9"));
  EXPECT_TRUE(QFileInfo::exists(DATFileName(Temp("fresh.tdf9"))));
  // A new file is already on disk as it stands, so there is nothing to save.
  EXPECT_FALSE(SaveTDFile());
}

}  // namespace
