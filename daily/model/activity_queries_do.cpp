/*
 * Answers who is at which activity, and when, by scanning the teacher, emergency-teacher and
 * student activity lists from the front and returning the first match. A missing list or person
 * gives null, false or an empty result, and the object pointers handed back still belong to the
 * activities. Presence is asked of the activity itself, while the file-local helpers add an
 * optional code filter, a student match by code and the active date. The yes/no questions are
 * mostly built on the object lookups. The last two functions fill and drop the caches for the day,
 * which have to be dropped when the active date changes.
 */
#include "daily/model/activity_queries_do.h"

#include "core/project.h"
#include "core/teacher_tt.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"

// Only the teacher is checked for null here; the session is handed on to the activity as it is.
// When two activities match, the one earlier in the list wins.
TEmergencyTeacherActivityDO* EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(
    const TEmergencyTeacherDO* ATeacher, const TPeriodYardDutySessionTD* APrdYD) {
  const TEmergencyTeacherActivityDOList* list = EmergencyTeacherActivityList();
  if (!list || !ATeacher) return nullptr;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Item(i)->IfEmergencyTeacherAtActivityAtPeriodYardDutySession(ATeacher, APrdYD)) return list->Item(i);
  return nullptr;
}

TTeacherActivityDO* TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                                               const TPeriodYardDutySessionTD* AEntry) {
  const TTeacherActivityDOList* list = TeacherActivityList();
  if (!list || !ATeacher) return nullptr;
  // The last argument false means that a teacher standing in for one of the activity's
  // placeholders counts as being there.
  for (int i = 0; i < list->Count(); ++i)
    if (list->Item(i)->IfTeacherAtActivityAtPeriodYardDutySession(ATeacher, AEntry, false, false)) return list->Item(i);
  return nullptr;
}

TStudentActivityDO* StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                                               const TPeriodYardDutySessionTD* AEntry,
                                                                               bool AIgnoreReplacements) {
  const TStudentActivityDOList* list = StudentActivityList();
  if (!list || !ATeacher) return nullptr;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Item(i)->IfTeacherAtActivityAtPeriodYardDutySession(ATeacher, AEntry, false, AIgnoreReplacements))
      return list->Item(i);
  return nullptr;
}

// The roll classes belong to the activity as a whole and not to one of its days, so the overlap
// test is what ties the answer to the session.
TStudentActivityDO* StudentActivityObjFromRollClassAndPeriodYardDutySessionToday(const TRollClassTD* ARollClass,
                                                                                 const TPeriodYardDutySessionTD* AEntry) {
  const TStudentActivityDOList* list = StudentActivityList();
  if (!list || !ARollClass) return nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    TStudentActivityDO* activity = list->Item(i);
    if (!activity->IfOverlapsPeriodYDSession(AEntry)) continue;
    // Roll classes are compared by code, so another record object with the same code also matches.
    // Null entries are skipped.
    for (const TRollClassTD* rollClass : activity->_ListRollClasses)
      if (rollClass && rollClass->GetCode() == ARollClass->GetCode()) return activity;
  }
  return nullptr;
}

namespace {

// Gives 0 when there is no calendar. Passed on as a date, 0 finds a day only in an activity that
// has a day dated 0.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }

// Serves both activity lists and returns a pointer to the item type of the list it was given.
// Item(0) stands inside decltype and is never run, so an empty or null list does no harm there. An
// empty ACode switches the code filter off.
template <class TList>
auto* FirstWithTeacher(const TList* AList, const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry,
                       bool AIgnoreReplacements, const QString& ACode = QString()) {
  using TItem = std::remove_pointer_t<decltype(AList->Item(0))>;
  // The cast gives this return the same pointer type as the others; a bare nullptr could not be
  // deduced for an auto* result.
  if (!AList || !ATeacher) return static_cast<TItem*>(nullptr);
  for (int i = 0; i < AList->Count(); ++i) {
    TItem* activity = AList->Item(i);
    // The code is tested before presence. A teacher who is at TRIP is therefore not found when TR
    // is asked for, even if TRIP comes first in the list.
    if (!ACode.isEmpty() && activity->GetCode() != ACode) continue;
    if (activity->IfTeacherAtActivityAtPeriodYardDutySession(ATeacher, AEntry, false, AIgnoreReplacements)) return activity;
  }
  return static_cast<TItem*>(nullptr);
}

// Matches by code and not by pointer, so the caller may pass a student record from another list.
// Null entries are passed over.
bool HasStudentCode(const QList<TStudentTD*>& AStudents, const QString& ACode) {
  return std::any_of(AStudents.begin(), AStudents.end(), [&](const TStudentTD* s) { return s && s->GetCode() == ACode; });
}

}  // namespace

