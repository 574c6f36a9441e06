/*
 * Fills in the parameters of the daily module's LISS requests from the active day: its timetable,
 * class changes, cover, absences and activities. Nothing is returned; the publishers write into
 * the request being built through the client's Add functions. Each starts with CreateParameters
 * and AuthorisationObject, opens the array with AddParametersArray, then writes rows as an
 * AddStruct followed by that row's members. The helpers copy the day's lists and turn absent
 * records into empty text, so the publishers can loop and write with few null checks.
 */
#include "exchange/liss/liss_requests_do.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "core/number_date_utils.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "exchange/liss/liss_client.h"
#include "exchange/liss/liss_requests_td.h"
#include "platform/guid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Calendar dates carry no time of day, so the stamp is made for midnight.
QString DateStamp(TDate ADate) { return BuildLISSTimeStamp(QDateTime(DateFromDateValue(ADate), QTime(0, 0))); }

// Without a calendar the date value 0 is used, so a stamp is still produced.
QString ActiveDateStamp() { return DateStamp(CalDO ? CalDO->GetActiveDate() : 0); }

// Copies the pointers only; the entries still belong to the day list. With no list the result is
// empty, and callers can loop or index by size without a check.
QList<TPeriodYardDutySessionTD*> DayTimeline() {
  QList<TPeriodYardDutySessionTD*> entries;
  if (TPeriodYardDutySessionDODAYList* list = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* entry : *list) entries << entry;
  return entries;
}

QList<TTeacherDO*> DailyTeachers() {
  QList<TTeacherDO*> teachers;
  if (TTeacherTDList* list = TeacherList())
    for (TTeacherTD* teacher : list->Records())
      if (auto* daily = dynamic_cast<TTeacherDO*>(teacher)) teachers << daily;
  return teachers;
}

// An absent teacher, room, reason or class name becomes empty text, so a row keeps its member
// instead of losing it. NameOf follows the same rule.
QString CodeOf(const TBaseName* ARecord) { return ARecord ? ARecord->GetCode() : QString(); }
QString NameOf(const TBaseName* ARecord) { return ARecord ? ARecord->GetName() : QString(); }

QString StudentCodes(const QList<TStudentTD*>& AStudents) {
  QStringList codes;
  for (const TStudentTD* student : AStudents) codes << student->GetCode();
  // Codes are joined by a bare comma, as in "ANN,BOB"; an empty list gives empty text.
  return codes.join(',');
}

// Names the whole cycle as the range, unlike DayDates, which gives the active day as both ends.
void CycleDates() {
  AddParametersValueName(dtDateTime, QStringLiteral("startDate"), DateStamp(CalDO ? CalDO->GetCycleStartDate() : 0));
  AddParametersValueName(dtDateTime, QStringLiteral("endDate"), DateStamp(CalDO ? CalDO->GetCycleEndDate() : 0));
}

void DayDates() {
  AddParametersValueName(dtDateTime, QStringLiteral("date1"), ActiveDateStamp());
  AddParametersValueName(dtDateTime, QStringLiteral("date2"), ActiveDateStamp());
}

