// Writes the viewer's sample folder (testdata/viewer9) with the daily module's publisher: the sample daily
// file with more of Monday 5 January's changes, opened by the daily module and published into a folder, and
// the variants made from it. The run checks that the daily module reads the added changes and that the
// checked-in folder is what it writes; with KESTRANE_WRITE_VIEWER9 naming testdata/viewer9 it writes there.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/reg_core.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "exchange/export/export_unit.h"
#include "exchange/publish/corvelle_export.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "testing/source_files.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The key of the date entry, as year, month and day: 5 January 2026.
const QString kMonday = QStringLiteral("260105");
// The ids are constants so that each run writes the same bytes, which the comparison with the
// stored folder needs. The activity's day is added under kActivity, and its period and student
// under kActivityDay.
const QString kActivity = QStringLiteral("{0000D030-0000-4000-8000-000000000001}");
const QString kActivityDay = QStringLiteral("{0000D031-0000-4000-8000-000000000001}");
const QString kCancelReason = QStringLiteral("{0000D002-0000-4000-8000-000000000001}");

// A lesson as the daily file names it. AddChanges writes only the strings, and theClass serves to
// tell whether a lesson was found, so a TLesson stays usable after the daily objects are freed.
struct TLesson {
  TClassTD* theClass = nullptr;
  QString rollClass, classCode, rowId;
};

// A null class gives an empty lesson, which the test detects by its null theClass. A class without
// a group or roll class leaves rollClass empty.
TLesson LessonOf(TClassTD* AClass) {
  TLesson lesson;
  lesson.theClass = AClass;
  if (!AClass) return lesson;
  lesson.rowId = AClass->GroupRowID();
  if (AClass->GetClassGroup() && AClass->GetClassGroup()->GetRollClass())
    lesson.rollClass = AClass->GetClassGroup()->GetRollClass()->GetCode();
  if (AClass->GetClassName()) lesson.classCode = AClass->GetClassName()->GetCode();
  return lesson;
}

// The classes at the period, by their teacher there (a teacher edit's included) in list order, leaving out
// the teachers named.
QList<TClassTD*> ClassesAt(TPeriodTD* APeriod, const QStringList& AExcept) {
  // Teachers form the outer loop, so the order is that of TeacherList and then ClassList. The
  // order matters because ChooseChanges takes the first entries, and another choice would change
  // the published files. A class with no teacher at the period is not found.
  QList<TClassTD*> found;
  for (TTeacherTD* teacher : TeacherList()->Records()) {
    if (AExcept.contains(teacher->GetCode())) continue;
    for (TClassTD* c : *ClassList())
      if (IsClassOnThisPeriod(c, APeriod) && c->TeacherFromPeriod(APeriod) == teacher && !found.contains(c))
        found.append(c);
  }
  return found;
}

// Takes the sample daily file through a full round: ChooseChanges picks lessons from the loaded
// model, AddChanges writes them into the file, and the test opens it again and publishes it.
// WriteOlderVariant then works on the published copy.
class ViewerSampleFolder : public TSampleDailyTest {
protected:
  // The changes added to Monday: a cancelled lesson at period 4, the replaced period-1 lesson moved to room
  // R6, a student moved to another class at period 1 and an excursion at period 5 of the student's class's
  // roll class with the student.
  struct TAdded {
    TLesson cancelled, moved, normal, changedTo;
    QString student, cancelledTeacher;
  };

