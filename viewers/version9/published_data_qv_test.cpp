/*
 * Fills temporary folders with sample or altered files, has the viewer load them, and checks the
 * chosen files, the active date, the global lists and the messages shown. Copied files get fixed
 * write times, because the choice of the newest file rests on them. The lists, Project and RegG
 * are globals, so the fixture creates the settings before a load and frees everything afterwards,
 * and the tables of cases do part of that between cases. Tests that check the active date set the
 * clock themselves, which keeps the results independent of the day they run. Message boxes are
 * answered by the scripted responder, whose recorded texts show what a load said.
 */
#include "viewers/version9/published_data_qv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/grid/adv_string_grid.h"
#include "viewers/version9/free_lists_qv.h"
#include "ui/dialogs/data_absent.h"
#include "core/task_names.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

const QString kPublished = QStringLiteral("testdata/daily/published/");
const QString kEarly = QStringLiteral("251220090000_260105_sample.ptf9");
const QString kLate = QStringLiteral("260116090000_260119_sample.ptf9");
// The viewer's sample folder and its variants.
const QString kViewer = QStringLiteral("testdata/viewer9/");
// A folder with a daily file needs this day list too; without it the load ends in a message, as
// the failure cases show.
const QString kDays = QStringLiteral("TimetableDays.xml");
// Has the same file name as kEarly but lies in the viewer's folder, so the prefix put before it
// decides which bytes are copied.
const QString kSampleTT = QStringLiteral("251220090000_260105_sample.ptf9");
const QString kSampleDO = QStringLiteral("260105_sample.pdof9");
// Its second number matches the day it takes effect: 260112 is passed over for an active date of 5
// January and chosen for 20 January.
const QString kLaterTT = QStringLiteral("variants/260109090000_260112_sample.ptf9");
// Being older is a matter of its name alone. Where this file should win, the tests give it a later
// write time than kSampleDO, for example minute 3 against 2.
const QString kOlderDO = QStringLiteral("variants/260102_older.pdof9");
const QString kBrokenDO = QStringLiteral("variants/260105_broken.pdof9");

// The year is fixed to match the day keys in the sample files, so Day(1, 5) is the day stored
// under 260105.
int Day(int AMonth, int ADay) { return DateValueFromDate(QDate(2026, AMonth, ADay)); }

// Freeing must also reset the global pointers, since a pointer left set counts here as data still
// present. The settings are not asked about, because a failed load frees the data alone.
bool ChangesQVFreed() {
  return !CalDO && !TeacherQVList && !StudentQVList && !DayQVList && !EmergencyTeacherQVList &&
         !TeacherReplacementQVList && !ClassCancellationQVList && !StudentActivityQVList && !fDODataModelMapper;
}

// The members are public because the setup functions of the failure table reach them through a
// reference to this base class, which C++ refuses for protected members when the code stands in a
// derived test class.
class PublishedDataQV : public ::testing::Test {
public:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    // Frees RegG along with the data, so there is no separate delete for it here. A test may have
    // called it already, so it has to bear a second call.
    FreeObjectsQV();
    // The clock outlives a test. Emptying it brings back the computer's date, so that one test's
    // fixed day does not leak into the next.
    ViewerClockQV() = nullptr;
    delete Project;
    Project = nullptr;
    Responder().Reset();
  }
  // A copy of a published file written at the given minute past a fixed time.
  void Copy(const QString& source, const QString& name, int minute) {
    const QString target = QDir(fFolder).filePath(name);
    // QFile::copy does not overwrite, so a name can be copied once per folder. A failed assertion
    // leaves just this helper, not the calling test.
    ASSERT_TRUE(QFile::copy(SourceTreeFile(source), target));
    QFile file(target);
    // Qt sets a file time on an open file only, and ReadWrite leaves the copied bytes as they are.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Minute 5 gives 08:05 on the fixed day. The minute must stay within 0 to 59, or the QTime is
    // invalid.
    file.setFileTime(QDateTime(QDate(2026, 1, 20), QTime(8, minute)), QFileDevice::FileModificationTime);
  }
  // A file of the viewer's sample folder, under its own name.
  void CopyViewer(const QString& AName, int AMinute) { Copy(kViewer + AName, QFileInfo(AName).fileName(), AMinute); }
  // The bytes of a file of the viewer's sample folder.
  static QByteArray ViewerBytes(const QString& AName) {
    QFile sample(SourceTreeFile(kViewer + AName));
    // A sample that cannot be opened gives empty bytes instead of a failure here, so a caller that
    // depends on an element should check that it is found.
    return sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
  }
  // Drops the folder part just as CopyViewer does: variants/260102_older.pdof9 becomes
  // 260102_older.pdof9 directly under fFolder.
  QString Path(const QString& AName) const { return QDir(fFolder).filePath(QFileInfo(AName).fileName()); }
  // Unlike Copy, this leaves the time of writing as the file's write time, and it replaces a file
  // of the same name.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(fFolder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The helpers read this at each call, so a test that changes folder must set it before copying
  // files.
  QString fFolder;
};