// The class changes of the day: students away at an activity, moved out of a class, or moved into it.
void ClassChanges() {
  CreateParameters();
  AuthorisationObject();
  CycleDates();
  AddParametersArray();
  const TClassStudentsDictionary* students = ClassStudentsDictionary();
  const QString date = ActiveDateStamp();
  // The dates and the array are already in the request at this point, so a project without groups
  // still yields a complete request with no rows.
  if (!GroupList()) return;
  for (TPeriodTD* period : PeriodListFromToday())
    for (TGroupTD* group : GroupList()->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* aClass : *classGroup->GetListClasses()) {
          // A class missing from the student dictionary gets no row, and without the dictionary
          // there are no rows at all.
          if (!students || !students->contains(aClass)) continue;
          const QList<TStudentTD*> out = StudentListAttendanceChangeFromClassDO(aClass, period);
          const QList<TStudentTD*> in = StudentListAttendanceChangeToClassDO(aClass, period);
          const QList<TStudentTD*> away = StudentListAtActivityFromClass(aClass, period);
          if (out.isEmpty() && in.isEmpty() && away.isEmpty()) continue;
          // A class gets at most one row per period, and the first list with students in it, in
          // the order away, out, in, sets the type. With two students away and one moved out, the
          // type is Event and Students holds the two who are away.
          const bool event = !away.isEmpty(), excursion = !event && !out.isEmpty();
          const QString type = event ? QStringLiteral("Event") : excursion ? QStringLiteral("Excursion")
                                                                            : QStringLiteral("Incursion");
          // Binds to one of the three lists above without copying it, so those lists must live as
          // long as the row is being written.
          const QList<TStudentTD*>& who = event ? away : excursion ? out : in;
          const TClassNameTD* className = aClass->GetClassName();
          AddStruct();
          AddStructsMembersValue(dtDateTime, QStringLiteral("Date"), date);
          AddStructsMembersValue(dtString, QStringLiteral("Period"), period->NameListFormat());
          AddStructsMembersValue(dtString, QStringLiteral("StartTime"), QString());
          AddStructsMembersValue(dtString, QStringLiteral("EndTime"), QString());
          AddStructsMembersValue(dtString, QStringLiteral("ClassCode"), ClassCodeText(className));
          AddStructsMembersValue(dtString, QStringLiteral("ClassName"), NameOf(className));
          AddStructsMembersValue(dtString, QStringLiteral("Type"), type);
          // TeacherIds holds the teacher's order number here, whereas the daily delta rows put
          // teacher codes under the same member name.
          AddStructsMembersValue(dtString, QStringLiteral("TeacherIds"), TBaseName::OrderNoStrOf(aClass->GetTeacher()));
          AddStructsMembersValue(dtString, QStringLiteral("TeacherCodes"), CodeOf(aClass->GetTeacher()));
          AddStructsMembersValue(dtString, QStringLiteral("Rooms"), CodeOf(aClass->GetRoom()));
          AddStructsMembersValue(dtString, QStringLiteral("Students"), StudentCodes(who));
          // Made afresh for each row, so building the same request twice gives different values.
          AddStructsMembersValue(dtString, QStringLiteral("Guid"), NewGuidTextWithoutDashes());
        }
    }
}

// A replacement marked as not required is reported as "no-cover" even if it has a teacher.
// Otherwise the code is sent, which is empty when no replacement teacher is set.
QString ReplacementTeacherIds(const TTeacherReplacementDO* AReplacement) {
  return TTeacherReplacementDO::GetNotRequired(AReplacement)
             ? QStringLiteral("no-cover")
             : CodeOf(TTeacherReplacementDO::GetReplacementTeacher(AReplacement));
}

// The members every change struct starts with; a duty's also name its kind.
void ChangeHead(const QString& ADate, const QString& APeriod, const QString& ACode, const QString& AName, bool ADuty) {
  // Opens the row, so this helper has to run before any other member of the change is added.
  AddStruct();
  AddStructsMembers(dtDateTime, QStringLiteral("Date"), ADate);
  AddStructsMembers(dtString, QStringLiteral("Period"), APeriod);
  AddStructsMembers(dtString, QStringLiteral("ClassCode"), ACode);
  AddStructsMembers(dtString, QStringLiteral("ClassName"), AName);
  if (ADuty) AddStructsMembers(dtString, QStringLiteral("Type"), QStringLiteral("Duty"));
}

// Completes a replacement row, so ChangeHead must have opened it. A replacement without a teacher
// still gets a cover type, namely "extra".
void CoverMembers(const TTeacherReplacementDO* AReplacement) {
  AddStructsMembers(dtString, QStringLiteral("TeacherIds"), ReplacementTeacherIds(AReplacement));
  AddStructsMembers(dtString, QStringLiteral("CoverType"),
                    CoverType(TTeacherReplacementDO::GetReplacementTeacher(AReplacement)));
  AddStructsMembers(dtString, QStringLiteral("WorkInstructions"), TTeacherReplacementDO::GetNote(AReplacement));
}

// Cancellation and replacement are tested separately: a status with both gives two rows, and one
// with neither gives none.
void LessonChanges(const TClassChangeStatus* AStatus, TTeacherDO* ATeacher, TPeriodTD* APeriod, const QString& ADate) {
  TClassTD* aClass = AStatus->fClass;
  // A status without a class still produces its rows, with the code, name and room left empty.
  const TClassNameTD* className = aClass ? aClass->GetClassName() : nullptr;
  const QString room = aClass ? CodeOf(aClass->RoomFromPeriod(APeriod)) : QString();
  if (AStatus->fClassCancellation) {
    ChangeHead(ADate, CodeOf(APeriod), CodeOf(className), NameOf(className), false);
    // In a cancellation row TeacherIds is the teacher whose lesson it was. In a replacement row
    // that teacher moves to Replacing, and TeacherIds names the cover.
    AddStructsMembers(dtString, QStringLiteral("TeacherIds"), ATeacher->GetCode());
    AddStructsMembers(dtString, QStringLiteral("Rooms"), room);
    AddStructsMembers(dtBoolean, QStringLiteral("isCancelled"), QStringLiteral("1"));
    AddStructsMembers(dtString, QStringLiteral("description"),
                      NameOf(TClassCancellationDO::GetCancelReason(AStatus->fClassCancellation)));
  }
  if (const TTeacherReplacementDO* replacement = AStatus->fReplacement) {
    ChangeHead(ADate, CodeOf(APeriod), CodeOf(className), NameOf(className), false);
    AddStructsMembers(dtString, QStringLiteral("Replacing"), ATeacher->GetCode());
    AddStructsMembers(dtString, QStringLiteral("Rooms"), room);
    CoverMembers(replacement);
  }
}

