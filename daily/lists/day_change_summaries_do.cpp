/*
 * Fills a grid with one listing per call: headings go into row 0, the model lists are walked, and
 * AddRow puts each finding on the next row, so a row counter still at 0 at the end means nothing
 * was found and the grid shows Nil. A listing is built at full width and formatted first; columns
 * the caller does not want are deleted last, from right to left, so that the column numbers still
 * to be used stay right. The overloads that take just a grid read their options from the module's
 * settings and hand them to the full forms. The attendance listing differs in leaving the grid
 * untouched when there are no students.
 */
#include "daily/lists/day_change_summaries_do.h"

#include <exception>

#include <QList>

#include "core/base_name.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Gives 0 when no calendar is loaded, so the date comparisons below then look for day records
// dated 0.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }
bool FullNameCol2() { return RegCore && RegCore->fNameCodeFixedCol2; }
// Picks the full or the list form of a name for column 1. A null record gives an empty text, so
// callers need no test of their own.
template <class T>
QString Name(const T* ARecord, bool AFull) {
  if (!ARecord) return {};
  return AFull ? ARecord->NameFormatFull() : ARecord->NameListFormat();
}
QString ReasonName(const TBaseName* AReason) { return TBaseName::NameOf(AReason); }
QString TeacherName(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }

// Appends one row of texts from column 0; returns the row.
int AddRow(TAdvStringGrid* asg, int& ARow, const QStringList& ACells) {
  // The counter goes up before the row is written, so a listing that starts at 0 puts its first
  // record on row 1, below the headings. The caller's counter therefore equals the number of
  // records written, which is what the later tests for 0 and the calls to sgFormatListing rely on.
  ++ARow;
  // The row must exist before its cells are set, since the listings do not know their length in
  // advance.
  sgRowCountCheck(asg, ARow);
  for (int col = 0; col < ACells.size(); ++col) asg->SetCells(col, ARow, ACells[col]);
  return ARow;
}


// One reason and the sessions it covers, in the order the reasons are first met.
struct TReasonSessions {
  TAbsenceReasonDO* reason;
  QList<TPeriodYardDutySessionTD*> sessions;
};

// Files a session under its reason, comparing reasons by pointer. It is called twice for a
// session, once with the teacher's own status and once with an activity, so a reason found both
// ways must not enter the session twice. For sessions 1 and 2 with reason X and session 3 with
// reason Y the groups become X with 1 and 2, then Y with 3, and each group later makes one row.
void AddTo(QList<TReasonSessions>& AGroups, TAbsenceReasonDO* AReason, TPeriodYardDutySessionTD* ASession) {
  // A null reason means the teacher is not absent on that ground, so no group is started.
  if (!AReason) return;
  for (TReasonSessions& group : AGroups)
    if (group.reason == AReason) {
      if (!group.sessions.contains(ASession)) group.sessions << ASession;
      return;
    }
  AGroups.append({AReason, {ASession}});
}

}  // namespace

// Each teacher is tried in three steps, and the first that applies ends the search: absent all day
// by their own record, away all day at an activity with an absence reason, and last session by
// session. The first two write a single row marked All Day; the third writes one row for each
// different reason.
void ListDRAbsentTeachers(TAdvStringGrid* asg, bool AIncludeAbsenceReasons, bool AFullNameCol2) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Teacher", "Period/Yard Duty", "Absence Reason"}, asg);
  int row = 0;
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessionsToday();
  const int date = ActiveDate();
  if (const TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* teacherTD : teachers->Records()) {
      TTeacherDO* teacher = AsTeacherDO(teacherTD);
      if (!teacher) continue;
      const QString number = QString::number(teacher->GetOrderNo()), name = Name(teacher, AFullNameCol2);
      TTeacherActivityDO* allDay = nullptr;
      // An activity that fills the day must also cover its first session, so asking about that one
      // session is enough to find it. Whether it really lasts all day is judged from the text "All
      // day" returned for the date; that wording, with a small d, has to stay in step with
      // PeriodYardDutyNamesFromDate, while the cell itself shows "All Day".
      if (!sessions.isEmpty())
        if (TTeacherActivityDO* activity = ActivityFromPeriodAndActiveDate(teacher, sessions.first(), true))
          if (activity->PeriodYardDutyNamesFromDate(date) == QLatin1String("All day")) allDay = activity;
      if (const TAbsenceReasonDO* reason = teacher->AbsenceAllDay()) {
        AddRow(asg, row, {number, name, "All Day", ReasonName(reason)});
        continue;
      }
      // An all-day activity without an absence reason does not end the search; the teacher still
      // goes through the session loop, where a reason from their own status can make a row.
      if (allDay && allDay->fAbsenceReason) {
        const QString kind = allDay->ActivityType() == caStudent ? "Student Activity: " : "Teacher Activity: ";
        AddRow(asg, row, {number, name, "All Day",
                          kind + allDay->NameListFormat() + " - " + ReasonName(allDay->fAbsenceReason)});
        continue;
      }
      // A session that cannot be read is left out and noted; the teacher's other sessions stay listed.
      QList<TReasonSessions> groups;
      for (TPeriodYardDutySessionTD* session : sessions) {
        try {
          AddTo(groups, TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(session)), session);
          // This lookup runs even when the status already gave a reason, so one session can appear
          // under two different reasons and then shows in two rows.
          AddTo(groups, TTeacherActivityDO::GetAbsenceReason(ActivityFromPeriodAndActiveDate(teacher, session, true)),
                session);
        } catch (const std::exception& e) {
          slNotesAdd("The absence of " + teacher->NameListFormat() + " at " + session->NameListFormat() +
                     " could not be read: " + QString::fromUtf8(e.what()));
        }
      }
      for (TReasonSessions& group : groups)
        AddRow(asg, row, {number, name, PeriodYardDutyListDescription(group.sessions, 0), ReasonName(group.reason)});
    }
  // Returning here also skips the column deletion, which is meant for the four-column listing and
  // not for the Nil grid.
  if (row == 0) return sgNilData(asg, QStringLiteral("Nil"));
  sgFormatListing(asg, row, 2, 1);
  if (!AIncludeAbsenceReasons) sgDeleteCol(asg, 3);
}