  // Needs the sample to be loaded. What cannot be found stays empty, and the test asserts on the
  // moved and cancelled lessons and the student before it uses them.
  TAdded ChooseChanges() {
    TAdded added;
    TDayTD* monday = DayList()->Item(0);
    // The loop does not stop at a match, so with several replacements by T6 the last one counts.
    for (TTeacherReplacementDO* r : *TeacherReplacementList())
      if (r->fClass && r->fReplacementTeacher && r->fReplacementTeacher->GetCode() == "T6") added.moved = LessonOf(r->fClass);
    // Lessons these teachers take at the period are passed over. T6 is among them, so the replaced
    // lesson, which becomes the moved one, is not also chosen for the student.
    const QStringList busy = {"T4", "T5", "T6"};
    TPeriodTD* fourth = PeriodObjFromDayAndPeriodCode(monday, "P4");
    const QList<TClassTD*> atFourth = ClassesAt(fourth, busy);
    if (!atFourth.isEmpty()) {
      added.cancelled = LessonOf(atFourth.first());
      added.cancelledTeacher = atFourth.first()->TeacherFromPeriod(fourth)->GetCode();
    }
    const QList<TClassTD*> atFirst = ClassesAt(PeriodObjFromDayAndPeriodCode(monday, "P1"), busy);
    // Stops at the first class that has students. The new class is the next in the list, wrapping
    // at the end: with three classes and i = 2, (2 + 1) % 3 gives class 0. At least two classes
    // are required, since with one the student would move to the same class.
    for (int i = 0; i < atFirst.size() && added.student.isEmpty(); ++i) {
      const QList<TStudentTD*> students = StudentListInClass(atFirst[i]);
      if (students.isEmpty() || atFirst.size() < 2) continue;
      added.normal = LessonOf(atFirst[i]);
      added.changedTo = LessonOf(atFirst[(i + 1) % atFirst.size()]);
      added.student = students.first()->fCode;
    }
    return added;
  }

  // Writes the changes through the file mapper, not through the model, so that the daily module
  // has to read them itself. It returns void because the ASSERT macros need that.
  static void AddChanges(const QString& AFile, const TAdded& AAdded, const QString& AStudentRollClass) {
    TDODataModelMapper mapper;
    ASSERT_TRUE(mapper.Open(AFile));
    // The changes go into the date entry the sample already holds for Monday; none is created
    // here.
    const std::shared_ptr<TDateCollection> monday = mapper.GetDateMapper().Value(kMonday);
    ASSERT_TRUE(monday);
    const auto cancelled = monday->AddLessonCancellation();
    cancelled.Set_ClassCode(AAdded.cancelled.classCode);
    cancelled.Set_ClassGroupRowID(AAdded.cancelled.rowId);
    cancelled.Set_RollClassCode(AAdded.cancelled.rollClass);
    cancelled.Set_PeriodCode("P4");
    cancelled.Set_PeriodNo(4);
    cancelled.Set_CancelReasonID(kCancelReason);
    cancelled.Set_ArchiveTimetableReference("");
    cancelled.Set_ArchiveErrorType(0);
    const auto moved = monday->AddRoomEdit();
    moved.Set_ClassCode(AAdded.moved.classCode);
    moved.Set_ClassGroupRowID(AAdded.moved.rowId);
    moved.Set_RollClassCode(AAdded.moved.rollClass);
    moved.Set_PeriodCode("P1");
    moved.Set_PeriodNo(1);
    moved.Set_ReplacementRoomCode("R6");
    moved.Set_ArchiveTimetableReference("");
    moved.Set_ArchiveErrorType(0);
    // Both lessons were chosen from P1, and the period is written for the normal one.
    const auto attendance = monday->AddAttendenceChange(AAdded.student);
    attendance.Set_NormalPeriodCode("P1");
    attendance.Set_NormalRollClassCode(AAdded.normal.rollClass);
    attendance.Set_NormalClassCode(AAdded.normal.classCode);
    attendance.Set_NormalClassGroupRowID(AAdded.normal.rowId);
    attendance.Set_NewRollClassCode(AAdded.changedTo.rollClass);
    attendance.Set_NewClassCode(AAdded.changedTo.classCode);
    attendance.Set_NewClassGroupRowID(AAdded.changedTo.rowId);
    attendance.Set_ArchiveTimetableReference("");
    attendance.Set_ArchiveErrorType(0);
    // The absence, room and cancel flags are all off, and the test expects the one cancellation
    // added above and no more.
    const auto activity = mapper.AddCalendarActivity(kActivity);
    activity.Set_ActivityType(1);
    activity.Set_Code("EXC");
    activity.Set_Name("Excursion");
    activity.Set_AbsenceReasonID("");
    activity.Set_RoomAvailabilityReasonID("");
    activity.Set_TeachersAbsent(false);
    activity.Set_RoomsUnavailable(false);
    activity.Set_CancelLessons(false);
    activity.Set_CancelMRCGs(false);
    activity.Set_CancelComposites(false);
    activity.Set_LessonCancelReasonID(kCancelReason);
    activity.Set_Available(false);
    activity.Set_Note("");
    // The day is found by its activity's id and then gets its own, under which the period and the
    // student are added below. The roll class belongs to the activity itself.
    const auto day = mapper.AddCalendarActivityDay(kActivity);
    day.Set_CalendarActivityDayID(kActivityDay);
    // Taken from Monday's own entry, so the activity falls on the same date as the other changes.
    day.Set_Date(monday->DateRef().Get_Date());
    day.Set_AddTeachers(0);
    day.Set_AddRooms(0);
    const auto period = mapper.AddCalendarActivityPeriod(kActivityDay);
    period.Set_PeriodCode("P5");
    period.Set_PeriodNo(5);
    mapper.AddCalendarActivityRollClass(kActivity).Set_RollClassCode(AStudentRollClass);
    const auto student = mapper.AddCalendarActivityStudent(kActivityDay);
    student.Set_StudentCode(AAdded.student);
    student.Set_ArchiveTimetableReference("");
    student.Set_ArchiveErrorType(0);
    ASSERT_TRUE(mapper.Save(AFile));
  }

