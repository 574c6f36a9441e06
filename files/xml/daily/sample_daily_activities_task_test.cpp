// Calendar activities of the sample daily file: every kind written, read back against the date's
// timetable, and seen by the change test.
#include <QRegularExpression>

#include "daily/file/archive_manager.h"
#include "daily/file/save_do_control.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

// Builds a student, a room and an emergency teacher activity on the active date, saves, reopens
// and compares what comes back with what was built; a second test feeds in students whose link
// belongs to a teacher activity. The helpers look objects up in the model as it stands at the
// call. Open() frees that model first, so the tests carry codes and GUIDs across it and look the
// objects up again. Between an edit and the next Save() the change test must answer true, after
// the save false.
class TSampleDailyActivitiesTest : public TSampleDailyTest {
protected:
  bool Save() { return TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()); }
  // A yard duty session entry has a period too, so the number alone would also match a session;
  // the first condition leaves those out. Entries of other days are passed over. Null when the
  // active day has no such period.
  static TPeriodYardDutySessionTD* Period(int periodNo) {
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == periodNo && e->Day() == CalDO->ActiveDay())
        return e;
    return nullptr;
  }
  static TPeriodYardDutySessionTD* Session() {
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (e->GetYardDutySession() && e->Day() == CalDO->ActiveDay()) return e;
    return nullptr;
  }
  static TTeacherDO* Teacher(const QString& code) { return AsTeacherDO(TeacherList()->ItemFromCode(code)); }
  static TRoomTD* Room(const QString& code) { return RoomList()->ItemFromCode(code); }
  // Null means either no activity or no day on the active date: with 5 January active, the camp of
  // 7 January gives null.
  static TDayActivityDO* Today(TCalendarActivityDO* activity) {
    return activity ? activity->DayActivityObjFromDate(CalDO->GetActiveDate()) : nullptr;
  }
  // The day is entered twice, in the activity's day list and as one of its dates. The entries keep
  // the caller's order, and the caller fills teachers, rooms and students through the returned
  // pointer.
  static TDayActivityDO* AddDay(TCalendarActivityDO* activity, const QList<TPeriodYardDutySessionTD*>& entries) {
    auto* day = new TDayActivityDO(CalDO->GetActiveDate(), activity);
    activity->_ListDayActivity.Add(day);
    activity->AddDate(day->Date());
    day->_ListPeriodYardDutySessions = entries;
    return day;
  }
  static QStringList Codes(const QList<TStudentTD*>& students) {
    QStringList codes;
    for (const TStudentTD* s : students) codes << s->GetCode();
    return codes;
  }
  QString FileText() const {
    QFile file(fFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

TEST_F(TSampleDailyActivitiesTest, EveryKindOfActivityIsWrittenAndReadBack) {
  // Monday 5 January: an excursion of a roll class, a room closed for painting, an emergency teacher's duty.
  ASSERT_NE(Session(), nullptr);
  // The five flags are mixed, three true and two false, so a reader that gave them all one value
  // would fail below. The absence reason is the second of its list, which tells it from a fallback
  // to the first.
  auto* excursion = new TStudentActivityDO("Excursion", "EXC1", AbsenceReasonDOList->Item(1), CancelReasonDOList->Item(0),
                                           RoomAvailabilityReasonDOList->Item(0), true, false, true, true, false, 1, "");
  // The roll class of the first lesson at period 2.
  TRollClassTD* roll = nullptr;
  // Takes the first roll class that has a class at period 2, one of the trip's periods; without a
  // lesson there the trip might cancel nothing and the check on its code would have nothing to
  // find.
  for (TRollClassTD* r : RollClassList()->Records())
    if (!roll && !ClassListFromRollClassAndPeriod(r, Period(2)->GetPeriod()).isEmpty()) roll = r;
  ASSERT_NE(roll, nullptr);
  const QString rollCode = roll->GetCode();
  excursion->_ListRollClasses = {roll};
  StudentActivityDOList->Add(excursion);
  // Periods 2 and 4: the stored replacements of the day are at 1 and 3.
  TDayActivityDO* trip = AddDay(excursion, {Period(2), Period(4), Session()});
  // Two further teachers are asked for by number, not by name; after reading they show as two
  // entries of _ListAdditionalTeachers, while the additional rooms, not set here, stay at 0.
  trip->SetAddTeachers(2);
  trip->_ListTeachers = {Teacher("T7")};
  trip->_ListRooms = {Room("R6")};
  TStudentTD* first = StudentList()->Item(0);
  TStudentTD* second = StudentList()->Item(1);
  trip->_ListStudents = {first, second};
  // The link joins a teacher and a room already listed for the day and takes one of its two
  // students, so the test can tell the link's own student list from the day's.
  auto* link = new TLinkedTeacherRoomsDO(QString(), trip, Teacher("T7"), Room("R6"));
  link->_ListStudents = {first};
  trip->_ListLinkedTeacherRooms.Add(link);
  const QString tripGuid = trip->GetGuid(), linkGuid = link->GetGuid();
  const QStringList students = Codes({first, second});

  auto* painting = new TRoomActivityDO("Painting", "PAINT", RoomAvailabilityReasonDOList->Item(0), false, 1, "");
  RoomActivityDOList->Add(painting);
  AddDay(painting, {Period(4)})->_ListRooms = {Room("R5")};
  auto* office = new TEmergencyTeacherActivityDO("Office", "OFF", "Front office", "", true, 1);
  EmergencyTeacherActivityDOList->Add(office);
  AddDay(office, {Period(1)})->_ListEmergencyTeachers = {EmergencyTeacherDOList->Item(1)};

  EXPECT_TRUE(IfSaveCalendarActivities());
  ASSERT_TRUE(Save()) << Responder().Texts().join("\n").toStdString();
  // The lessons the excursion cancels are recorded for their teachers, with the activity's code.
  const QString cancelled = FileText();
  // The file can hold cancellations of other dates as well, such as that of 6 January, and the
  // saved date's entry stands last, so the last section is the one to look in. Only the text up to
  // its closing tag is searched; the code elsewhere in the file does not count.
  const qsizetype at = cancelled.lastIndexOf("<ClassCancellations>");
  ASSERT_GE(at, 0);
  EXPECT_TRUE(cancelled.mid(at, cancelled.indexOf("</ClassCancellations>", at) - at).contains("<ActivityCode>EXC1</ActivityCode>"));
  EXPECT_FALSE(IfSaveCalendarActivities()) << "saved";
  ASSERT_TRUE(Open());
  EXPECT_FALSE(IfSaveCalendarActivities()) << "reopened";

  ASSERT_EQ(TeacherActivityDOList->Count(), 1);  // the stored camp kept
  EXPECT_EQ(TeacherActivityDOList->Item(0)->GetCode(), "CAMP");
  ASSERT_EQ(StudentActivityDOList->Count(), 1);
  TStudentActivityDO* read = StudentActivityDOList->Item(0);
  EXPECT_EQ(read->GetCode(), "EXC1");
  EXPECT_EQ(read->fAbsenceReason, AbsenceReasonDOList->Item(1));
  EXPECT_EQ(read->fCancelReason, CancelReasonDOList->Item(0));
  EXPECT_EQ(read->fRoomAvailabilityReason, RoomAvailabilityReasonDOList->Item(0));
  EXPECT_TRUE(read->fMakeTeachersAbsent && read->fCancelMRCG && read->fCancelLessons);
  EXPECT_FALSE(read->fMakeRoomsUnavailable || read->fCancelComposites);
  EXPECT_EQ(read->_ListRollClasses, QList<TRollClassTD*>{RollClassList()->ItemFromCode(rollCode)});
  TDayActivityDO* day = Today(read);
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->GetGuid(), tripGuid);
  EXPECT_EQ(day->_ListPeriodYardDutySessions, (QList<TPeriodYardDutySessionTD*>{Period(2), Period(4), Session()}));
  EXPECT_EQ(day->_ListTeachers, QList<TTeacherDO*>{Teacher("T7")});
  EXPECT_EQ(day->_ListRooms, QList<TRoomTD*>{Room("R6")});
  EXPECT_EQ(day->_ListAdditionalTeachers.Count(), 2);
  EXPECT_EQ(day->_ListAdditionalRooms.Count(), 0);
  EXPECT_EQ(Codes(day->_ListStudents), students);
  ASSERT_EQ(day->_ListLinkedTeacherRooms.Count(), 1);
  const TLinkedTeacherRoomsDO* readLink = day->_ListLinkedTeacherRooms.Items(0);
  EXPECT_EQ(readLink->GetGuid(), linkGuid);
  EXPECT_EQ(readLink->fTeacher, Teacher("T7"));
  EXPECT_EQ(readLink->fRoom, Room("R6"));
  EXPECT_EQ(Codes(readLink->_ListStudents), students.mid(0, 1));

  ASSERT_EQ(RoomActivityDOList->Count(), 1);
  EXPECT_FALSE(RoomActivityDOList->Item(0)->fAvailable);
  EXPECT_EQ(RoomActivityDOList->Item(0)->fAvailabilityReason, RoomAvailabilityReasonDOList->Item(0));
  EXPECT_EQ(Today(RoomActivityDOList->Item(0))->_ListRooms, QList<TRoomTD*>{Room("R5")});
  EXPECT_EQ(Today(RoomActivityDOList->Item(0))->_ListPeriodYardDutySessions,
            QList<TPeriodYardDutySessionTD*>{Period(4)});
  ASSERT_EQ(EmergencyTeacherActivityDOList->Count(), 1);
  EXPECT_EQ(EmergencyTeacherActivityDOList->Item(0)->fNote, "Front office");
  EXPECT_TRUE(EmergencyTeacherActivityDOList->Item(0)->fAvailable);
  EXPECT_EQ(Today(EmergencyTeacherActivityDOList->Item(0))->_ListEmergencyTeachers,
            QList<TEmergencyTeacherDO*>{EmergencyTeacherDOList->Item(1)});

  // Saving what was read writes the same file; an edit is seen and settled by saving.
  const QString before = FileText();
  ASSERT_TRUE(Save());
  EXPECT_EQ(FileText(), before);
  // Each edit finds its object when it runs and none holds a pointer. The edits add up, as the
  // file is not reopened between them.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"renamed", [] { StudentActivityDOList->Item(0)->SetName("Museum"); }},
      {"room added", [] { Today(StudentActivityDOList->Item(0))->_ListRooms.append(Room("R5")); }},
      {"session dropped", [] { Today(StudentActivityDOList->Item(0))->_ListPeriodYardDutySessions.removeLast(); }},
      {"student dropped", [] { Today(StudentActivityDOList->Item(0))->_ListStudents.removeLast(); }},
      {"emergency teacher unavailable", [] { EmergencyTeacherActivityDOList->Item(0)->fAvailable = false; }},
  };
  // An edit is saved before the next one starts; otherwise the change test would still be true
  // from the edit before and prove nothing about this one.
  for (const auto& [label, edit] : edits) {
    edit();
    EXPECT_TRUE(IfSaveCalendarActivities()) << label;
    EXPECT_TRUE(IfSave()) << label;
    ASSERT_TRUE(Save()) << label;
    EXPECT_FALSE(IfSaveCalendarActivities()) << label << ", saved";
  }
  ASSERT_TRUE(Open());
  EXPECT_EQ(StudentActivityDOList->Item(0)->GetName(), "Museum");
  EXPECT_EQ(Today(StudentActivityDOList->Item(0))->_ListRooms, (QList<TRoomTD*>{Room("R6"), Room("R5")}));
  // Of the three stored entries the session stood last and was removed, which leaves periods 2 and
  // 4.
  EXPECT_EQ(Today(StudentActivityDOList->Item(0))->_ListPeriodYardDutySessions.size(), 2);
}