void ListDRAbsentTeachers(TAdvStringGrid* asg) {
  // RegD() is dereferenced without a test, so the daily settings must exist before this form is
  // called; RegCore may be null and then gives the short names.
  ListDRAbsentTeachers(asg, RegD()->fIncludeAbsenceReason, FullNameCol2());
}

void ListDREmergencyTeachersAvailable(TAdvStringGrid* asg, const QString& AEmergencyTeacherTitle) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Emergency Teacher", "Periods"}, asg);
  if (!AEmergencyTeacherTitle.isEmpty()) asg->SetCells(1, 0, AEmergencyTeacherTitle);
  int row = 0;
  if (const TEmergencyTeacherDOList* teachers = EmergencyTeacherList())
    for (int i = 0; i < teachers->Count(); ++i) {
      const TEmergencyTeacherDO* teacher = teachers->Item(i);
      QList<TPeriodYardDutySessionTD*> available = teacher->GetAllPeriodYardDutySessionsAvailable();
      // Teachers with no session available are left out, so a list of teachers who are all
      // unavailable still ends as Nil.
      if (available.isEmpty()) continue;
      AddRow(asg, row, {QString::number(teacher->GetOrderNo()), teacher->NameListFormat(),
                        PeriodYardDutyListDescription(available, 0)});
    }
  if (row == 0) return sgNilData(asg, QStringLiteral("Nil"));
  sgFormatListing(asg, row, 2, 1);
}

void ListDREmergencyTeachersAvailable(TAdvStringGrid* asg) {
  const TMiscDO* misc = GetMiscDO();
  ListDREmergencyTeachersAvailable(asg, misc ? misc->fEmergencyTeacherName : QString());
}