// Follows the same pattern as LessonChanges, with the duty area standing in for the class and the
// session for the period. These rows have no Rooms member.
void DutyChanges(const TYardDutyChangeStatus* AStatus, TTeacherDO* ATeacher, const QString& ASession,
                 const QString& ADate) {
  const TYardDutyAreaTD* area = TYardDutyTD::GetArea(AStatus->fYardDuty);
  const QString areaCode = CodeOf(area);
  const QString areaName = NameOf(area);
  if (const TYardDutyCancellationDO* cancellation = AStatus->fYardDutyCancellation) {
    ChangeHead(ADate, ASession, areaCode, areaName, true);
    AddStructsMembers(dtString, QStringLiteral("TeacherIds"), ATeacher->GetCode());
    AddStructsMembers(dtBoolean, QStringLiteral("isCancelled"), QStringLiteral("1"));
    AddStructsMembers(dtString, QStringLiteral("description"), NameOf(cancellation->fCancelReason));
  }
  if (const TTeacherReplacementDO* replacement = AStatus->fReplacement) {
    ChangeHead(ADate, ASession, areaCode, areaName, true);
    AddStructsMembers(dtString, QStringLiteral("Replacing"), ATeacher->GetCode());
    CoverMembers(replacement);
  }
}

}  // namespace

// Time in lieu is looked at before underload. A teacher with 1 in lieu and 3 uncounted gives
// "inlineu"; with 0 and 2 it gives "underload". Values below 1 don't count, and a missing teacher,
// an empty code or absent statistics end at "extra".
QString CoverType(const TTeacherTT* AReplacementTeacher) {
  TTeacherStatistics* statistics = TeacherStatistics();
  const QString code = AReplacementTeacher ? AReplacementTeacher->GetCode() : QString();
  if (!code.isEmpty() && statistics) {
    if (statistics->GetTeachersInLieu(code) >= 1) return QStringLiteral("inlineu");
    if (statistics->GetTeachersCurrentUncount(code) >= 1) return QStringLiteral("underload");
  }
  return QStringLiteral("extra");
}

void PublishTimetableDO() {
  CreateParameters();
  AuthorisationObject();
  AddParametersArray();
  const QList<TPeriodYardDutySessionTD*> timeline = DayTimeline();
  for (TTeacherDO* teacher : DailyTeachers()) {
    // One row per entry of the day, numbered from 1; the teacher's timetabled classes at a period (the day's
    // replacements and cancellations go with the daily deltas).
    for (int r = 1; r <= timeline.size(); ++r) {
      TPeriodYardDutySessionTD* entry = timeline[r - 1];
      // Duty sessions get no row but still use up a number, because r counts timeline entries and
      // not periods. In a day of Period 1, Recess, Period 2, the classes of Period 2 are sent with
      // DayNumber 3.
      if (entry->GetYardDutySession() || !entry->GetPeriod()) continue;
      TPeriodTD* period = entry->GetPeriod();
      for (TClassTD* aClass : ClassListFromTeacherAndPeriod(teacher, period)) {
        // The name is taken for this period, not from the class as a whole, and the room below is
        // found the same way.
        const TClassNameTD* className = aClass->ClassNameFromPeriod(period);
        // ClssNmBlank is a shared placeholder object, so comparing pointers is enough to recognise
        // a class with no real name.
        if (!className || className == ClssNmBlank) continue;
        const TRoomTD* room = aClass->RoomFromPeriod(period);
        AddStruct();
        AddStructsMembersValue(dtInt, QStringLiteral("DayNumber"), QString::number(r));
        AddStructsMembersValue(dtString, QStringLiteral("Period"), period->GetCode());
        AddStructsMembersValue(dtString, QStringLiteral("ClassCode"), ClassCodeText(className));
        AddStructsMembersValue(dtString, QStringLiteral("TeacherId"), teacher->OrderNoStr());
        // A class without a room keeps its row, with both room members empty.
        AddStructsMembersValue(dtString, QStringLiteral("RoomId"), room ? room->OrderNoStr() : QString());
        AddStructsMembersValue(dtString, QStringLiteral("RoomCode"), CodeOf(room));
        AddStructsMembersValue(dtString, QStringLiteral("TtStructure"), QString());
      }
    }
  }
  const QDate active = DateFromDateValue(CalDO ? CalDO->GetActiveDate() : 0);
  // The year is padded with zeros to four digits; 2026 goes out unchanged.
  AddParametersValueName(dtInt, QStringLiteral("academicYear"), QString::number(active.year()).rightJustified(4, '0'));
  AddParametersValueName(dtInt, QStringLiteral("timetableId"), QStringLiteral("1"));
  AddParametersValueName(dtInt, QStringLiteral("termId"), QStringLiteral("1"));
  CycleDates();
  AddParametersValueName(dtBoolean, QStringLiteral("createClassesFlag"), QStringLiteral("0"));
}