// The link is written straight into the loaded document, past the model, and names the camp, a
// teacher activity. Reading the date must set its two students aside, and saving must write them
// back without loss or doubling.
TEST_F(TSampleDailyActivitiesTest, StudentsOfALinkToAnotherKindOfActivityAreKeptOnceAndWrittenOnce) {
  TTeacherActivityDO* camp = TeacherActivityDOList->Item(0);
  TDayActivityDO* campDay = camp->DayActivityObjFromDate(Day(1, 7));
  ASSERT_NE(campDay, nullptr);
  TDODataModelMapper& m = DODataModelMapper();
  const QString key = "{0000D0FF-0000-4000-8000-000000000001}";
  const auto link = m.AddCalendarActivityTeacherRoomLink(key);
  link.Set_CalendarActivityDayID(campDay->GetGuid());
  link.Set_CalendarActivityID(camp->GetGuid());
  for (int i = 0; i < 2; ++i) {
    const auto student = m.AddCalendarActivityStudent(key);
    student.Set_StudentCode(StudentList()->Item(i)->GetCode());
    student.Set_ArchiveTimetableReference(QString());
    student.Set_ArchiveErrorType(0);
  }
  // The date is read again so that the records just added pass through the reader; the camp is
  // fetched anew because reading a date rebuilds the activities.
  ASSERT_TRUE(SetDateData(false, CalDO->GetActiveDate()));
  camp = TeacherActivityDOList->Item(0);
  ASSERT_EQ(ArchiveManager().fCalendarActivityStudents.size(), 2);
  for (const auto& kept : ArchiveManager().fCalendarActivityStudents)
    EXPECT_EQ(kept.Get_ArchiveErrorType(), int(aeStudent));
  EXPECT_TRUE(Today(camp) == nullptr);  // the camp is on another day

  ASSERT_TRUE(Save());  // no student activity has a day: kept all the same
  EXPECT_FALSE(IfSaveCalendarActivities());
  const QString text = FileText();
  // The pattern ends in the closing bracket right after the name, so a longer name such as a
  // plural collection element is not counted.
  EXPECT_EQ(text.count(QRegularExpression("<CalendarActivityStudent>")), 2);
  EXPECT_EQ(text.count("<StudentCode>" + StudentList()->Item(0)->GetCode() + "</StudentCode>"), 1);
  // The second save starts from a file that already holds the two records; a count of 4 here would
  // mean that kept records are added to the stored ones.
  ASSERT_TRUE(Save());
  EXPECT_EQ(FileText().count(QRegularExpression("<CalendarActivityStudent>")), 2);
}

}  // namespace