// Walks from each group to its allocated periods on the current day, and from there to the classes
// of its class groups. A class gives one row for a direct cancellation and another for a
// cancellation through a student activity, so a lesson cancelled both ways appears twice, each
// time with its own reason. Columns 7 and 8 exist just to sort by and are removed before the end.
void ListDRLessonCancellations(TAdvStringGrid* asg, bool AIncludeRollClass, bool AIncludeCancellationReasons,
                               bool AIncludePeriodLoad) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Period", "Roll Class", "Class", "Teacher", "Room", "Reason", "ClassOrder", "RollClassOrder"},
                 asg);
  int row = 0;
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        TPeriodTD* period = allocated->fPeriod;
        if (!period || !IfCurrentDay(period->GetDay())) continue;
        QString caption = period->NameListFormat();
        if (AIncludePeriodLoad) caption += " (" + DecimalWrite(period->GetLoad()) + ")";
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* C : classGroup->ListClasses()) {
            const TRollClassTD* roll = classGroup->GetRollClass();
            // Column 0 stays empty here because the numbers can be given out only once the rows
            // are in their final order. A class group without a roll class gets order 0.
            auto add = [&](const QString& AReason) {
              AddRow(asg, row, {QString(), caption, TBaseName::CodeOf(roll), DayClassNameAt(C, period),
                                TeacherName(C->TeacherFromPeriod(period)),
                                TRoomTD::NameListFormatOf(C->RoomFromPeriod(period)), AReason,
                                QString::number(C->GetClassRow()), QString::number(roll ? roll->GetOrderNo() : 0)});
            };
            if (const TClassCancellationDO* cancelled = ClassCancellationObjFromClassAndPeriod(C, period))
              add(ReasonName(cancelled->fCancelReason));
            if (const auto byActivity = ActivityCancelObjFromPeriodAndAllStudentActivities(C, period))
              add(ReasonName(byActivity->fCancelReason) + " Student Activity " +
                  TCalendarActivityDO::NameListFormatOf(byActivity->fActivity));
          }
      }
  if (row == 0) return sgNilData(asg, QStringLiteral("Nil"));
  sgFormatListing(asg, row, 1, 1);
  // The grid's own format handler is set aside so that the three key columns are compared as
  // alphanumeric text, then put back so that later sorting behaves as it did before.
  const auto previous = asg->OnGetFormat;
  asg->OnGetFormat = [](int, TSortStyle& style) { style = ssAlphaNumeric; };
  // The keys are the period caption, then the roll class order in column 8, then the class row in
  // column 7. Two lessons of the same period are thus ordered by roll class, and within one roll
  // class by class row.
  asg->SortByColumns({{1}, {8}, {7}});
  asg->OnGetFormat = previous;
  // Numbering has to follow the sort, or the numbers would travel with their rows and end up out
  // of order.
  sgNosFirstCol(asg);
  // The order 8, 7, 6, 2 matters: deleting column 2 first would move the reason from column 6 to
  // column 5, and the next deletion would hit the wrong one.
  sgDeleteCol(asg, 8);
  sgDeleteCol(asg, 7);
  if (!AIncludeCancellationReasons) sgDeleteCol(asg, 6);
  if (!AIncludeRollClass) sgDeleteCol(asg, 2);
}

void ListDRLessonCancellations(TAdvStringGrid* asg) {
  const TRegD* reg = RegD();
  ListDRLessonCancellations(asg, reg->fIncludeRollClasses, reg->fIncludeCancellationReason, reg->fIncludePeriodLoad);
}

void ListDRTeacherActivitiesReport(TAdvStringGrid* asg, bool AIncludeAbsenceReasons, bool AFullNameCol2) {
  if (!asg) return;
  TTeacherActivityDOList* activities = TeacherActivityList();
  if (!activities || activities->IsEmpty()) return sgNilData(asg, QStringLiteral("Nil"));
  sgClear(asg);
  sgGridHeadings({"No", "Teacher Activity", "Periods", "Teachers", "Absence Reason"}, asg);
  const int date = ActiveDate();
  int row = 0;
  for (int i = 0; i < activities->Count(); ++i) {
    TTeacherActivityDO* activity = activities->Item(i);
    if (!activity->IfOnActiveDate()) continue;
    for (const TDayActivityDO* day : activity->_ListDayActivity) {
      // An activity may hold records for several dates. It gets a row for each record of the
      // active date, so one that is on the date but has no such record adds nothing.
      if (day->fDate != date) continue;
      AddRow(asg, row, {QString::number(activity->GetOrderNo()), Name(activity, AFullNameCol2),
                        activity->PeriodYardDutyNamesFromDate(date), activity->TeacherNamesFromDate(date),
                        ReasonName(activity->fAbsenceReason)});
    }
  }
  if (row == 0) return sgNilData(asg, QStringLiteral("Nil"));
  sgFormatListing(asg, row, 2, 1);
  if (!AIncludeAbsenceReasons) sgDeleteCol(asg, 4);
}

void ListDRTeacherActivitiesReport(TAdvStringGrid* asg) {
  ListDRTeacherActivitiesReport(asg, RegD()->fIncludeAbsenceReason, FullNameCol2());
}

