/*
 * Exercises the system services on real temporary folders and files, with scripted replies
 * standing in for a user at message boxes and dialogs. Each reply is set up on the responder
 * before the call that opens the box, since the call has to be answered before it can return. The
 * services depend on the globals Project, RegCore and BrackwellRefresh, so the tests that need
 * them fill them first and clear them at the end. For the outside program a shell script records
 * the arguments it receives, while the refresh callbacks record which file was re-read.
 */
#include "core/system_services.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

#include "platform/guid.h"
#include "platform/special_folders.h"
#include "shell/corvelle_folder_browse_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// CleanPath drops a final separator of either kind, and the whole file name when it ends in a
// data-file extension such as .tdf9 or .sofx. Notes.txt shows that other files keep their name, so
// the result is not always a folder.
TEST(SystemRoutines, CleanPathAndFileExtensions) {
  struct Case { QString in, out; };
  const Case cases[] = {{"C:\\Data\\", "C:\\Data"},          {"C:\\Data\\School.tdf9", "C:\\Data"},
                        {"C:\\Data\\Notes.txt", "C:\\Data\\Notes.txt"}, {"/srv/data/", "/srv/data"},
                        {"/srv/data/Old.sofx", "/srv/data"},   {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(CleanPath(c.in), c.out) << c.in.toStdString();
  // The extension test ignores case and accepts .tdfx but not the newer-looking .tdf9, although
  // CleanPath recognises both kinds of ending.
  EXPECT_TRUE(FileExtTDV8("C:\\x\\School.TDFX"));
  EXPECT_FALSE(FileExtTDV8("School.tdf9"));
  EXPECT_TRUE(FileExtSOV8("a.sofx"));
  EXPECT_TRUE(FileExtDOV8("a.dofx"));
  EXPECT_FALSE(FileExtDOV8(""));
}

TEST(SystemRoutines, FindFileFallsBackToTheGivenFolder) {
  const QString folder = TestEnvironment::NewTempFolder();
  // The temporary QFile creates an empty file and closes it at the end of the statement, which is
  // enough for a look-up by name.
  QFile(folder + "/School.tdf9").open(QIODevice::WriteOnly);
  // The given path does not exist here, so its file name, cut off at the backslash, is looked for
  // in the folder instead.
  EXPECT_EQ(FindFile(folder, "C:\\Elsewhere\\School.tdf9"), folder + "/School.tdf9");
  // When the folder has no such file either, the path comes back unchanged, so a result from
  // FindFile is no proof that the file exists.
  EXPECT_EQ(FindFile(folder, "/missing/Other.tdf9"), "/missing/Other.tdf9");
  EXPECT_FALSE(IsFileInUse(folder + "/missing.tdf9"));
}

TEST(SystemRoutines, GuidsAndScrambling) {
  EXPECT_TRUE(Platform::IsGuidText(GetGuid("")));
  EXPECT_EQ(GetGuid("{X}"), "{X}");
  EXPECT_NE(GetNewGuid(), GetNewGuid());
  // The samples cover empty text, plain text, a character outside the 16-bit range (two units in a
  // QString) and a zero character. Scrambling works unit by unit, so the length must stay the same
  // and a second pass must restore the text.
  for (const QString& secret : {QString(), QString("pa55word"), QString::fromUtf8("\u00E9\U0001F600"), QString(QChar(0))}) {
    const QString scrambled = EnDeCrypt(secret);
    EXPECT_EQ(scrambled.size(), secret.size());
    EXPECT_EQ(EnDeCrypt(scrambled), secret);
  }
  // Fixes the stored form: "A" is 0x41, and inverting all sixteen bits gives 0xFFBE. A different
  // scheme could still pass the round trip above but would no longer read passwords that are
  // already stored.
  EXPECT_EQ(EnDeCrypt("A"), QString(QChar(char16_t(0xFFBE))));
  EXPECT_FALSE(UserName().isEmpty());
  EXPECT_EQ(GetUserName(), UserName());
}

TEST(SystemRoutines, FileVersionFromTheVersionResource) {
  const QString path = TestEnvironment::NewTempFolder() + "/Viewer.exe";
  QByteArray image("MZ");
  // Two letters and 62 zero bytes put the version block at offset 64.
  image.append(QByteArray(62, '\0'));
  const uchar fixed[] = {0xBD, 0x04, 0xEF, 0xFE, 0, 0, 1, 0, 2, 0, 9, 0, 45, 1, 3, 0};  // 9.2.3.301
  image.append(reinterpret_cast<const char*>(fixed), sizeof fixed);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(image);
  file.close();
  EXPECT_EQ(GetFileVersion(path, "%d.%d.%d.%d"), "9.2.3.301");
  // Numbers fill the %d places from the left and the rest are dropped; a placeholder of another
  // kind stays in the text as it is.
  EXPECT_EQ(GetFileVersion(path, "v%d.%d %s"), "v9.2 %s");
  EXPECT_EQ(GetFileVersion(path + ".missing", "%d"), "");
}

// Points the program folder at a temporary one, so OpenBrackwell looks for the program there, and
// gives each refresh callback a prefix, TD or SO, that shows which one ran and with what path.
class Brackwell : public testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::ProgramFolder, fFolder);
    Project = new TProject;
    BrackwellRefresh.RefreshTeachersAndRooms = [this](const QString& path) {
      fRefreshed << "TD " + path;
      return true;
    };
    BrackwellRefresh.RefreshStudentsAndSubjects = [this](const QString& path) {
      fRefreshed << "SO " + path;
      return true;
    };
  }
  void TearDown() override {
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::ProgramFolder, QString());
    // The callbacks hold a pointer to this fixture, so they must be gone before it is destroyed.
    BrackwellRefresh = {};
    delete Project;
    Project = nullptr;
  }
  // A stand-in for Brackwell that writes its arguments, one per line in brackets, beside itself.
  void InstallFakeBrackwell() {
    QFile script(fFolder + "/Brackwell1V0.exe");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    script.close();
    // Without the execute permission the script could not be started and the test would take the
    // path of a missing program.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The script overwrites args.txt on each run, so this shows the latest run only. The text "(not
  // run)" tells a program that never started from one that ran without arguments.
  QString Arguments() {
    QFile file(fFolder + "/args.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("(not run)");
  }

  QString fFolder;
  QStringList fRefreshed;
};

TEST_F(Brackwell, RunsWithTheOpenFileAndRereadsItAfterwards) {
  InstallFakeBrackwell();
  Project->SetModule(TD);
  Project->fFileTD = "/data/My School.tdf9";
  OpenBrackwell(nullptr, "Compass", false);
  // The brackets show where each argument begins and ends: the blank in "My School" must not split
  // the path in two.
  EXPECT_EQ(Arguments(), "[-path]\n[/data/My School.tdf9]\n[-sms]\n[Compass]\n");
  EXPECT_EQ(fRefreshed, QStringList{"TD /data/My School.tdf9"});

  Project->SetModule(SO);
  Project->fFileSO = "/data/Options.sof9";
  OpenBrackwell(nullptr, "wonde", true);
  EXPECT_EQ(Arguments(), "[-path]\n[/data/Options.sof9]\n[-sms]\n[wonde]\n[-usejson]\n");
  EXPECT_EQ(fRefreshed.last(), "SO /data/Options.sof9");

  Project->SetModule(DOM);
  Project->fFileDO = "/data/Daily.dof9";
  OpenBrackwell(nullptr, "", true);
  // With an empty sms name both -sms and -usejson are left out, even though useJson is true.
  EXPECT_EQ(Arguments(), "[-path]\n[/data/Daily.dof9]\n");
  EXPECT_EQ(fRefreshed.size(), 2);  // the daily module re-reads nothing

  Project->SetModule(HP);
  OpenBrackwell(nullptr, "zor", false);
  // This module passes no file: an empty first argument takes the place of the -path pair.
  EXPECT_EQ(Arguments(), "[]\n[-sms]\n[zor]\n");

  // Quotes and blanks in a path stay inside the one argument.
  Project->SetModule(TD);
  Project->fFileTD = "/data/My \" -sms evil \"School.tdf9";
  OpenBrackwell(nullptr, "Compass", false);
  EXPECT_EQ(Arguments(), "[-path]\n[/data/My \" -sms evil \"School.tdf9]\n[-sms]\n[Compass]\n");
}

// A failed start gives a message but does not skip the refresh, so the callback still sees the
// path of the open file.
TEST_F(Brackwell, AMissingProgramIsReportedAndTheFileStillReread) {
  Project->SetModule(TD);
  Project->fFileTD = "/data/School.tdf9";
  Responder().Answer(mrOk);
  OpenBrackwell(nullptr, "tass", true);
  EXPECT_EQ(Responder().LastText(), "The program " + fFolder + "/Brackwell1V0.exe could not start.");
  EXPECT_EQ(fRefreshed, QStringList{"TD /data/School.tdf9"});
  EXPECT_FALSE(OpenInProcess(""));
}

TEST(SystemRoutines, EmailAttachmentFolderPerModuleAndDay) {
  RegCore = new TRegCore;
  Project = new TProject;
  const QString backup = TestEnvironment::NewTempFolder();
  RegCore->SetDefaultBackupFolder(backup);
  Project->SetModule(TD);
  // The folder is named after today's date in the locale's short format. Slashes become hyphens,
  // because 3/4/2025 would otherwise make three nested folders instead of one.
  const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).replace('/', '-');
  const QString folder = CreateEmailPath();
  EXPECT_EQ(folder, backup + "/Email Attachments/TD/" + today);
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_FALSE(today.contains('/'));

  // Without any backup folder the folder is made below Documents, not in the root folder.
  delete RegCore;
  // A fresh TRegCore has no backup folder set, which leads to the fallback below Documents.
  RegCore = new TRegCore;
  Project->SetModule(QV);
  EXPECT_EQ(CreateEmailPath(), GetMyDocDir() + "/Timetable Data/Backups/Email Attachments/QV/" + today);
  EXPECT_TRUE(QDir(GetMyDocDir() + "/Timetable Data/Backups/Email Attachments/QV/" + today).exists());
  delete RegCore;
  RegCore = nullptr;
  delete Project;
  Project = nullptr;
}