TEST_F(PublishedDataQV, NewestFileByWriteTimeAndTiesByName) {
  EXPECT_EQ(FindTDFile(fFolder), "");
  Copy(kPublished + kEarly, "b.ptf9", 5);
  // Copied after b.ptf9 with the same minute, so that the order of copying cannot explain why
  // a.ptf9 wins the tie.
  Copy(kPublished + kEarly, "a.ptf9", 5);
  EXPECT_EQ(FindTDFile(fFolder), QDir(fFolder).filePath("a.ptf9"));
  Copy(kPublished + kEarly, "c.ptf9", 6);
  EXPECT_EQ(FindTDFile(fFolder), QDir(fFolder).filePath("c.ptf9"));
  // The finders go by name and write time without reading the content, so a single byte is enough.
  Write("z.pdof9", "x");
  // Contains the timetable extension without ending in it, and must therefore not be found as a
  // timetable.
  Write("y.ptf9.bak", "x");
  EXPECT_EQ(FindDOFile(fFolder), QDir(fFolder).filePath("z.pdof9"));
  EXPECT_EQ(FindTDFile(fFolder), QDir(fFolder).filePath("c.ptf9"));
}

TEST_F(PublishedDataQV, TimetableOnlyReadsTheNewestPublishedTimetable) {
  Copy(kPublished + kEarly, kEarly, 1);
  Copy(kPublished + kLate, kLate, 2);
  ASSERT_TRUE(OpenQVFile(fFolder));
  EXPECT_TRUE(Responder().Texts().isEmpty());
  // Without a daily file the timetable itself counts as the viewer's data file; with one,
  // GetFileQV names the daily file and GetFileQVTD the timetable.
  EXPECT_EQ(Project->GetFileQV(), QDir(fFolder).filePath(kLate));
  ASSERT_NE(TeacherQVList, nullptr);
  EXPECT_FALSE(TeacherQVList->IsEmpty());
  ASSERT_NE(StudentQVList, nullptr);
  EXPECT_EQ(StudentQVList->Count(), 60);
  // Compares neighbours without regard to case and accepts equality, so students who share a
  // family name are in order too.
  for (int i = 1; i < StudentQVList->Count(); ++i)  // sorted by family name
    EXPECT_LE(static_cast<TStudentTD*>(StudentQVList->Items(i - 1))->GetFamilyName().compare(
                  static_cast<TStudentTD*>(StudentQVList->Items(i))->GetFamilyName(), Qt::CaseInsensitive),
              0);
  EXPECT_TRUE(RegG->fFirstListItemActive);
  // Without a calendar the day's tasks have no data; the timetable's have.
  Project->fTaskQV = GRStudentList;
  EXPECT_FALSE(IfDataAbsentQV());
  Project->fTaskQV = GRBulletins;
  EXPECT_TRUE(IfDataAbsentQV());
}