void ListDRStudentActivitiesReport(TAdvStringGrid* asg, bool IsBullitin, bool AIncludeAbsenceReasons,
                                   bool AIncludeCancellationReasons, bool AIncludeRoomAvailabilityReasons,
                                   bool AFullNameCol2) {
  if (!asg) return;
  TStudentActivityDOList* activities = StudentActivityList();
  if (!activities || activities->IsEmpty()) return sgNilData(asg, QStringLiteral("Nil"));
  sgClear(asg);
  sgGridHeadings({"No", "Student Activity", "Periods", "Teachers", "Rooms", "Absence Reason", "Roll Classes",
                  "Cancel Reason", "Cancel Lesson", "Room Available Reason", "Added Teachers", "Added Rooms",
                  "No Students"},
                 asg);
  const int date = ActiveDate();
  const QChar cr(13);
  int row = 0;
  for (int i = 0; i < activities->Count(); ++i) {
    TStudentActivityDO* a = activities->Item(i);
    if (!a->IfOnActiveDate()) continue;
    for (const TDayActivityDO* day : a->_ListDayActivity) {
      if (day->fDate != date) continue;
      // The tests run from general to special: lessons not cancelled gives No whatever the other
      // flags say, and fCancelMRCG wins over fCancelComposites when both are set.
      const QString cancelLesson = !a->fCancelLessons  ? QStringLiteral("No")
                                   : a->fCancelMRCG      ? QStringLiteral("Not MRCGs")
                                   : a->fCancelComposites ? QStringLiteral("Inc Composites")
                                                         : QStringLiteral("Yes");
      const QString teachers = a->TeacherNamesFromDate(date), rooms = a->RoomNamesFromDate(date);
      AddRow(asg, row,
             {QString::number(a->GetOrderNo()), Name(a, AFullNameCol2), a->PeriodYardDutyNamesFromDate(date), teachers,
              rooms, a->fAbsenceReason ? ReasonName(a->fAbsenceReason) : QStringLiteral("Not absent"), a->RollClasses(),
              a->fCancelReason ? ReasonName(a->fCancelReason) : QStringLiteral("Not cancelled"), cancelLesson,
              ReasonName(a->fRoomAvailabilityReason), QString::number(day->AddTeachers()),
              QString::number(day->AddRooms()), QString::number(a->ListStudentsFromDate(date).size())});
      // Names joined by a carriage return need cells that show several lines. The mode is switched
      // on at the first such row and is not switched off again here.
      if (!asg->MultiLineCells() && (teachers.contains(cr) || rooms.contains(cr))) asg->SetMultiLineCells(true);
    }
  }
  if (row == 0) return sgNilData(asg, QStringLiteral("Nil"));
  sgFormatListing(asg, row, 2, 1);
  // The bulletin drops columns 11 down to 7 and then 5, which leaves 0 to 4, 6 and 12: number,
  // activity, periods, teachers, rooms, roll classes and student count. It returns before the
  // include options are looked at, so they have no effect on this form.
  if (IsBullitin) {
    for (int col = 11; col >= 7; --col) sgDeleteCol(asg, col);
    sgDeleteCol(asg, 5);
    return;
  }
  if (!AIncludeRoomAvailabilityReasons) sgDeleteCol(asg, 9);
  if (!AIncludeCancellationReasons) sgDeleteCol(asg, 7);
  if (!AIncludeAbsenceReasons) sgDeleteCol(asg, 5);
}

void ListDRStudentActivitiesReport(TAdvStringGrid* asg) {
  const TRegD* reg = RegD();
  // The bulletin's preview shows its own form.
  const bool bulletin = Project && Project->GetTaskDO() == DRBulletinPreview;
  ListDRStudentActivitiesReport(asg, bulletin, reg->fIncludeAbsenceReason, reg->fIncludeCancellationReason,
                                reg->fIncludeRoomAvailaibility, FullNameCol2());
}

void ListDRStudentActivitiesBulletin(TAdvStringGrid* asg) {
  const TRegD* reg = RegD();
  // The three include settings are passed just to fill the parameters, since the bulletin form
  // fixes its own columns.
  ListDRStudentActivitiesReport(asg, true, reg->fIncludeAbsenceReason, reg->fIncludeCancellationReason,
                                reg->fIncludeRoomAvailaibility, FullNameCol2());
}

void ListDPStudentAttendanceChanges(TAdvStringGrid* asg) {
  const TStudentTDList* students = StudentList();
  // An empty student list returns before sgClear, so whatever the grid held stays. Students
  // without changes get as far as the Nil text.
  if (!asg || !students || students->IsEmpty()) return;
  sgClear(asg);
  sgGridHeadings({"No", "Student", "Period", "Normal Roll Class", "Normal Class", "New Roll Class", "New Class",
                  "New Room", "New Teacher"},
                 asg);
  int row = 0;
  for (TStudentTD* student : students->Records()) {
    // The list of changes is created on demand, so a null pointer means the student has none.
    if (!student->_ListAttendanceChanges) continue;
    for (const TStudentAttendanceChangeDO* change : *student->_ListAttendanceChanges) {
      TPeriodTD* period = change->fPeriod;
      TClassTD* normal = change->fClassNormal;
      TClassTD* moved = change->fClassNew;
      AddRow(asg, row,
             {QString::number(student->GetOrderNo()), student->NameFull(), TPeriodTD::NameListFormatOf(period),
              DayRollCode(normal), DayClassNameAt(normal, period), DayRollCode(moved), DayClassNameAt(moved, period),
              TRoomTD::NameListFormatOf(moved ? RoomForTheDay(moved, PeriodYardDutyObjFromPeriodObjInDAYList(period)) : nullptr),
              moved ? TeacherName(moved->TeacherFromPeriod(period)) : QString()});
    }
  }
  if (row == 0) return sgNilData(asg, QStringLiteral("Nil"));
  sgFormatListing(asg, row, 2, 1);
}