TEST(SystemRoutines, PhotosLoadScaledAndGrey) {
  const QString folder = TestEnvironment::NewTempFolder();
  QImage picture(80, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder + "/SMI.jpg", "JPG"));
  QImage shown;
  EXPECT_TRUE(JPEGOptions(shown, folder + "/SMI.jpg", jsQuarter, true));
  // A quarter applies to each side, so 80 by 40 becomes 20 by 10.
  EXPECT_EQ(shown.size(), QSize(20, 10));
  EXPECT_TRUE(shown.isGrayscale());
  EXPECT_TRUE(JPEGOptions(shown, folder + "/SMI.jpg", jsFullSize, false));
  EXPECT_EQ(shown.size(), QSize(80, 40));
  EXPECT_FALSE(shown.isGrayscale());

  // A missing file just returns false, and no reply is set up for it; only a file that exists but
  // cannot be read brings up the message.
  EXPECT_FALSE(JPEGOptions(shown, folder + "/none.jpg", jsHalf, false));
  QFile broken(folder + "/broken.jpg");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  Responder().Answer(mrOk);
  EXPECT_FALSE(JPEGOptions(shown, folder + "/broken.jpg", jsHalf, false));
  EXPECT_EQ(Responder().LastText(), "Error with loading jpg file.");
  // A failed load leaves the image null, so the picture from the earlier call does not stay on
  // show.
  EXPECT_TRUE(shown.isNull());

  // A header that claims 5000 by 5000 pixels is refused before anything is decoded.
  QFile small(folder + "/SMI.jpg");
  ASSERT_TRUE(small.open(QIODevice::ReadOnly));
  QByteArray bytes = small.readAll();
  // Finds the JPEG frame header, which holds the picture size. The explicit length of 2 makes the
  // search take exactly these two bytes.
  const int frame = int(bytes.indexOf(QByteArray("\xFF\xC0", 2)));
  ASSERT_GT(frame, 0);
  // Height lies 5 bytes and width 7 bytes after the start of the marker, high byte first: 0x13 *
  // 256 + 0x88 = 4864 + 136 = 5000.
  for (int at : {frame + 5, frame + 7}) {
    bytes[at] = char(0x13);
    bytes[at + 1] = char(0x88);
  }
  QFile huge(folder + "/huge.jpg");
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write(bytes);
  huge.close();
  Responder().Answer(mrOk);
  EXPECT_FALSE(JPEGOptions(shown, folder + "/huge.jpg", jsFullSize, false));
  EXPECT_EQ(Responder().LastText(), "Error with loading jpg file.");
}