// A teacher who is at both kinds of activity gets the teacher activity, because the student list
// is read only after the first scan found nothing.
TTeacherActivityDO* ActivityFromPeriodAndActiveDate(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry,
                                                    bool AIgnoreReplacements) {
  if (TTeacherActivityDO* activity = FirstWithTeacher(TeacherActivityList(), ATeacher, AEntry, AIgnoreReplacements))
    return activity;
  return FirstWithTeacher(StudentActivityList(), ATeacher, AEntry, AIgnoreReplacements);
}

TTeacherActivityDO* CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday(const QString& AActivityCode,
                                                                                const TTeacherTT* ATeacher,
                                                                                const TPeriodYardDutySessionTD* AEntry) {
  if (TTeacherActivityDO* activity = FirstWithTeacher(TeacherActivityList(), ATeacher, AEntry, false, AActivityCode))
    return activity;
  // A student activity can be returned as TTeacherActivityDO because its class derives from it.
  return FirstWithTeacher(StudentActivityList(), ATeacher, AEntry, false, AActivityCode);
}

TStudentActivityDO* StudentActivityObjFromReplacementTeacherAndPeriodYardDutySessionToday(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
  const TStudentActivityDOList* list = StudentActivityList();
  if (!list || !ATeacher) return nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    TStudentActivityDO* activity = list->Item(i);
    // The activity must both run on the active date and overlap the entry before its placeholders
    // are looked at.
    if (!activity->IfOnActiveDate() || !activity->IfOverlapsPeriodYDSession(AEntry)) continue;
    for (const TDayActivityDO* day : activity->_ListDayActivity) {
      // Days that ask for no extra teachers are skipped. If the number is set but the placeholders
      // have not been built yet, the inner loop simply finds nothing.
      if (day->fAddTeachers < 1) continue;
      // Placeholder codes start again at "Add Tchr 1" in each day activity, so the activity code
      // goes into the lookup to tell the replacements of different activities apart. The result is
      // compared by pointer, so ATeacher must be the same object that the replacement holds.
      for (const TTeacherTT* placeholder : day->_ListAdditionalTeachers)
        if (TTeacherReplacementDO::GetReplacementTeacher(
                TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
                    placeholder->GetCode(), activity->GetCode(), AEntry)) == ATeacher)
          return activity;
    }
  }
  return nullptr;
}

TStudentActivityDO* StudentActivityObjFromStudentAndPeriodYardDutySessionToday(const TStudentTD* AStudent,
                                                                               const TPeriodYardDutySessionTD* AEntry) {
  const TStudentActivityDOList* list = StudentActivityList();
  if (!list || !AStudent) return nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    TStudentActivityDO* activity = list->Item(i);
    // The overlap test comes first, so the student list is fetched only for activities that can
    // match. The list fetched is that of the active date.
    if (activity->IfOverlapsPeriodYDSession(AEntry) &&
        HasStudentCode(activity->ListStudentsFromDate(ActiveDate()), AStudent->GetCode()))
      return activity;
  }
  return nullptr;
}