TEST_F(PublishedDataQV, TheSampleDayIsReadWithItsTimetable) {
  ViewerClockQV() = [] { return Day(1, 5); };
  // The three files share one minute without a tie, since the newest is sought within one kind of
  // file.
  for (const QString& name : {kDays, kSampleTT, kSampleDO}) CopyViewer(name, 1);
  ASSERT_TRUE(OpenQVFile(fFolder)) << Responder().Texts().join("\n").toStdString();
  EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(Project->GetFileQV(), Path(kSampleDO));
  EXPECT_EQ(Project->GetFileQVTD(), Path(kSampleTT));
  EXPECT_EQ(Project->fFileDOTDArchive, Path(kSampleTT));
  ASSERT_NE(CalDO, nullptr);
  EXPECT_EQ(CalDO->GetActiveDate(), Day(1, 5));
  ASSERT_NE(CalDO->ActiveDay(), nullptr);
  EXPECT_EQ(CalDO->ActiveDay()->GetName(), "Monday");
  ASSERT_EQ(StudentQVList->Count(), 60);
  for (int i = 0; i < StudentQVList->Count(); ++i)
    EXPECT_FALSE(static_cast<TStudentTD*>(StudentQVList->Items(i))->GetListClasses().isEmpty()) << i;
  // The day: T5 absent and replaced, a cancelled lesson, a room change, an attendance change, an activity.
  TTeacherDO* absent = AsTeacherDO(TeacherQVList->ItemFromCode("T5"));
  ASSERT_NE(absent, nullptr);
  EXPECT_GT(absent->ActiveAbsenceStatusTotal(), 0);
  // Counts the pair T5 and T6 among the three replacements, so a replacement joined to the wrong
  // teacher is noticed as well as a lost one. Either teacher may be null, hence the checks before
  // the codes are read.
  int byT6 = 0;
  for (TTeacherReplacementDO* r : *TeacherReplacementQVList)
    if (r->fAbsentTeacher && r->fAbsentTeacher->GetCode() == "T5" && r->fReplacementTeacher &&
        r->fReplacementTeacher->GetCode() == "T6")
      ++byT6;
  EXPECT_EQ(byT6, 1);
  EXPECT_EQ(TeacherReplacementQVList->Count(), 3);
  EXPECT_EQ(ClassCancellationQVList->Count(), 1);
  EXPECT_EQ(RoomEditList()->Count(), 1);
  // The change list may be null for a student, so the sum covers the students that have one. A
  // total of 1 also shows that the change was not given to several students.
  int attendance = 0;
  for (int i = 0; i < StudentQVList->Count(); ++i)
    if (const auto& changes = static_cast<TStudentTD*>(StudentQVList->Items(i))->_ListAttendanceChanges)
      attendance += changes->Count();
  EXPECT_EQ(attendance, 1);
  EXPECT_EQ(StudentActivityQVList->Count(), 1);
  EXPECT_EQ(EmergencyTeacherQVList->Count(), 2);
  EXPECT_EQ(AbsenceReasonQVList->Count(), 2);
  // Nothing is read later: the document mappers are gone.
  EXPECT_EQ(fDODataModelMapper, nullptr);
  // The tasks see the viewer's data and its day.
  for (const TTaskQV task : {GRTeacherTimetable, GREmergencyTeacherTimetable, GRStudentList, GRStudentsAtActivities,
                             GRBulletins}) {
    // The answer of IfDataAbsentQV depends on the current task, so the task is set before each
    // question.
    Project->fTaskQV = task;
    EXPECT_FALSE(IfDataAbsentQV()) << int(task);
  }
}

// Opening the folder again (as the viewer's refresh does) replaces the first read's lists with the second's.
TEST_F(PublishedDataQV, TheSampleDayOpensTwiceInOneRun) {
  ViewerClockQV() = [] { return Day(1, 5); };
  for (const QString& name : {kDays, kSampleTT, kSampleDO}) CopyViewer(name, 1);
  // Nothing is freed between the passes. If the second read added to the first, the students would
  // number 120 and the replacements 6.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(OpenQVFile(fFolder)) << Responder().Texts().join("\n").toStdString();
    EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
    EXPECT_EQ(CalDO->GetActiveDate(), Day(1, 5));
    EXPECT_EQ(StudentQVList->Count(), 60);
    EXPECT_EQ(TeacherReplacementQVList->Count(), 3);
    EXPECT_EQ(ClassCancellationQVList->Count(), 1);
    EXPECT_EQ(EmergencyTeacherQVList->Count(), 2);
  }
}

