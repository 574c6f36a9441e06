/*
 * Runs the file commands of a timetable module on files in a temporary folder, with a text and a
 * save state in place of the model. The fixture fills the TD seams: SaveData writes the text and
 * clears the changed state, while Create, Open and Free leave a trace in fLog. Message boxes and
 * file dialogs are answered through Responder(), and the answers are queued before the call that
 * needs them, in the order the boxes come up. The tests then compare file contents, lock files,
 * message texts and the name held in Project. TearDown puts the global seams and the folder
 * override back, so that one test does not reach into the next.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

#include "core/data_folders.h"
#include "core/system_services.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/registry.h"
#include "platform/special_folders.h"
#include "platform/system_info.h"
#include "platform/termination_signals.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/home_page_commands.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"

#include "shell/do_file_commands.h"
#include "shell/lock_files.h"
#include "core/project.h"
#include "shell/recent_files.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// Replaces whatever the file held. The assertion leaves only this helper when the file cannot be
// opened; the calling test goes on with a recorded failure.
void WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text);
}

// The "<missing>" answer tells an absent file from an empty one, and tests compare with it where
// no file is expected.
QByteArray ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Answers the next file dialog with a path, recording the name the dialog proposed.
void AnswerFileDialog(const QString& path, QString* proposed = nullptr) {
  // Runs while the dialog is up. An empty path answers Cancel, any other path is selected and
  // answered with OK.
  Responder().AnswerWith([path, proposed](const TModalRequest& request) {
    auto* dialog = qobject_cast<QFileDialog*>(request.form);
    // The proposal has to be read before selectFile replaces the selection.
    if (proposed && dialog && !dialog->selectedFiles().isEmpty()) *proposed = dialog->selectedFiles().first();
    if (dialog && !path.isEmpty()) dialog->selectFile(path);
    return TModalReply{path.isEmpty() ? int(mrCancel) : int(mrOk), false, {}};
  });
}

// A timetable module whose model is one text: the file holds what was last saved.
class FileCommands : public ::testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    // Set before the core objects are made, so that whatever they look up there already lies in
    // the temporary folder.
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, fFolder + "/Local");
    CreateCoreObjectsTT();
    QDir().mkpath(fFolder + "/Backups");
    RegCore->fDefaultBackupFolder = fFolder + "/Backups";
    RegCore->fDefaultFolder = fFolder;
    fFile = fFolder + "/school.tdf9";
    WriteText(fFile, "saved");
    TModuleFileSeams& td = FileSeams.TD;
    td.IfSave = [this] { return fState; };
    // The state becomes NoChanges whatever path was written, a backup's included. When the file
    // cannot be opened, the state stays as it was, so the changes still count as unsaved.
    td.SaveData = [this](const QString& path) {
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly)) return false;
      file.write(fModel);
      fState = TTDSaveState::NoChanges;
      return true;
    };
    // Calls SaveData through FileSeams, so a test that replaces that seam changes this one too.
    // With nothing to save it answers false.
    td.Save = [this] { return fState == TTDSaveState::Changes && FileSeams.TD.SaveData(fFile); };
    td.Create = [this](const QString& path) {
      fLog << "create " + QFileInfo(path).fileName();
      QFile file(path);
      return file.open(QIODevice::WriteOnly);
    };
    // Sets the name and makes the lock, so that a later close finds both. The log ends in 1 for a
    // new file and 0 for an existing one.
    td.Open = [this](const QString& path, bool newFile) {
      fLog << QString("open %1 %2").arg(QFileInfo(path).fileName()).arg(newFile);
      Project->SetFileTD(path);
      CreateDATFile(path);
    };
    td.Free = [this] { fLog << "free"; };
  }
  // The seams hold lambdas that capture this fixture, so they must be gone before it is destroyed.
  // With the name cleared as well, ApplicationClose finds no open timetable file to ask about.
  void TearDown() override {
    FileSeams = TFileSeams();
    if (Project) Project->fFileTD.clear();
    ApplicationClose();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, QString());
  }
  // Sets up an open file without the Open seam, so fLog stays empty and later entries come from
  // the command under test.
  void OpenFile() {
    Project->SetModule(TD);
    Project->SetFileTD(fFile);
    ASSERT_TRUE(CreateDATFile(fFile));
  }

  QString fFolder, fFile;
  QByteArray fModel = "changed";
  // What IfSave answers. A test sets it to Changes to act as an edit by the user.
  TTDSaveState fState = TTDSaveState::NoChanges;
  QStringList fLog;
};

TEST_F(FileCommands, LockFilesNameTheUserAndOnlyOtherUsersLocksRefuse) {
  // The lock's name is the user's name, a separator and the file's name without its dot:
  // school.tdf9 gives schooltdf9.dat. The older form differs in the separator, ### instead of ---.
  EXPECT_EQ(DATFileName(fFile), fFolder + "/" + GetUserName() + "---schooltdf9.dat");
  EXPECT_EQ(DATFileNameOld(fFile), fFolder + "/" + GetUserName() + "###schooltdf9.dat");
  // The rows cover both separators, a lock in another letter case, a lock whose user part is just
  // "x", which does not refuse, and a lock that belongs to another file.
  const struct {
    const char* lock;
    const char* refusal;  // null: the file is free
  } cases[] = {
      {nullptr, nullptr},
      {"user2_PC2---schooltdf9.dat", "File school.tdf9 is being used by another user: user2_PC2."},
      {"user2_PC2###schooltdf9.dat", "File school.tdf9 is being used by another user: user2_PC2."},
      {"user2_PC2---SCHOOLTDF9.dat", "File school.tdf9 is being used by another user: user2_PC2."},
      {"x---schooltdf9.dat", nullptr},
      {"user2_PC2---otherstdf9.dat", nullptr},
  };
  ASSERT_TRUE(CreateDATFile(fFile));  // our own lock never counts
  for (const auto& c : cases) {
    const QString lock = c.lock ? fFolder + "/" + c.lock : QString();
    if (c.lock) WriteText(lock, "");
    // An answer is queued only where a refusal is due, since a free file brings up no box.
    if (c.refusal) Responder().Answer(mrOk);
    EXPECT_EQ(FileNotInUse(fFile), c.refusal == nullptr) << (c.lock ? c.lock : "own lock");
    if (c.refusal) EXPECT_EQ(Responder().LastText(), c.refusal);
    if (c.lock) QFile::remove(lock);
  }
  DeleteDATFile(fFile);
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  // A file that does not exist counts as free.
  EXPECT_TRUE(FileNotInUse(fFolder + "/missing.tdf9"));

  // Opened through a link the lock lies beside the file itself, where its other users look.
  const QString links = TestEnvironment::NewTempFolder();
  const QString link = links + "/linked.tdf9";
  ASSERT_TRUE(QFile::link(fFile, link));
  // The link's own name and folder play no part in the lock's name; both come from the file it
  // points to.
  EXPECT_EQ(DATFileName(link), DATFileName(fFile));
  WriteText(fFolder + "/user2_PC2---schooltdf9.dat", "");
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileNotInUse(link));
  // The message names the file as the user opened it, by the link, although the lock was found by
  // the name of the file behind it.
  EXPECT_EQ(Responder().LastText(), "File linked.tdf9 is being used by another user: user2_PC2.");
}

// A lock names its computer and process: one left on this computer by a process that has ended is taken
// over with a note; a live process's lock, and any lock from another computer, still refuse.
TEST_F(FileCommands, AStaleLockOnThisComputerIsTakenOver) {
  ASSERT_TRUE(CreateDATFile(fFile));
  QFile own(DATFileName(fFile));
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  // Two lines: the computer's name, then the id of the process that holds the file.
  EXPECT_EQ(own.readAll(), QSysInfo::machineHostName().toUtf8() + "\n" +
                               QByteArray::number(QCoreApplication::applicationPid()) + "\n");
  // No process has an id this high (above the system's largest).
  const QByteArray gone = QByteArray::number(qint64(0x7ffffff0));
  const QByteArray here = QSysInfo::machineHostName().toUtf8();
  // The test's own process serves as the one that is sure to be running.
  const QByteArray live = QByteArray::number(QCoreApplication::applicationPid());
  const QString lock = fFolder + "/user2_PC2---schooltdf9.dat";
  // The lock is taken over only when it names this computer and none of the processes it lists
  // still runs. An empty lock names no process, so nothing shows that its owner has ended, and it
  // refuses.
  const struct {
    QByteArray content;
    bool free;
  } cases[] = {
      {here + "\n" + gone + "\n", true},
      {here + "\n" + live + "\n", false},
      {here + "\n" + gone + "\n" + live + "\n", false},  // one of its copies still runs
      {"another-computer\n" + gone + "\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    WriteText(lock, c.content);
    // Both outcomes show a box, either the note or the refusal, so each round needs one answer.
    Responder().Answer(mrOk);
    EXPECT_EQ(FileNotInUse(fFile), c.free) << c.content.toStdString();
    // Taking the file over deletes the other user's lock; a refusal leaves it where it is.
    EXPECT_EQ(QFileInfo::exists(lock), !c.free) << c.content.toStdString();
    EXPECT_EQ(Responder().LastText(),
              c.free ? "The lock of user2_PC2 on file school.tdf9 was left by a program on this computer that has "
                       "ended; the file is taken over."
                     : "File school.tdf9 is being used by another user: user2_PC2.")
        << c.content.toStdString();
    QFile::remove(lock);
  }
}

TEST_F(FileCommands, ALockThatCannotBeMadeIsReported) {
  const QString blocked = fFolder + "/blocked/school.tdf9";
  Responder().Answer(mrOk);
  EXPECT_FALSE(CreateDATFile(blocked));  // the folder does not exist
  EXPECT_TRUE(Responder().LastText().startsWith("The lock file "));
}

TEST(FileKinds, ExtensionsAreCheckedCompletedAndClassified) {
  // Each name goes through three functions: check and passes belong to FileFilterCheck, type to
  // FileType, fromName to FileFilterFromFileName. The last two differ on names without a known
  // extension: for a.txt and the empty name FileType gives NilTT, while FileFilterFromFileName
  // falls back to TD9.
  const struct {
    const char* name;
    TFileFilter check;
    bool passes;
    TFileFilter type, fromName;
  } cases[] = {
      {"a.tdf9", TD9, true, TD9, TD9},     {"a.TDF9", TD9, true, TD9, TD9},     {"a.tdfx", TDBoth, true, TD8, TD8},
      {"a.SOF9", SO9, true, SO9, TD9},     {"a.dof9", DOBoth, true, DO9, DO9},  {"a.txt", All, false, NilTT, TD9},
      {"a.tdf9", NilTT, false, TD9, TD9},  {"", TD9, false, NilTT, TD9},        {"a.sofx", SOTD8Convert, true, SO8, SO8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileFilterCheck(c.check, c.name, false), c.passes) << c.name;
    EXPECT_EQ(FileType(c.name), c.type) << c.name;
    EXPECT_EQ(FileFilterFromFileName(c.name), c.fromName) << c.name;
  }
  // The dot in the folder "d.x" does not count as an extension, so one is added. A name that has
  // one keeps it, even if it is of another kind, and the filter All adds nothing.
  EXPECT_EQ(FileNameExtensionAdd(TD9, "/d.x/school"), "/d.x/school.tdf9");
  EXPECT_EQ(FileNameExtensionAdd(TD9, "/d/school.txt"), "/d/school.txt");
  EXPECT_EQ(FileNameExtensionAdd(All, "/d/school"), "/d/school");
  EXPECT_EQ(FileTypeOpenDialog(TD9), "Timetable Files (*.tdf9)|*.tdf9|All Files (*.*)|*.*");
}

TEST_F(FileCommands, TheSaveDialogMakesTwoSpacesOne) {
  AnswerFileDialog(fFolder + "/a  b   c.tdf9");
  // Each pair of spaces is replaced once, in a single pass: the two after "a" become one, while
  // the three after "b" become two.
  EXPECT_EQ(GetFilesF()->SaveDialog(FileTypeOpenDialog(TD9), "t", QString(), fFolder), fFolder + "/a b  c.tdf9");
  FreeFilesF();
}

TEST_F(FileCommands, NewFileChecksTheNameBeforeTheOpenFileIsClosed) {
  OpenFile();
  fState = TTDSaveState::Changes;
  // An empty name is refused without a message, so no answer is queued here.
  EXPECT_FALSE(FileNew(QString(), TD9));
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileNew(fFolder + "/new.txt", TD9));
  EXPECT_EQ(Responder().LastText(), "You did not select a file with a valid extension name.");
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileNew(fFile, TD9));
  EXPECT_EQ(Responder().LastText(), "The file " + fFile + " already exists. Please enter a new file name.");
  EXPECT_EQ(Project->GetFileTD(), fFile);  // nothing was asked, nothing closed
  EXPECT_TRUE(fLog.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(fFolder + "/new.txt"));

  // A taken name asks again; the new name closes the old file (its question answered No) and opens.
  fState = TTDSaveState::Changes;
  // The callback is asked once for each try, so the list holds exactly the two names needed: the
  // taken one and then the free one. The second has no extension and gets .tdf9 added.
  QStringList names{fFile, fFolder + "/fresh"};
  // This OK is for the message about the taken name, the No after it for the save question of the
  // file being closed.
  Responder().Answer(mrOk);
  Responder().Answer(mrNo);
  EXPECT_TRUE(RunNewFileCommand(TD9, [&names] { return names.takeFirst(); }));
  // The order matters: the old file is let go before the new one is created, and the new one is
  // opened last, marked as new.
  EXPECT_EQ(fLog, (QStringList{"free", "create fresh.tdf9", "open fresh.tdf9 1"}));
  EXPECT_EQ(Project->GetFileTD(), fFolder + "/fresh.tdf9");
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
}

TEST_F(FileCommands, TheSaveQuestionKeepsTheFileOpenUnlessItsChangesAreSafe) {
  OpenFile();
  fState = TTDSaveState::NotReady;
  // No answer is queued: NotReady makes SaveFileIfChanges return false before it builds a
  // question.
  EXPECT_FALSE(FileCloseTD());  // nothing asked while a group waits for its answer
  fState = TTDSaveState::Changes;
  Responder().Answer(mrCancel);
  EXPECT_FALSE(FileCloseTD());
  // The close passes the tail without a leading space or a question mark; QuestionTail adds both.
  EXPECT_EQ(Responder().LastText(), "Save changes to school.tdf9 prior to closing file?");

  // Yes with a save that cannot be written: the close is refused and nothing is lost.
  QFile::remove(fFile);
  QDir().mkpath(fFile);
  Responder().Answer(mrYes);
  EXPECT_FALSE(FileCloseTD());
  EXPECT_EQ(Project->GetFileTD(), fFile);
  EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile)));
  // Free was not called: the close stopped before anything was cleared, so name, lock and model
  // are all still there.
  EXPECT_TRUE(fLog.isEmpty());

  QDir().rmdir(fFile);
  WriteText(fFile, "saved");
  Responder().Answer(mrYes);
  EXPECT_TRUE(FileCloseTD());
  EXPECT_EQ(ReadText(fFile), "changed");
  // The backup is made after the save, from the file just written, so it holds the new text.
  EXPECT_EQ(ReadText(fFolder + "/Backups/Auto Backup - Latest school.tdf9"), "changed");
  EXPECT_TRUE(Project->GetFileTD().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_EQ(fLog, QStringList{"free"});
}

TEST_F(FileCommands, EndedFromOutsideTheChangesGoToTheBackupAndNothingIsAsked) {
  const QString latest = fFolder + "/Backups/Auto Backup - Latest school.tdf9";
  const QString previous = fFolder + "/Backups/Auto Backup - Previous school.tdf9";
  // With changes, the Latest copy moves to Previous and the unsaved text becomes Latest. Without
  // changes the backups are not touched, so Latest keeps its text and no Previous appears.
  const struct {
    TTDSaveState state;
    const char* latest;
    const char* previous;
  } cases[] = {
      {TTDSaveState::Changes, "changed", "last save"},
      {TTDSaveState::NoChanges, "last save", "<missing>"},
  };
  for (const auto& c : cases) {
    // Both backups are put back to a known state, so that a round does not build on the one
    // before.
    QFile::remove(previous);
    WriteText(latest, "last save");
    OpenFile();
    fState = c.state;
    // Starts as true because the round without changes does not call SaveData, and the check after
    // the close must hold there too.
    bool lockedWhileBackedUp = true;
    const auto save = FileSeams.TD.SaveData;
    // Wraps the fixture's SaveData to see whether the lock still exists while the backup is being
    // written. It refers to variables of this round, so the plain function is put back before the
    // round ends.
    FileSeams.TD.SaveData = [&](const QString& path) {
      lockedWhileBackedUp = QFileInfo::exists(DATFileName(fFile));
      return save(path);
    };
    QStringList closed;
    Platform::TTerminationSignals termination;
    QObject::connect(&termination, &Platform::TTerminationSignals::Requested,
                     [&closed] { closed << FilesCloseOnTermination(); });
    // Where termination signals can be caught, a signal is raised and events are processed for up
    // to five seconds until the handler has run. Elsewhere the function is called directly, so the
    // checks below hold on both paths.
    if (termination.Active()) {
      Platform::RaiseTerminationSignal(Platform::TerminateSignalNumber());
      QElapsedTimer waited;
      waited.start();
      while (closed.isEmpty() && waited.elapsed() < 5000) QCoreApplication::processEvents();
    } else {
      closed = FilesCloseOnTermination();
    }
    EXPECT_EQ(closed, QStringList{fFile}) << int(c.state);
    EXPECT_TRUE(lockedWhileBackedUp);
    // The program's own close that follows asks nothing: no file is open any more.
    EXPECT_TRUE(Project->GetFileTD().isEmpty());
    // With the name cleared, FileCloseTD returns at its first line, before the save question.
    EXPECT_TRUE(FileCloseTD());
    EXPECT_TRUE(Responder().Requests().isEmpty());  // nothing asked
    EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile)));  // the lock goes only once the program has ended
    // The caller's part of the work: the returned list names the files whose locks are still to be
    // deleted.
    for (const QString& file : closed) DeleteDATFile(file);
    EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
    EXPECT_EQ(ReadText(fFile), "saved");  // the user's file as last saved
    EXPECT_EQ(ReadText(latest), c.latest);
    EXPECT_EQ(ReadText(previous), c.previous);
    // Where "<missing>" is expected for Previous, only Latest may be in the folder; otherwise the
    // two copies and nothing more.
    EXPECT_EQ(QDir(fFolder + "/Backups").entryList(QDir::Files).size(), c.previous[0] == '<' ? 1 : 2);
    FileSeams.TD.SaveData = save;
  }
}

// Ended from outside while a message box is up, with a backup whose save fails and says so in another box:
// neither box waits for an answer, and the files are closed.
TEST_F(FileCommands, EndedFromOutsideWhileAMessageIsUpNothingWaitsForAnAnswer) {
  OpenFile();
  fState = TTDSaveState::Changes;
  bool answerAwaited = false;
  const auto save = FileSeams.TD.SaveData;
  // The inner loop acts as a message box shown by a failing save. Its timer sets the flag only if
  // the loop really runs for three seconds; when exec returns at once, the box is destroyed and
  // the timer's callback goes with it.
  FileSeams.TD.SaveData = [&answerAwaited](const QString&) {
    QEventLoop box;
    QTimer::singleShot(3000, &box, [&] {
      answerAwaited = true;
      box.quit();
    });
    box.exec();
    return false;
  };
  QStringList closed;
  Platform::TTerminationSignals termination;
  QObject::connect(&termination, &Platform::TTerminationSignals::Requested, [&closed] { closed << EndOnTermination(); });
  QEventLoop message;
  bool messageAnswered = false;
  // Ends the outer loop after six seconds if the termination did not, so a failure shows up as a
  // failed check and not as a test that hangs.
  QTimer::singleShot(6000, &message, [&] {
    messageAnswered = true;
    message.quit();
  });
  // Queued with no delay, so it fires from inside message.exec(), when the outer box is already
  // up.
  QTimer::singleShot(0, [&] {
    if (termination.Active()) Platform::RaiseTerminationSignal(Platform::TerminateSignalNumber());
    else closed << EndOnTermination();
  });
  message.exec();
  // The loops of the tests after this one run again.
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  // The exit called by EndOnTermination also makes event loops started later return at once. A new
  // run of the application's loop, ended by the quit queued above, lifts that.
  QCoreApplication::exec();
  FileSeams.TD.SaveData = save;
  EXPECT_FALSE(answerAwaited);
  EXPECT_FALSE(messageAnswered);
  // The file is closed and listed although its backup failed: FilesCloseOnTermination does not use
  // the result of the backup.
  EXPECT_EQ(closed, QStringList{fFile});
  EXPECT_TRUE(Project->GetFileTD().isEmpty());
  for (const QString& file : closed) DeleteDATFile(file);
}

// A file its user may only read (by its permission bits, which hold for root as well) opens read-only and
// says so; its changes are saved only under another name, which becomes the open file.
TEST_F(FileCommands, AReadOnlyFileOpensReadOnlyAndSavesOnlyUnderAnotherName) {
  const QFile::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(fFile, readOnly));
  // Being read-only is not the same as being in use, so the check passes without a message.
  EXPECT_TRUE(FileNotInUse(fFile));
  EXPECT_TRUE(Responder().Requests().isEmpty());
  Project->SetModule(TD);
  Project->SetFileTD(fFile);
  Responder().Answer(mrOk);
  // The lock is made even though the file is read-only, and the call succeeds; the message is only
  // a note.
  ASSERT_TRUE(CreateDATFile(fFile));
  const QString note = QString(kOpenedReadOnly).arg("school.tdf9");
  EXPECT_EQ(Responder().LastText(), note);

  // Save: the name is asked; a cancel, and the file's own name, write nothing.
  fState = TTDSaveState::Changes;
  // Saving first shows a message, which takes this OK, and then the file dialog, which is
  // cancelled here.
  Responder().Answer(mrOk);
  AnswerFileDialog(QString());
  HomePageSaveFile(TD);
  // Three answers for one save: the message, the dialog in which the file's own name is chosen,
  // and the refusal of that name.
  Responder().Answer(mrOk);
  AnswerFileDialog(fFile);
  Responder().Answer(mrOk);
  HomePageSaveFile(TD);
  EXPECT_EQ(Responder().LastText(), "The file must have a different name to the original file.");
  EXPECT_EQ(ReadText(fFile), "saved");
  EXPECT_EQ(Project->GetFileTD(), fFile);

  const QString other = fFolder + "/school copy.tdf9";
  Responder().Answer(mrOk);
  AnswerFileDialog(other);
  HomePageSaveFile(TD);
  EXPECT_EQ(ReadText(fFile), "saved");
  EXPECT_EQ(ReadText(other), "changed");
  // The new name takes over all that belonged to the old one: it is the module's file, has the
  // lock, heads the recent files and names the backup.
  EXPECT_EQ(Project->GetFileTD(), other);
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_TRUE(QFileInfo::exists(DATFileName(other)));
  ASSERT_TRUE(MRUFilesOf(TD));
  EXPECT_EQ(MRUFilesOf(TD)->fsl.first(), other);
  EXPECT_EQ(ReadText(fFolder + "/Backups/Auto Backup - Latest school copy.tdf9"), "changed");

  // The close question's Yes takes the same way.
  Project->SetFileTD(fFile);
  Responder().Answer(mrOk);
  ASSERT_TRUE(CreateDATFile(fFile));
  fState = TTDSaveState::Changes;
  fModel = "changed again";
  const QString third = fFolder + "/third.tdf9";
  // Yes answers the save question. SaveFileIfChanges then finds the file still read-only and hands
  // over to SaveUnderAnotherName, which uses the other two answers.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  AnswerFileDialog(third);
  EXPECT_TRUE(FileCloseTD());
  EXPECT_EQ(ReadText(fFile), "saved");
  EXPECT_EQ(ReadText(third), "changed again");
  // FileCloseTD reads the name from Project again after the question, so the lock it deletes is
  // that of third.tdf9 and not that of the file it started with.
  EXPECT_FALSE(QFileInfo::exists(DATFileName(third)));

  // Made writable while the name is asked, the file's own name saves it where it is.
  Project->SetFileTD(fFile);
  Responder().Answer(mrOk);
  ASSERT_TRUE(CreateDATFile(fFile));
  fState = TTDSaveState::Changes;
  fModel = "saved in its place";
  Responder().Answer(mrOk);
  // Written out instead of AnswerFileDialog because the permissions have to change while the
  // dialog is up, after the command has already found the file read-only.
  Responder().AnswerWith([this](const TModalRequest& request) {
    QFile::setPermissions(fFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) dialog->selectFile(fFile);
    return TModalReply{mrOk, false, {}};
  });
  HomePageSaveFile(TD);
  EXPECT_EQ(ReadText(fFile), "saved in its place");
  EXPECT_EQ(Project->GetFileTD(), fFile);
  EXPECT_EQ(fState, TTDSaveState::NoChanges);
  // Every queued answer was used, so no expected box stayed away.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
  QFile::setPermissions(fFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  FreeFilesF();
}

TEST_F(FileCommands, AutomaticBackupsKeepTheLastTwoSavesAndReportAFailureOnce) {
  // After two backups the first text has moved from Latest to Previous and the second is Latest.
  WriteText(fFile, "first");
  EXPECT_TRUE(FileAutoBackup(fFile));
  WriteText(fFile, "second");
  EXPECT_TRUE(FileAutoBackup(fFile));
  EXPECT_EQ(ReadText(fFolder + "/Backups/Auto Backup - Previous school.tdf9"), "first");
  EXPECT_EQ(ReadText(fFolder + "/Backups/Auto Backup - Latest school.tdf9"), "second");

  const QString other = fFolder + "/other.tdf9";
  WriteText(other, "x");
  QDir().mkpath(fFolder + "/Backups/Auto Backup - Latest other.tdf9");  // cannot be replaced by a file
  // One answer for two failing calls: the second must not show a box, which the unchanged number
  // of requests confirms.
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileAutoBackup(other));
  EXPECT_TRUE(Responder().LastText().startsWith("The automatic backup of other.tdf9 could not be written"));
  const int asked = int(Responder().Requests().size());
  EXPECT_FALSE(FileAutoBackup(other));
  EXPECT_EQ(Responder().Requests().size(), asked);

  // A fresh user backs up into the documents folder's "Timetable Data/Backups", made when first needed.
  RegCore->fDefaultBackupFolder.clear();
  RegCore->fDefaultFolder.clear();
  const int before = int(Responder().Requests().size());
  EXPECT_TRUE(FileAutoBackup(fFile));
  EXPECT_EQ(Responder().Requests().size(), before);
  EXPECT_TRUE(QFileInfo::exists(DesignedDataFolder("Backups") + "/Auto Backup - Latest " + QFileInfo(fFile).fileName()));

  // Only a folder that cannot be made is reported.
  const QString documents = Platform::SpecialFolder(Platform::TSpecialFolder::Documents);
  WriteText(fFolder + "/not a folder", "x");
  // A plain file as the documents folder makes it impossible to create a folder below it.
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Documents, fFolder + "/not a folder");
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileAutoBackup(fFile));
  // The override is global, so it is put back before the checks go on.
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Documents, documents);
  EXPECT_EQ(Responder().LastText(), "Backup files cannot be created until you specify in File | Configure Settings "
                                    "the File Location for the Backup Folder.");
}

TEST_F(FileCommands, CorruptionCopiesKeepTheNineteenNewestOfEachFile) {
  const QString folder = AppDataFolder();
  EXPECT_EQ(folder, fFolder + "/Local/Marlowick");
  // i + 10 keeps the seconds at two digits, so the stamps run from 20261214093010 to
  // 20261214093034. The 19 newest of these 25 are those ending in 16 to 34, which is why the first
  // one left ends in 16.
  for (int i = 0; i < 25; ++i) WriteText(folder + QString("/202612140930%1_school.tdf9").arg(i + 10), "");
  WriteText(folder + "/20261214093000_other.tdf9", "");
  WriteText(folder + "/notes_school.tdf9", "");
  UpdateCorruptionBackups();
  QStringList left = QDir(folder).entryList({"*_school.tdf9"}, QDir::Files, QDir::Name);
  EXPECT_EQ(left.size(), 20);  // 19 copies and the file that is no copy
  EXPECT_EQ(left.first(), "20261214093016_school.tdf9");
  // The limit is counted for each file name by itself, so the many copies of school.tdf9 do not
  // push this one out.
  EXPECT_TRUE(QFileInfo::exists(folder + "/20261214093000_other.tdf9"));
  // "notes" is not a time stamp, so the file is no copy: it is neither counted nor removed.
  EXPECT_TRUE(QFileInfo::exists(folder + "/notes_school.tdf9"));
  EXPECT_TRUE(CreateBackupFileName("school.tdf9").endsWith("_school.tdf9"));
  // The stamp has 14 digits, four for the year and two for each of the other five parts, so the
  // underscore stands at index 14.
  EXPECT_EQ(QFileInfo(CreateBackupFileName("school.tdf9")).fileName().indexOf('_'), 14);

  // A copy whose save was cut off leaves its hidden temporary; the next save's backup removes it, and
  // nothing else hidden.
  const QString cut = folder + "/.20261214093010_school.tdf9.Ab12Cd.marlowick-save";
  // Only this name has both the stamp of a copy and the ending .marlowick-save. The three hidden
  // files made next share parts of it and have to stay.
  WriteText(cut, QByteArray(1 << 20, 'x'));
  WriteText(folder + "/.20261214093010_school.tdf9.notes", "");
  WriteText(folder + "/.settings.Ab12Cd", "");
  WriteText(folder + "/.20261214093010_school.tdf9.Ab12Cd", "");
  EXPECT_TRUE(FileAutoBackup(fFile));
  EXPECT_TRUE(QFileInfo::exists(folder + "/.20261214093010_school.tdf9.Ab12Cd"));
  EXPECT_FALSE(QFileInfo::exists(cut));
  EXPECT_TRUE(QFileInfo::exists(folder + "/.20261214093010_school.tdf9.notes"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/.settings.Ab12Cd"));
}

TEST_F(FileCommands, SaveAndBackupProposesAFreeNameAndKeepsTheOldBackupWhenTheSaveFails) {
  OpenFile();
  fState = TTDSaveState::Changes;
  QString date = QDate::currentDate().toString(Platform::ShortDateFormat());
  // A slash in the date would be taken as a folder separator in the file's name.
  date.replace('/', '_');
  const QString first = fFolder + "/Backups/school " + date + ".tdf9";
  QString proposed;
  AnswerFileDialog(first, &proposed);
  Responder().Answer(mrOk);
  EXPECT_TRUE(FileBackup());
  EXPECT_EQ(proposed, first);
  EXPECT_EQ(Responder().LastText(), "File saved and backup file " + first + " created successfully.");
  EXPECT_EQ(ReadText(first), "changed");

  AnswerFileDialog(fFolder + "/Backups/mine", &proposed);
  Responder().Answer(mrOk);
  EXPECT_TRUE(FileBackup());
  // The first backup now has the plain name with today's date, so the next proposal gets a number.
  // The name chosen instead, "mine", has no extension and gets .tdf9 added.
  EXPECT_EQ(proposed, fFolder + "/Backups/school " + date + " (1).tdf9");
  EXPECT_EQ(ReadText(fFolder + "/Backups/mine.tdf9"), "changed");

  // Replacing an existing backup while the save fails: the old backup stays.
  fState = TTDSaveState::Changes;
  FileSeams.TD.SaveData = [](const QString&) { return false; };
  AnswerFileDialog(first);
  // Yes allows the existing backup to be replaced. The save fails after that, and the old copy
  // must still be whole, so the answer alone may not touch it.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileBackup());
  EXPECT_EQ(Responder().LastText(), "Save and backup aborted.");
  EXPECT_EQ(ReadText(first), "changed");
}

TEST_F(FileCommands, CopiesReplaceTheTargetWholeOrReportTheFailure) {
  OpenFile();
  const QString target = fFolder + "/copy.tdf9";
  WriteText(target, "old");
  Responder().Answer(mrYes);
  EXPECT_TRUE(FileCopyTo(fFile, target));
  EXPECT_EQ(ReadText(target), "saved");
  Responder().Answer(mrOk);
  // A name that differs only in letter case counts as the source file itself and is refused.
  EXPECT_FALSE(FileCopyTo(fFile, fFolder + "/SCHOOL.tdf9"));
  EXPECT_EQ(Responder().LastText(), "You must select a different file name or folder.");
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileCopyTo(fFile, fFolder + "/missing/copy.tdf9"));
  // Only the start is compared, since the reason that follows the colon is not fixed here.
  EXPECT_TRUE(Responder().LastText().startsWith("The file " + fFile + " was not copied: "));

  // "Copy File ...": the unsaved changes are left out on No; a missing folder is reported.
  fState = TTDSaveState::Changes;
  // No leaves the changes in the model, so the copy holds "saved", the text on disk, and not
  // "changed".
  Responder().Answer(mrNo);
  AnswerFileDialog(fFolder + "/second");
  Responder().Answer(mrOk);
  FileCopy();
  EXPECT_EQ(Responder().LastText(), "File copied successfully to " + fFolder + "/second.tdf9.");
  EXPECT_EQ(ReadText(fFolder + "/second.tdf9"), "saved");
  // The state is still Changes after the first No, so the second copy asks the same question
  // again.
  Responder().Answer(mrNo);
  AnswerFileDialog(fFolder + "/missing/third.tdf9");
  Responder().Answer(mrOk);
  FileCopy();
  EXPECT_EQ(Responder().LastText(), "The file " + fFile + " was not copied.");
  FreeFilesF();
}

TEST_F(FileCommands, RecentFilesKeepThirtyExistingFilesNewestFirst) {
  TMRUFiles files;
  QStringList paths;
  for (int i = 0; i < 31; ++i) {
    paths << fFolder + QString("/f%1.tdf9").arg(i);
    WriteText(paths.back(), "");
    files.AddToList(paths.back());
  }
  files.AddToList(fFolder + "/F3.tdf9");  // f3.tdf9 moves to the top in this letter case
  // The name was found without regard to letter case and moved, not added, so the list still has
  // 31 entries.
  EXPECT_EQ(files.fsl.size(), 31);
  EXPECT_EQ(files.fsl.first(), fFolder + "/F3.tdf9");
  files.WriteRegisty(kTDFilesKey, "TD File");
  TMRUFiles read;
  read.ReadRegisty(kTDFilesKey);
  // Writing keeps the first 30 of the 31. Reading drops F3.tdf9, because the file on disk is
  // f3.tdf9 and letter case counts in this file system, which leaves 29 with f30.tdf9 at the top.
  EXPECT_EQ(read.fsl.size(), 29);  // 30 stored; "F3.tdf9" names no file here
  EXPECT_EQ(read.fsl.first(), paths[30]);
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kMRUFilesKey, false));
  // The newest name is also stored by itself, under the value name given to WriteRegisty.
  EXPECT_EQ(reg.ReadString("TD File"), fFolder + "/F3.tdf9");
  reg.CloseKey();

  // Five stored, the third missing, one of the wrong kind and a duplicate in another case.
  ASSERT_TRUE(reg.OpenKey(kTDFilesKey, true));
  // Of these five only the first two are expected back. File6, written after the loop, shows that
  // reading goes on past the dropped entries instead of stopping at the first one.
  const QStringList stored{paths[0], paths[1], fFolder + "/gone.tdf9", fFolder + "/old.tdfx", paths[0].toUpper()};
  WriteText(fFolder + "/old.tdfx", "");
  reg.WriteInteger("No Files", 6);
  for (int n = 0; n < stored.size(); ++n) reg.WriteString("File" + QString::number(n + 1), stored[n]);
  reg.WriteString("File6", paths[2]);
  reg.CloseKey();
  read.ReadRegisty(kTDFilesKey);
  EXPECT_EQ(read.fsl, (QStringList{paths[0], paths[1], paths[2]}));
  TMRUFiles empty;
  empty.WriteRegisty(kTDFilesKey, "TD File");  // an empty list leaves the stored one
  read.ReadRegisty(kTDFilesKey);
  EXPECT_EQ(read.fsl.size(), 3);

  // A count far beyond the stored entries reads those entries at once.
  reg.DeleteKey(kTDFilesKey);
  ASSERT_TRUE(reg.OpenKey(kTDFilesKey, true));
  // A loop that tried every number up to this count could not end within the two seconds allowed
  // below, so the reading has to go by the entries that exist. The last one bears the count itself
  // as its number, to cover the upper end.
  reg.WriteInteger("No Files", 2147483647);
  reg.WriteString("File2", paths[1]);
  reg.WriteString("File2147483647", paths[3]);
  reg.CloseKey();
  QElapsedTimer took;
  took.start();
  read.ReadRegisty(kTDFilesKey);
  EXPECT_LT(took.elapsed(), 2000);
  // The gap between the two numbers does no harm, and the order follows the numbers.
  EXPECT_EQ(read.fsl, (QStringList{paths[1], paths[3]}));
}

TEST_F(FileCommands, FileChangeOpensByKindAfterTheChecks) {
  const QString notes = fFolder + "/notes.txt";
  WriteText(notes, "");
  const QString daily8 = fFolder + "/old.dofx";
  WriteText(daily8, "");
  // A null message means that the file opens, an empty one that the call returns without a box,
  // and any other is the text expected, with the path put in for %1.
  const struct {
    QString path;
    const char* message;  // null: opened
  } cases[] = {
      {QString(), ""},
      {fFolder + "/missing.tdf9", "The file %1 does not exist."},
      {notes, "The file does not have a valid file extension."},
      {daily8, kDOVersion8Refused},
      {fFile, nullptr},
  };
  for (const auto& c : cases) {
    const int asked = int(Responder().Requests().size());
    if (c.message && *c.message) Responder().Answer(mrOk);
    FileChange(c.path);
    if (c.message && *c.message) EXPECT_EQ(Responder().LastText(), QString(c.message).arg(c.path));
    // For the empty path the number of requests must stay the same, which shows that nothing was
    // asked.
    if (c.message && !*c.message) EXPECT_EQ(Responder().Requests().size(), asked);
  }
  // One entry for all five rows: the refused ones did not reach the Open seam, and the 0 says that
  // the file was opened as an existing one.
  EXPECT_EQ(fLog, QStringList{"open school.tdf9 0"});
  EXPECT_EQ(Project->GetFileTD(), fFile);
}

}  // namespace