TTeacherActivityDO* TeacherActivityObjFromCode(const QString& ACode) {
  // The casts give both braces entries one element type, which the loop needs. With the teacher
  // list first, a code used in both lists yields the teacher activity.
  for (const TBaseNameList* list : {static_cast<const TBaseNameList*>(TeacherActivityList()),
                                    static_cast<const TBaseNameList*>(StudentActivityList())})
    if (list)
      for (TBaseName* activity : *list)
        if (activity->GetCode() == ACode) return static_cast<TTeacherActivityDO*>(activity);
  return nullptr;
}

// Positions count from 1 and the list from 0, so order number 1 reads Items(0). Which list is
// meant depends on the project's current task, so the same number can give another activity after
// the task changes.
TCalendarActivityDO* CalendarActivityObjFromOrderNo(int AOrderNo) {
  if (AOrderNo < 1 || !Project) return nullptr;
  const TBaseNameList* list = nullptr;
  switch (Project->GetTaskDO()) {
    case DPTeacherActivities: list = TeacherActivityList(); break;
    case DPEmergencyTeacherActivities: list = EmergencyTeacherActivityList(); break;
    case DPStudentActivities:
    case DPStudentActivityOrganise: list = StudentActivityList(); break;
    case DPRoomActivities: list = RoomActivityList(); break;
    default: return nullptr;
  }
  return list ? static_cast<TCalendarActivityDO*>(list->Items(AOrderNo - 1)) : nullptr;
}

bool IfTeacherAtCalendarActivityPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                           const TPeriodYardDutySessionTD* AEntry) {
  return StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(ATeacher, AEntry, false) ||
         TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(ATeacher, AEntry);
}

// A teacher activity counts as absence by itself, whatever reason it has. For a teacher on a trip
// without a reason the first lookup finds nothing, the second finds the trip, its reason is null
// and the answer is false.
bool IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                                 const TPeriodYardDutySessionTD* AEntry) {
  if (TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(ATeacher, AEntry)) return true;
  return TTeacherActivityDO::GetAbsenceReason(
             StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(ATeacher, AEntry, false)) != nullptr;
}

TAbsenceReasonDO* TeacherAbsenceReasonObjFromPeriodAndActivitiesActiveDate(const TTeacherTT* ATeacher,
                                                                           const TPeriodYardDutySessionTD* AEntry) {
  // Replacements are ignored, so a teacher who only stands in for a placeholder does not take on
  // the activity's absence reason.
  return TTeacherActivityDO::GetAbsenceReason(ActivityFromPeriodAndActiveDate(ATeacher, AEntry, true));
}

bool IfTeachersAbsentThisDay() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  const TTeacherTDList* teachers = TeacherList();
  if (!day || !teachers) return false;
  // Tries each session of the day with each teacher and stops at the first reason found. Records
  // that AsTeacherDO turns into null are skipped.
  for (TPeriodYardDutySessionTD* session : *day)
    for (TTeacherTD* t : teachers->Records())
      if (TTeacherDO* teacher = AsTeacherDO(t))
        if (TAbsenceStatus::GetAbsenceReason(teacher->AbsenceStatus(session).get())) return true;
  // Reached only after the whole grid of sessions and teachers gave no reason.
  return false;
}

bool IfTeacherOrStudentActivityThisDay() {
  if (TTeacherActivityDOList* teachers = TeacherActivityList())
    for (int i = 0; i < teachers->Count(); ++i)
      if (teachers->Item(i)->AbsentTeachersOnActiveDate()) return true;
  if (TStudentActivityDOList* students = StudentActivityList())
    for (int i = 0; i < students->Count(); ++i)
      if (students->Item(i)->AbsentTeachersOnActiveDate()) return true;
  return false;
}

