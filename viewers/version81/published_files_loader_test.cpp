/*
 * Runs the loader against real folders built by the fixture and checks the global lists, the home
 * page labels and the messages shown. A test usually picks a broken set by name, queues the answer
 * to the expected message and calls Load; the two Expect helpers then check the daily side and the
 * timetable side separately. Tests that need an unusual program folder or settings file set the
 * program path themselves and call ReadPublishedTextFiles directly. The last test covers closing.
 */
#include "viewers/version81/published_files_loader.h"

#include <QDir>
#include <QFile>

#include "testing/scripted_responder.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// %1 takes the data folder with native separators, the form in which the loader shows it.
const QString kTimetableError =
    "An error was encountered when reading the Timetable Files in the folder %1. Check that the export files from the "
    "Timetable File are up-to-date.";
const QString kDailyError =
    "An error was encountered when reading the Dazer Ovurududo Files in the folder %1. Check that the export files "
    "from the Dazer Ovurududo file are up-to-date.";
// This message names no folder, so it is compared without arg().
const QString kDayNumberError =
    "The current day number record from the Dazer Ovurududo exceeds the number of days recorded in the timetable "
    "file. Refer this message to your Corvelle Administrator. The Dazer Ovurududo files have been ignored.";

// Shares the load sequence and the two state checks among the tests; labels comes from the base
// fixture and records what the loader wrote to the home page.
class Loader : public fixture::TViewerTest {
protected:
  // Loads a data folder (the fixture, or the fixture with a broken set over it) through "NetFiles.Ini".
  QString Load(const QString& brokenSet = QString()) {
    // The data folder is made first because the settings text has to name it. Its path is returned
    // since labels and messages quote it.
    const QString data = fixture::MakeDataFolder(brokenSet);
    SetProgramFilePath(fixture::MakeProgramFolder(fixture::IniWithDataLocation(data)));
    ReadPublishedTextFiles();
    return data;
  }

  // Holds after a failed daily stage as well as after a failed timetable stage, so it asks nothing
  // about the size of the timetable lists.
  void ExpectNoDailyData() {
    EXPECT_FALSE(PrjctG->DODataAvailable());
    EXPECT_EQ(labels.date, kNoDailyDataText);
    EXPECT_EQ(labels.day, kNoDailyDataText);
    EXPECT_FALSE(labels.notUpdatedVisible);
    // Record counts are not negative, so a sum of zero means that each of these lists is empty.
    EXPECT_EQ(CAG->NoRecords() + BlltnG->NoRecords() + TchrChG->NoRecords() + RmChG->NoRecords() +
                  StdntAttChG->NoRecords() + StdntCAG->NoRecords() + TchrYDCAG->NoRecords() + ClssCnclG->NoRecords() +
                  YDChG->NoRecords() + YDCanG->NoRecords(),
              0);
    // Records are numbered from 1. The change marks sit on timetable records that may survive a
    // daily failure, so they have to be checked apart from the daily lists.
    for (int t = 1; t <= TchrG->NoRecords(); ++t) EXPECT_FALSE(TchrG->ChangesToday(t)) << t;
    for (int r = 1; r <= RmG->NoRecords(); ++r) EXPECT_FALSE(RmG->ChangesToday(r)) << r;
    for (int s = 1; s <= StdntG->NoRecords(); ++s) EXPECT_FALSE(StdntG->ChangesToday(s)) << s;
    // Day 0 stands for no published day, as real days start at 1.
    EXPECT_EQ(DyG->CurrentDay(), 0);
  }

  // The sizes are those of the fixture's own files, so a change to that data has to be followed
  // here.
  void ExpectTimetableData() {
    EXPECT_TRUE(PrjctG->TDDataAvailable());
    EXPECT_EQ(DyG->NoRecords(), 5);
    EXPECT_EQ(PrdG->NoRecords(), 21);
    EXPECT_EQ(TchrG->NoRecords(), 5);
    EXPECT_EQ(StdntG->NoRecords(), 6);
  }
};