  // The same file with another stored active date (a date it holds no entry for) and an empty date after
  // all the others.
  static void WriteOlderVariant(const QString& ASource, const QString& ATarget) {
    // QFile::copy does not overwrite, so the target must not exist yet.
    ASSERT_TRUE(QFile::copy(ASource, ATarget));
    // The copy takes over the source's permissions, and the owner needs write access for the save
    // below.
    QFile::setPermissions(ATarget, QFile::ReadOwner | QFile::WriteOwner);
    TDODataModelMapper mapper;
    ASSERT_TRUE(mapper.Open(ATarget));
    mapper.GetDailyOrganiserDataModel().Get_Settings().Set_ActiveDate(Day(1, 8));
    // The key is made from the same date that is stored, so the two agree.
    mapper.AddDate(DODateKey(Day(1, 30)), Day(1, 30));
    ASSERT_TRUE(mapper.Save(ATarget));
  }
};

void ExpectSameFile(const QString& AWritten, const QString& AStored) {
  QFile written(AWritten), stored(AStored);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << AWritten.toStdString();
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << AStored.toStdString();
  // Compares the whole contents byte for byte. With EXPECT_TRUE on the comparison, a failure
  // prints the file's name and not both contents.
  EXPECT_TRUE(written.readAll() == stored.readAll()) << AStored.toStdString() << " is not what the generator writes";
}