// An emergency teacher who is also a teacher of the day's timetable is listed once, as that teacher; the
// one set aside goes with the viewer's lists.
TEST_F(PublishedDataQV, AnEmergencyTeacherWhoAlsoTeachesIsListedOnlyAsATeacher) {
  ViewerClockQV() = [] { return Day(1, 5); };
  for (const QString& name : {kDays, kSampleTT}) CopyViewer(name, 1);
  QFile sample(SourceTreeFile(kViewer + kSampleDO));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray bytes = sample.readAll();
  // QByteArray::replace leaves the bytes unchanged when the text is not found, so this makes sure
  // that the edit below takes effect.
  ASSERT_TRUE(bytes.contains("<Code>EM2</Code>"));
  // T7 is already a teacher in the sample timetable, which creates the double entry. The
  // replacement works on a copy because it changes its object in place.
  Write(kSampleDO, QByteArray(bytes).replace("<Code>EM2</Code>", "<Code>T7</Code>"));
  ASSERT_TRUE(OpenQVFile(fFolder)) << Responder().Texts().join("\n").toStdString();
  QStringList emergency;
  for (int i = 0; i < EmergencyTeacherQVList->Count(); ++i) emergency << EmergencyTeacherQVList->Item(i)->GetCode();
  EXPECT_EQ(emergency.join(",").toStdString(), "EM1");
  ASSERT_NE(EmergencyTeacherHideList, nullptr);
  ASSERT_EQ(EmergencyTeacherHideList->Count(), 1);
  // The family name tells the two records apart: Cover is the emergency entry set aside, while the
  // T7 still listed is the timetable's Teacher7.
  EXPECT_EQ(EmergencyTeacherHideList->Item(0)->GetFamilyName(), "Cover");
  ASSERT_NE(TeacherQVList->ItemFromCode("T7"), nullptr);
  EXPECT_EQ(TeacherQVList->ItemFromCode("T7")->GetFamilyName(), "Teacher7");
  // Called before TearDown so that the pointer can be checked while the test is still running.
  FreeObjectsQV();
  EXPECT_EQ(EmergencyTeacherHideList, nullptr);
}