// The full path without errors: it samples values from nearly every list, so a reader that shifts
// a field shows up as a wrong name, load or period.
TEST_F(Loader, FillsEveryListFromTheFixtureAndWritesTheHomePageLabels) {
  const QString data = Load();
  // No request at all means that no message was shown; the last text is printed to explain a
  // failure.
  EXPECT_TRUE(Responder().Requests().isEmpty()) << Responder().LastText().toStdString();
  EXPECT_EQ(PrjctG->FolderQVData(), data);
  EXPECT_EQ(labels.folder, QDir::toNativeSeparators(data));
  EXPECT_EQ(labels.date, "4/03/2024");
  // The date is not red only because the fixture's today is the published day, 4 March 2024.
  EXPECT_FALSE(labels.dateRed);
  EXPECT_FALSE(labels.notUpdatedVisible);
  EXPECT_EQ(labels.day, "Monday");
  EXPECT_TRUE(PrjctG->DODataAvailable());
  ExpectTimetableData();

  // Timetable side.
  EXPECT_EQ(PrdG->FindNoPeriodsInDay(3), 5);
  EXPECT_EQ(PrdG->FindTTPeriodHeadingToday(3, 5), "Period 5");
  EXPECT_EQ(TchrG->Name(2), QString::fromUtf8("Renée Côté"));  // Windows-1252
  EXPECT_EQ(TchrG->NoPermanentTeachers(), 4);
  // Four of the five teachers are permanent, and ERT1 is the emergency one.
  EXPECT_TRUE(TchrG->FindifEmergencyTeacher(TchrG->FindNumberFromName("ERT1", false)));
  EXPECT_FALSE(TchrG->Eligible(TchrG->FindNumberFromName("GHI", false)));
  EXPECT_EQ(RmG->NoRecords(), 4);
  EXPECT_EQ(RCG->ListName(3, true), "8A");
  EXPECT_EQ(ClssNmG->NoRecords(), 4);
  EXPECT_EQ(StdntG->Name(1), QString::fromUtf8("Zoë O’Brien"));
  EXPECT_EQ(RollClassSets->NoRecords(), 3);
  EXPECT_EQ(HouseSets->NoRecords(), 2);
  EXPECT_EQ(ClssG->NoRecords(), 5);
  EXPECT_EQ(YDG->FindTotalLoad("ABC"), 10);
  EXPECT_EQ(NonTTDtyG->FindTotalLoad("GHI"), 20);
  EXPECT_EQ(Mtng->FindMeetingNameFromTchrCodeDyNoAndPrdNo("DEF", 2, 4), QString::fromUtf8("Budget – € review"));
  EXPECT_EQ(UnAvG->FindReasonFromCodeDyNoAndPrdNo("JKL", 3, 1), "Not at School");

  // Daily side.
  EXPECT_EQ(DyG->CurrentDay(), 1);
  EXPECT_EQ(CAG->NoRecords(), 2);
  EXPECT_EQ(BlltnG->NoRecords(), 8);
  EXPECT_EQ(BlltnG->Name(1), "Bulletin Summary (Word Document)");
  EXPECT_EQ(BlltnG->Name(8), "Room Changes");
  EXPECT_EQ(TchrChG->FindTeacherChange("DEF", 2), "Absent due to Illness.");
  EXPECT_EQ(RmChG->FindRoomChange("R1", "MAT7", "ABC", 1), "Room Change: Library");
  EXPECT_EQ(StdntAttChG->FindStudentAttendanceChange("S003", "7B", "ENG7", 1), "Attendance change: MAT7 R2 ABC");
  EXPECT_EQ(StdntCAG->FindStudentActivity("S001", 3), "Activity: Excursion");  // periods named by code
  EXPECT_EQ(StdntCAG->FindStudentActivity("S003", 2), "Activity: Choir");      // sessions named
  EXPECT_EQ(RmCAG->NoRecords(), 0);  // the publisher names no room
  EXPECT_TRUE(ClssCnclG->FindIfTeacherClassCancelled("8A", "SCI8", "GHI", 4));
  EXPECT_EQ(YDChG->NoRecords(), 1);  // "NYarddty.txt" as written
  EXPECT_TRUE(YDCanG->IfCancelled("ABC", "Quadrangle", "Mon Recess"));
  EXPECT_EQ(TchrYDCAG->NoRecords(), 1);
  // Four of the five teachers are touched by some daily file; JKL, checked next, is the one that
  // is not.
  for (const char* code : {"ABC", "DEF", "GHI", "ERT1"})
    EXPECT_TRUE(TchrG->ChangesToday(TchrG->FindNumberFromName(code, false))) << code;
  EXPECT_FALSE(TchrG->ChangesToday(TchrG->FindNumberFromName("JKL", false)));
  EXPECT_TRUE(StdntG->ChangesToday(3));
  EXPECT_FALSE(StdntG->ChangesToday(4));

  // The slashes of "4/03/2024" become underscores, since a slash would split the file name into
  // folders.
  EXPECT_EQ(QFileInfo(BlltnG->WordDocName()).fileName(), "Bulletin Monday 4_03_2024.docx");
  EXPECT_EQ(QFileInfo(BlltnG->WordDocName()).absolutePath(), data);
  EXPECT_TRUE(BlltnG->WordDocAvailable());
  EXPECT_EQ(PrjctG->SchoolName(), "Kestrel Bay College");
}