TEST_F(ViewerSampleFolder, PublishesTheSampleDayAndItsVariants) {
  const TAdded added = ChooseChanges();
  ASSERT_NE(added.moved.theClass, nullptr);
  ASSERT_NE(added.cancelled.theClass, nullptr);
  ASSERT_FALSE(added.student.isEmpty());
  // The loaded daily objects are released before the file changes, and Open then reads it anew.
  // From here on only the strings in added are used.
  FreeObjectsDO();
  AddChanges(fFile, added, added.normal.rollClass);
  ASSERT_TRUE(Open()) << Responder().Texts().join("\n").toStdString();

  // The daily module reads every added change of the day.
  EXPECT_EQ(ClassCancellationList()->Count(), 1);
  EXPECT_EQ(RoomEditList()->Count(), 1);
  // Looked up again by code, in the model as it is after reopening.
  TStudentTD* student = StudentList()->ItemFromCode(added.student);
  ASSERT_TRUE(student->_ListAttendanceChanges);
  EXPECT_EQ(student->_ListAttendanceChanges->Count(), 1);
  ASSERT_EQ(StudentActivityList()->Count(), 1);
  EXPECT_EQ(StudentActivityList()->Items(0)->GetCode(), "EXC");

  const QString out = TestEnvironment::NewTempFolder();
  RegCore->fQVDataFolder = out;
  RegCore->fIncludeQVV8TextFiles = false;
  ExportFolder = out;
  // A fixed clock, 8:00 on the Monday, keeps the output independent of when the test runs. The
  // hook and the export folder are reset before the result is asserted, so a failed export does
  // not leave them set.
  ExportHooks().Now = [] { return QDateTime(QDate(2026, 1, 5), QTime(8, 0)); };
  const bool exported = ExportCorvelleDO(true, 0, false);
  ExportHooks().Now = nullptr;
  ExportFolder.clear();
  ASSERT_TRUE(exported) << Responder().Texts().join("\n").toStdString();
  const QDir sample(out);
  // The list is exact and sorted by name, so an extra file fails as well as a missing one.
  EXPECT_EQ(sample.entryList(QDir::Files, QDir::Name),
            QStringList({"251220090000_260105_sample.ptf9", "260105_sample.pdof9", "TimetableDays.xml"}));

  // The variants: an older daily file, a timetable in effect from Monday 12 January (T8 became T9 there)
  // and a broken daily file.
  QDir(out).mkpath("variants");
  const QDir variants(QDir(out).filePath("variants"));
  WriteOlderVariant(sample.filePath("260105_sample.pdof9"), variants.filePath("260102_older.pdof9"));
  QFile early(sample.filePath("251220090000_260105_sample.ptf9"));
  ASSERT_TRUE(early.open(QIODevice::ReadOnly));
  QByteArray later = early.readAll();
  // Works on the raw bytes and replaces every T8 code element. The rest of the timetable stays as
  // published.
  later.replace("<Code>T8</Code>", "<Code>T9</Code>");
  QFile laterFile(variants.filePath("260109090000_260112_sample.ptf9"));
  ASSERT_TRUE(laterFile.open(QIODevice::WriteOnly));
  laterFile.write(later);
  // Closing writes out what is buffered, so the comparison below reads the complete file.
  laterFile.close();
  QFile whole(sample.filePath("260105_sample.pdof9"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  QFile broken(variants.filePath("260105_broken.pdof9"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // Keeps at most the first 3000 bytes, so the file breaks off partway.
  broken.write(whole.readAll().left(3000));
  broken.close();

  const QStringList files = {"251220090000_260105_sample.ptf9", "260105_sample.pdof9", "TimetableDays.xml",
                             "variants/260102_older.pdof9", "variants/260109090000_260112_sample.ptf9",
                             "variants/260105_broken.pdof9"};
  // When the variable is empty, nothing is written and the files are only compared.
  const QString target = qEnvironmentVariable("KESTRANE_WRITE_VIEWER9");
  for (const QString& name : files) {
    if (!target.isEmpty()) {
      QDir(target).mkpath("variants");
      // The old file is removed first because QFile::copy fails on an existing target.
      QFile::remove(QDir(target).filePath(name));
      ASSERT_TRUE(QFile::copy(sample.filePath(name), QDir(target).filePath(name))) << name.toStdString();
    }
    // Runs in both modes and reads the stored file from the source tree, so after writing there it
    // checks the new copy.
    ExpectSameFile(sample.filePath(name), SourceTreeFile("testdata/viewer9/" + name));
  }
}

}  // namespace