// Builds the same parameters as PublishClassMembershipsDO, so a change to ClassChanges alters both
// requests.
void PublishDailyData() { ClassChanges(); }

void PublishClassMembershipsDO() { ClassChanges(); }

void PublishDailyDeltas() {
  CreateParameters();
  AuthorisationObject();
  DayDates();
  AddParametersArray();
  const QString date = ActiveDateStamp();
  const QList<TTeacherDO*> teachers = DailyTeachers();
  // Entries form the outer loop, so rows come out in timeline order and, within one entry, in
  // teacher order.
  for (TPeriodYardDutySessionTD* entry : DayTimeline())
    for (TTeacherDO* teacher : teachers) {
      // Null means the teacher has no change at this entry.
      const TChangeStatus* status = teacher->ChangeStatus(entry, true);
      if (!status) continue;
      // Either list can be absent, hence the check inside the loop. Main classes are written
      // before composite ones.
      for (const TClassStatusDictionary* list : {status->fMainClassList.get(), status->fCompositeClassList.get()})
        if (list)
          for (const TClassChangeStatus* item : list->Values()) LessonChanges(item, teacher, entry->GetPeriod(), date);
      // Both levels are checked because DutyChanges reads the area from the inner duty. An entry
      // can add lesson rows and duty rows for the same teacher.
      if (status->fYardDuty && status->fYardDuty->fYardDuty)
        DutyChanges(status->fYardDuty.get(), teacher, CodeOf(entry->GetYardDutySession()),
                    date);
    }
}

void PublishEventsAndAbsences() {
  CreateParameters();
  AuthorisationObject();
  DayDates();
  AddParametersArray();
  for (TTeacherDO* teacher : DailyTeachers()) {
    // The list belongs to this loop pass and is freed at its end, so its absences must be written
    // out before moving to the next teacher.
    const std::unique_ptr<TAbsenceSetList> absences = teacher->GetAbsenceTypes();
    if (!absences) continue;
    for (const TTeacherAbsenceSet* absence : *absences) {
      AddStruct();
      AddStructsMembers(dtDateTime, QStringLiteral("start"), BuildLISSTimeStamp(absence->fStartTime));
      AddStructsMembers(dtString, QStringLiteral("finish"), BuildLISSTimeStamp(absence->fFinishTime));
      AddStructsMembers(dtString, QStringLiteral("who"), teacher->GetCode());
      // An absence without a reason is still sent, with its code and text empty.
      AddStructsMembers(dtString, QStringLiteral("reasonCode"), CodeOf(absence->fAbsenceReason));
      AddStructsMembers(dtString, QStringLiteral("text"), NameOf(absence->fAbsenceReason));
    }
  }
  // Activities go into the same array as the absences. The rows differ by their members: absences
  // have "who" and "reasonCode", activities have "name", "type" and "description".
  if (TDayActivityListForToday* today = DayActivityListForToday())
    for (const TDayActivityDO* day : today->Items()) {
      const TCalendarActivityDO* activity = day->ParentActivity();
      // Only student activities are sent; a day whose parent activity is missing is passed over,
      // since the code and name come from that parent.
      if (!activity || activity->ActivityType() != caStudent) continue;
      AddStruct();
      AddStructsMembers(dtDateTime, QStringLiteral("start"), BuildLISSTimeStamp(DateTimeFromValue(day->GetStartTime())));
      AddStructsMembers(dtString, QStringLiteral("finish"), BuildLISSTimeStamp(DateTimeFromValue(day->GetFinishTime())));
      AddStructsMembers(dtString, QStringLiteral("name"), activity->GetCode());
      AddStructsMembers(dtString, QStringLiteral("type"), QStringLiteral("Event"));
      AddStructsMembers(dtString, QStringLiteral("description"), activity->GetName());
    }
}