TEST_F(Loader, APublishedDayThatIsNotTodayShowsTheRedDateAndTheNotUpdatedLabel) {
  // One day after the published 4 March is enough to make the data stale. The day is set before
  // Load because the labels are written during the load.
  SetToday(QDate(2024, 3, 5));
  Load();
  EXPECT_EQ(labels.date, "4/03/2024");
  EXPECT_TRUE(labels.dateRed);
  EXPECT_TRUE(labels.notUpdatedVisible);
  // Stale data is still loaded and usable; only the labels warn.
  EXPECT_TRUE(PrjctG->DODataAvailable());
}

// The failure comes in the middle of a file, after good rows, so the test proves that clearing
// reaches records already read.
TEST_F(Loader, ATimetableFileErrorLeavesNothingLoaded) {
  // The answer is queued before Load, which shows its message while it runs.
  Responder().Answer(mrOk);
  const QString data = Load("timetable_file_error");
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(Responder().LastText(), kTimetableError.arg(QDir::toNativeSeparators(data)));
  EXPECT_FALSE(PrjctG->TDDataAvailable());
  EXPECT_EQ(TchrG->NoRecords(), 0);  // the teacher before the short row is gone too
  // A cleared day list still counts one record, and that record's name is empty.
  EXPECT_EQ(DyG->NoRecords(), 1);
  EXPECT_EQ(DyG->FindNameFromNumber(1, true), QString());
  EXPECT_EQ(PrdG->FindNoPeriodsInDay(1), 0);
  EXPECT_EQ(StdntG->NoRecords(), 0);
  ExpectNoDailyData();
}

// The counterpart of the timetable error: the daily stage fails on its own and the timetable sizes
// stay at their full values.
TEST_F(Loader, ADailyFileErrorKeepsTheTimetableAndNoDailyData) {
  Responder().Answer(mrOk);
  const QString data = Load("daily_file_error");
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(Responder().LastText(), kDailyError.arg(QDir::toNativeSeparators(data)));
  ExpectTimetableData();
  ExpectNoDailyData();
}

// The files can be read here, but the day number is greater than the five days of the timetable,
// so the loader stops after NParams.txt with its own message.
TEST_F(Loader, APublishedDayBeyondTheCycleIgnoresTheDailyFiles) {
  Responder().Answer(mrOk);
  Load("day_beyond_cycle");
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(Responder().LastText(), kDayNumberError);
  ExpectTimetableData();
  ExpectNoDailyData();
}

// Missing daily files are a normal state and not an error, hence no message. The loader returns
// right after the timetable, so the no-data labels have to be in place by then.
TEST_F(Loader, WithoutTheDailyFilesOnlyTheTimetableIsRead) {
  Load("no_daily_files");
  EXPECT_TRUE(Responder().Requests().isEmpty());
  ExpectTimetableData();
  ExpectNoDailyData();
}