TEST(SystemRoutines, FolderDialogs) {
  const QString chosen = TestEnvironment::NewTempFolder();
  // The handler gets the open dialog through the request, so it can check the title and pick a
  // folder before it answers OK.
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* dialog = static_cast<QFileDialog*>(request.form);
    EXPECT_EQ(dialog->windowTitle(), "Backup folder");
    dialog->selectFile(chosen);
    return TModalReply{mrOk, false, {}};
  });
  // Comparing as QDir ignores differences in how the same folder is written, such as a final
  // separator.
  EXPECT_EQ(QDir(BrowseForFolder("Backup folder", GetMyDocDir())), QDir(chosen));
  EXPECT_EQ(lg_StartFolder, GetMyDocDir());
  Responder().Answer(mrCancel);
  EXPECT_EQ(BrowseForFolder("Backup folder", ""), "");

  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TCorvelleFolderBrowseF*>(request.form);
    EXPECT_EQ(form->GetFolder(), "/old");
    form->Edit1->setText("/new");
    return TModalReply{mrOk, false, {}};
  });
  EXPECT_EQ(FindQVFolder("Corvelle folder", "/old", true), "/new");
  Responder().Answer(mrCancel);
  // Cancel gives an empty text and not the old folder, so a caller must check for it before
  // storing the result.
  EXPECT_EQ(FindQVFolder("Corvelle folder", "/old", false), "");
}