TEST_F(PublishedDataQV, TheFilesAndTheActiveDateChosen) {
  struct Case {
    const char* name;
    QList<QPair<QString, int>> files;  // with the minute of their last write
    int today;
    QString daily, timetable;
    int active;
  };
  // kOlderDO has no entry for its stored date. Seen from 4 January, the latest later date with
  // changes is 20 January; seen from 25 January no later date has changes, so the latest date, 30
  // January, is taken.
  const Case cases[] = {
      {"the newer of two daily files", {{kDays, 1}, {kSampleTT, 1}, {kSampleDO, 3}, {kOlderDO, 2}}, Day(1, 5),
       kSampleDO, kSampleTT, Day(1, 5)},
      {"the stored date when it is held, even when it is not today", {{kDays, 1}, {kSampleTT, 1}, {kSampleDO, 3}},
       Day(3, 2), kSampleDO, kSampleTT, Day(1, 5)},
      {"a stored date without entry: the latest later date with changes",
       {{kDays, 1}, {kSampleTT, 1}, {kSampleDO, 2}, {kOlderDO, 3}}, Day(1, 4), kOlderDO, kSampleTT, Day(1, 20)},
      {"no later date with changes: the latest date", {{kDays, 1}, {kSampleTT, 1}, {kOlderDO, 3}}, Day(1, 25),
       kOlderDO, kSampleTT, Day(1, 30)},
      {"the timetable that started before the active date", {{kDays, 1}, {kSampleTT, 1}, {kLaterTT, 1}, {kSampleDO, 1}},
       Day(1, 5), kSampleDO, kSampleTT, Day(1, 5)},
      {"the later timetable once it has started", {{kDays, 1}, {kSampleTT, 1}, {kLaterTT, 1}, {kOlderDO, 1}},
       Day(1, 4), kOlderDO, kLaterTT, Day(1, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps the files of earlier cases from being candidates.
    fFolder = TestEnvironment::NewTempFolder();
    for (const auto& [name, minute] : c.files) CopyViewer(name, minute);
    // The number is copied into the function, which therefore does not depend on the loop's case.
    ViewerClockQV() = [today = c.today] { return today; };
    Responder().Reset();
    ASSERT_TRUE(OpenQVFile(fFolder)) << Responder().Texts().join("\n").toStdString();
    EXPECT_EQ(Project->GetFileQV(), Path(c.daily));
    EXPECT_EQ(Project->GetFileQVTD(), Path(c.timetable));
    EXPECT_EQ(CalDO->GetActiveDate(), c.active);
    // The later timetable renamed T8 to T9.
    EXPECT_EQ(TeacherQVList->ItemFromCode("T9") != nullptr, c.timetable == kLaterTT);
    EXPECT_EQ(StudentQVList->Count(), 60);
    FreeObjectsQV();
    // FreeObjectsQV has just freed the settings, and the next load needs them. The object made
    // after the last case is freed by TearDown.
    RegG = new TRegG;
  }
}

// Published on Wednesday 7 January with T8, free then by the timetable, away at period 3 for one period
// with an uncounted reason: the free teachers open on that day, without him at period 3.
TEST_F(PublishedDataQV, TheDayDisplaysOpenOnTheActiveDay) {
  ViewerClockQV() = [] { return Day(1, 7); };
  for (const QString& name : {kDays, kSampleTT, kSampleDO}) CopyViewer(name, 1);
  {
    // The block ends the mapper's life before the viewer opens the same file.
    TDODataModelMapper mapper;
    ASSERT_TRUE(mapper.Open(Path(kSampleDO)));
    mapper.GetDailyOrganiserDataModel().Get_Settings().Set_ActiveDate(Day(1, 7));
    // Dates are keyed by year, month and day in two digits each, so 260107 is 7 January 2026, the
    // same day as the stored date set above.
    const auto absence = mapper.GetDateMapper().Value("260107")->AddTeacherAbsence("T8");
    absence.Set_SessionNo(0);
    absence.Set_Precedes(true);
    absence.Set_IsYardDuty(-1);
    absence.Set_PeriodCode("P3");
    absence.Set_PeriodNo(3);
    absence.Set_TeacherAbsenceReasonID("{0000D001-0000-4000-8000-000000000002}");  // PD, not counted
    absence.Set_Counted(0);
    absence.Set_Load(100);
    absence.Set_ArchiveTimetableReference("");
    absence.Set_ArchiveErrorType(0);
    ASSERT_TRUE(mapper.Save(Path(kSampleDO)));
  }
  ASSERT_TRUE(OpenQVFile(fFolder)) << Responder().Texts().join("\n").toStdString();
  const TTheNumbersForTests numbers;
  ASSERT_NE(TheDayTDObj(), nullptr);
  EXPECT_EQ(TheDayTDObj()->GetName(), "Wednesday");
  TAdvStringGrid grid;
  ListGRTeachersFree(&grid);
  // Confirms the heading first, since the names below it are read by the fixed column 3.
  ASSERT_EQ(grid.Cells(3, 0), "P3");
  QStringList third;
  for (int row = 1; row < grid.RowCount(); ++row) third << grid.Cells(3, row);
  EXPECT_FALSE(third.contains("T8")) << third.join(",").toStdString();
  // T1 must be listed, otherwise an empty column would satisfy the check that T8 is missing.
  EXPECT_TRUE(third.contains("T1")) << third.join(",").toStdString();
}

TEST_F(PublishedDataQV, OnlyTheDatesTheRuleLooksAtAreLoaded) {
  Copy(kViewer + kOlderDO, "older.pdof9", 1);
  // Builds the daily side by hand instead of calling OpenQVFile, because a full open drops the
  // mapper that is examined here.
  CreateObjectsQVDO();
  ASSERT_TRUE(DODataModelMapper().Open(Path("older.pdof9")));
  CalDO->fClock = [] { return Day(1, 19); };
  const std::shared_ptr<TDateCollection> chosen = setCalDOActiveDate();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(DODateKey(chosen->DateRef().Get_Date()), "260120");
  DailyXML::TDateMapper& dates = DODataModelMapper().GetDateMapper();
  // An index for the absences shows that the date's content was loaded. From 19 January the rule
  // settles on the 20th, so that date must have one.
  EXPECT_TRUE(dates.Value("260120")->HasIndex(DailyXML::TDODateFamily::TeacherAbsences));
  // 19 January is today and not later, so it stays unloaded like the earlier dates. 30 January is
  // not in this list: the rule has to look at it to learn that the 20th is the latest with
  // changes.
  for (const char* key : {"260105", "260106", "260107", "260119"})
    EXPECT_FALSE(dates.Value(key)->HasIndex(DailyXML::TDODateFamily::TeacherAbsences)) << key;
}

TEST_F(PublishedDataQV, FailuresShowTheirMessagesAndLeaveNoData) {
  struct Case {
    const char* name;
    std::function<void(PublishedDataQV&)> setUp;
    QStringList texts;  // what the message boxes begin with
  };
  // Where two texts are listed, the first names the cause and the second is the general message
  // that follows it.
  const Case cases[] = {
      {"empty folder", [](PublishedDataQV&) {}, {"No data is available to Corvelle"}},
      {"daily file without the day list", [](PublishedDataQV& t) { t.Write("day.pdof9", "<x/>"); },
       {"There is no data available for Corvelle.\nPlease contact your timetabler.\n\nOne or more"}},
      {"broken timetable", [](PublishedDataQV& t) { t.Write("broken.ptf9", "<Timetable><Days>"); },
       {"There is no data available for Corvelle.\nPlease contact your timetabler.\n\nThe published timetable file "
        "broken.ptf9 could not be read: The file",
        "No data is available to Corvelle"}},
      // The files are there: the cause is named, not missing files.
      {"a timetable value that is no number",
       [](PublishedDataQV& t) {
         for (const QString& name : {kDays, kSampleDO}) t.CopyViewer(name, 1);
         QByteArray bytes = ViewerBytes(kSampleTT);
         const qsizetype at = bytes.indexOf("<Seats>");
         ASSERT_GT(at, 0);
         // The 7 is the length of <Seats>, so the x lands just before the number. The XML stays
         // well formed and the failure comes from reading the value.
         t.Write(kSampleTT, bytes.insert(at + 7, "x"));
       },
       {"There is no data available for Corvelle.\nPlease contact your timetabler.\n\nThe published timetable file "
        + kSampleTT + " could not be read: The element \"Seats\"",
        "No data is available to Corvelle"}},
      {"a broken day list",
       [](PublishedDataQV& t) {
         for (const QString& name : {kSampleTT, kSampleDO}) t.CopyViewer(name, 1);
         t.Write(kDays, "<Days><Day>");
       },
       {"The day list " + kDays + " could not be read: The file", "No data is available to Corvelle"}},
      {"every timetable starts after the active date",
       [](PublishedDataQV& t) {
         // The one timetable present takes effect on 12 January, after the sample's stored date of
         // 5 January, so none is in effect.
         for (const QString& name : {kDays, kLaterTT, kSampleDO}) t.CopyViewer(name, 1);
       },
       {"There is no data available for Corvelle.\nPlease contact your timetabler.\n\nOne or more",
        "No data is available to Corvelle"}},
      {"a daily value that is no number",
       [](PublishedDataQV& t) {
         for (const QString& name : {kDays, kSampleTT}) t.CopyViewer(name, 1);
         t.Write(kSampleDO, ViewerBytes(kSampleDO).replace("<CycleLimit>-1</CycleLimit>", "<CycleLimit>-1?</CycleLimit>"));
       },
       {"There is no data available for Corvelle.\nPlease contact your timetabler.\n\nThe Dazer Ovurududo file " +
            kSampleDO + " could not be read: ",
        "No data is available to Corvelle"}},
      {"broken daily file",
       [](PublishedDataQV& t) {
         for (const QString& name : {kDays, kSampleTT, kBrokenDO}) t.CopyViewer(name, 1);
       },
       {"No data is available to Corvelle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fFolder = TestEnvironment::NewTempFolder();
    c.setUp(*this);
    Responder().Reset();
    // Queues one answer more than the expected messages, before the load starts, so that an
    // additional box finds an answer too.
    for (int i = 0; i < c.texts.size() + 1; ++i) Responder().Answer(1);
    EXPECT_FALSE(OpenQVFile(fFolder));
    const QStringList texts = Responder().Texts();
    // The expected texts are compared with the last ones shown, so earlier messages are tolerated:
    // with three shown and two expected, the comparison starts at index 1.
    ASSERT_GE(texts.size(), c.texts.size());
    // Paths are named by the file's name.
    for (int i = 0; i < c.texts.size(); ++i)
      EXPECT_TRUE(QString(texts[texts.size() - c.texts.size() + i]).replace(fFolder + "/", "").startsWith(c.texts[i]))
          << texts.join("\n").toStdString();
    EXPECT_TRUE(ChangesQVFreed());
  }
}

TEST_F(PublishedDataQV, AMissingDataFolderIsReported) {
  // An empty path and a path that does not exist must give the same single message, without the
  // general one after it.
  for (const QString& folder : {QString(), fFolder + "/absent"}) {
    Responder().Reset();
    Responder().Answer(1);
    EXPECT_FALSE(OpenQVFile(folder));
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts()[0].startsWith("The Data Folder for Corvelle cannot be found."));
  }
}

}  // namespace