// Two runs with the same settings: first neither folder has timetable files and nothing loads,
// then the program folder receives them and becomes the data folder.
TEST_F(Loader, ADataFolderWithoutTimetableFilesFallsBackToTheProgramFolderOnlyWhenThatHasThem) {
  const QString data = fixture::MakeDataFolder("no_timetable_files");
  const QString program = fixture::MakeProgramFolder(fixture::IniWithDataLocation(data));
  SetProgramFilePath(program);
  ReadPublishedTextFiles();
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_EQ(labels.folder, kNoFolderText);
  EXPECT_EQ(labels.date, kNoDailyDataText);
  EXPECT_FALSE(PrjctG->TDDataAvailable());
  EXPECT_EQ(TchrG->NoRecords(), 0);

  // The global objects are made anew so that nothing from the first run can satisfy the checks of
  // the second. The program path stays set.
  FreeObjectsG();
  CreateObjectsG();
  const QString programFolder = QFileInfo(program).absolutePath();
  fixture::CopyFolder(fixture::TestDataRoot() + "/data", programFolder);
  ReadPublishedTextFiles();
  EXPECT_EQ(PrjctG->FolderQVData(), programFolder);
  EXPECT_EQ(labels.folder, QDir::toNativeSeparators(programFolder));
  ExpectTimetableData();
}

// Two quiet failures with different labels: without settings the initial texts stay, while
// settings with a bad data location lead to the no-folder and no-data texts. The second case also
// names its settings file in lower case.
TEST_F(Loader, SettingsFileAndDataLocationProblemsLoadNothingQuietly) {
  // No settings file: the labels keep their initial texts.
  SetProgramFilePath(fixture::MakeProgramFolder(QString()));
  ReadPublishedTextFiles();
  EXPECT_EQ(labels.folder, "Nil");
  EXPECT_EQ(labels.date, "Nil");
  EXPECT_TRUE(labels.notUpdatedVisible);
  EXPECT_TRUE(Reg->SelectItemShow);

  // A data location that is no folder is cleared, even when the program folder holds the files.
  const QString program = fixture::MakeProgramFolder(fixture::IniWithDataLocation("/no/such/folder"), "netfiles.ini");
  // The files are put where the fallback would find them, so empty lists prove that a data
  // location that does not exist gets no fallback, unlike an existing folder without timetable
  // files.
  fixture::CopyFolder(fixture::TestDataRoot() + "/data", QFileInfo(program).absolutePath());
  SetProgramFilePath(program);
  ReadPublishedTextFiles();
  EXPECT_EQ(labels.folder, kNoFolderText);
  EXPECT_EQ(labels.day, kNoDailyDataText);
  EXPECT_FALSE(labels.notUpdatedVisible);
  EXPECT_EQ(PrjctG->FolderQVData(), QString());
  EXPECT_EQ(TchrG->NoRecords(), 0);
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

// Only the folder part of the program path counts: the path is changed to another file name, which
// the test never creates, and the settings beside it are still found.
TEST_F(Loader, TheProgramFolderIsTheProgramFilesOwnWhateverItsName) {
  const QString data = fixture::MakeDataFolder();
  const QString program = fixture::MakeProgramFolder(fixture::IniWithDataLocation(data));
  SetProgramFilePath(QFileInfo(program).absolutePath() + "/corvelle");
  ReadPublishedTextFiles();
  EXPECT_EQ(PrjctG->FolderQVProgram(), QFileInfo(program).absolutePath());
  EXPECT_EQ(PrjctG->FolderQVData(), data);
  EXPECT_TRUE(PrjctG->DODataAvailable());
}

// After No the objects must still exist, as the viewer goes on running; after Yes the global
// pointers are null, so later code can test them.
TEST_F(Loader, ClosingAsksAndFreesEverythingOnlyOnYes) {
  Responder().Answer(mrNo);
  EXPECT_FALSE(CloseViewer());
  EXPECT_EQ(Responder().LastText(), "Exit Corvelle?");
  EXPECT_NE(TchrG, nullptr);
  Responder().Answer(mrYes);
  EXPECT_TRUE(CloseViewer());
  EXPECT_EQ(TchrG, nullptr);
  EXPECT_EQ(Prjct, nullptr);
  EXPECT_EQ(Reg, nullptr);
}

}  // namespace
}  // namespace corvelle