TEST(SystemRoutines, SpecialFolders) {
  EXPECT_EQ(GetMyDocDir(), Platform::SpecialFolder(Platform::TSpecialFolder::Documents));
  EXPECT_EQ(GetAppDataDir(), Platform::SpecialFolder(Platform::TSpecialFolder::AppData));
  // An unknown folder number gives an empty text.
  EXPECT_EQ(GetSpecialFolder(999), "");
  EXPECT_TRUE(GetWindowDirectory().endsWith(QDir::separator()));
  // The drive is the first three characters of the directory, for example "C:\" out of
  // "C:\Windows\".
  EXPECT_EQ(GetWindowInstallDrive(), GetWindowDirectory().left(3));
}

TEST(SystemRoutines, LongFileNamesAreShortenedInTheMiddle) {
  const QString path = "/srv/school/data/timetables/2025/term one/School Timetable.tdf9";
  // The path has only 63 characters and is still shortened at 250, so the length is not a count of
  // characters. The file name at the end survives whole.
  const QString shortened = FileNameMinimize(path, 250);
  EXPECT_TRUE(shortened.contains("...")) << shortened.toStdString();
  EXPECT_TRUE(shortened.endsWith("School Timetable.tdf9"));
  EXPECT_EQ(FileNameMinimize("a.tdf9", 600), "a.tdf9");
}

}  // namespace