// Student activities are asked first, but as only yes or no comes back the order affects just the
// work done.
bool IsReplaceableActivityFromCode(const QString& AActivityCode, const TPeriodYardDutySessionTD* AEntry) {
  const auto runs = [&](const TBaseNameList* AList) {
    if (AList)
      for (TBaseName* item : *AList) {
        auto* activity = static_cast<TCalendarActivityDO*>(item);
        const TDayActivityDO* day = activity->DayActivityObjFromDate(ActiveDate());
        // The entry is compared by pointer here, whereas HasPeriodYarddutySession uses EqualTo. An
        // equal copy of the entry would not be found.
        if (day && activity->GetCode() == AActivityCode && day->_ListPeriodYardDutySessions.contains(AEntry))
          return true;
      }
    return false;
  };
  return runs(StudentActivityList()) || runs(TeacherActivityList());
}

// Looks at the days of all dates, not only the active one. The day activities stay with their
// parents, so the result should not be kept across CopyFromCA, which clears them.
QList<TDayActivityDO*> DayActivityListFromTeacher(const TTeacherTT* ATeacher) {
  QList<TDayActivityDO*> result;
  if (!ATeacher) return result;
  for (const TBaseNameList* list : {static_cast<const TBaseNameList*>(TeacherActivityList()),
                                    static_cast<const TBaseNameList*>(StudentActivityList())})
    if (list)
      for (TBaseName* item : *list)
        for (TDayActivityDO* day : static_cast<TCalendarActivityDO*>(item)->_ListDayActivity)
          for (const TTeacherDO* teacher : day->_ListTeachers)
            if (teacher && teacher->GetCode() == ATeacher->GetCode()) {
              AddDistinct(result, day);
              // One match settles the day, so the rest of its teachers need no look.
              break;
            }
  return result;
}

QList<TDayActivityDO*> DayActivityListFromStudent(const TStudentTD* AStudent) {
  QList<TDayActivityDO*> result;
  const TStudentActivityDOList* list = StudentActivityList();
  if (!list || !AStudent) return result;
  for (int i = 0; i < list->Count(); ++i)
    for (TDayActivityDO* day : list->Item(i)->_ListDayActivity) {
      // A student in the day's own list settles the day. The linked teacher and room pairs are
      // searched only for students who are not in that list.
      if (HasStudentCode(day->_ListStudents, AStudent->GetCode())) {
        AddDistinct(result, day);
        continue;
      }
      for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
        if (HasStudentCode(link->_ListStudents, AStudent->GetCode())) result.append(day);
    }
  return result;
}

QString DayActivityIDFromClassToday(const TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  if (!group) return QString();
  const QString row = AClass->GroupRowID();
  const QString ownRollClass = TBaseName::CodeOf(group->GetRollClass());
  for (const TDayActivityDO* day : DayActivityListForToday()->Items()) {
    // Today's list also holds days of teacher activities; the cast gives null for those and they
    // are skipped.
    const auto* activity = dynamic_cast<const TStudentActivityDO*>(day->ParentActivity());
    if (!activity || !activity->fCancelReason || !day->HasPeriodYarddutySession(AEntry)) continue;
    for (const TRollClassTD* rollClass : activity->_ListRollClasses) {
      bool match;
      // The flags are tried in this order, so fCancelComposites decides when both are set. The
      // first two cases ask whether the class's group row is among the rows of the roll class;
      // without either flag only the class's own roll class counts.
      if (activity->fCancelComposites)
        match = ListClassGroupRowIDsFromRollClassIncComposites(rollClass).contains(row);
      else if (activity->fCancelMRCG)
        match = ListClassGroupRowIDsFromRollClassExcMRCG(rollClass).contains(row);
      else
        match = TBaseName::CodeOf(rollClass) == ownRollClass;
      if (match) return day->GetGuid();
    }
  }
  return QString();
}

// The results are dropped on purpose: both calls are made so that the day's lists exist before
// they are needed.
void PrimeActivityAndTeacherChangeStatus() {
  DayActivityListForToday();
  TeacherChangeStatusForToday();
}

// Has to follow a change of the active date, as the cached day activities belong to the date they
// were collected for.
void ClearActivityAndTeacherChangeStatus() {
  ClearDayActivityListForToday();
  ClearTeacherChangeStatusForToday();
}
