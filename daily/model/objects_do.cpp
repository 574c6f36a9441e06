/*
 * Creates and frees the global objects of the daily model for one module, and connects the shell's
 * facts to them. Creating replaces whatever the globals held, so opening a second file starts with
 * fresh lists. Freeing first clears the caches that refer to records, then deletes the lists and
 * nulls their globals, which the count functions read as zero. A module other than DOM or QV gets
 * no objects here.
 */
#include "daily/model/objects_do.h"

#include "core/model_facts.h"
#include "core/number_date_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/class_composite_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "timetable/model/day_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Deletes the old object before building the new one, and the global holds the old address until
// the assignment. A constructor of T must therefore not read its own global.
template <class T>
void Renew(T*& AGlobal) {
  delete AGlobal;
  AGlobal = new T;
}

// Nulling the pointer makes a second call harmless, since deleting null does nothing, and lets
// null tests elsewhere see that the object is gone.
template <class T>
void Free(T*& AGlobal) {
  delete AGlobal;
  AGlobal = nullptr;
}

// A list that does not exist counts as 0, so the facts can be read while no daily file is open.
template <class T>
int CountOf(const T* AList) {
  return AList ? AList->Count() : 0;
}

}  // namespace

void CreateDailyObjects(TModule AModule) {
  if (AModule == DOM) {
    Renew(CalDO);
    Renew(MiscDO);
    // The facts look up the globals when they are called, so it does not matter that most of the
    // lists are created after this line.
    FillDailyModelFacts(ModelFacts);
    Renew(PreviousTeacherDOList);
    Renew(AbsenceReasonDOList);
    Renew(CancelReasonDOList);
    Renew(RoomAvailabilityReasonDOList);
    Renew(ReminderNoteDOList);
    Renew(BulletinDOList);
    Renew(UnsupervisedClassDOList);
    Renew(FileUsedDOList);
    Renew(EmergencyTeacherDOList);
    Renew(EmergencyTeacherHideList);
    Renew(TeacherActivityDOList);
    Renew(StudentActivityDOList);
    Renew(RoomActivityDOList);
    Renew(EmergencyTeacherActivityDOList);
    Renew(TeacherReplacementDOList);
    Renew(ClassCancellationDOList);
    Renew(YardDutyCancellationDOList);
    // Statistics are only dropped here, so none from an earlier file remain beside the new lists.
    FreeTeacherStatistics();
  } else if (AModule == QV) {
    Renew(MiscDOQV);
    Renew(PreviousTeacherQVList);
    Renew(AbsenceReasonQVList);
    Renew(CancelReasonQVList);
    Renew(RoomAvailabilityReasonQVList);
    Renew(BulletinQVList);
    Renew(UnsupervisedClassQVList);
    Renew(EmergencyTeacherQVList);
    // This list has no separate QV copy: both modules renew and free the same global.
    Renew(EmergencyTeacherHideList);
    Renew(TeacherActivityQVList);
    Renew(StudentActivityQVList);
    Renew(RoomActivityQVList);
    Renew(EmergencyTeacherActivityQVList);
    Renew(TeacherReplacementQVList);
    Renew(ClassCancellationQVList);
    Renew(YardDutyCancellationQVList);
  }
}

// The caches are cleared and the room edit lists freed before the module is tested, so the first
// two calls run for every module. The lists then go in roughly the reverse of their creation
// order, with the calendar last for DOM.
void FreeDailyObjects(TModule AModule) {
  ClearActivityAndTeacherChangeStatus();  // nothing cached may outlive the records it names
  FreeRoomEditLists(AModule);
  if (AModule == DOM) {
    ClearRoomStatusList();
    FreeTeacherStatistics();
    FreeClassCompositeListDO();
    Free(YardDutyCancellationDOList);
    Free(ClassCancellationDOList);
    Free(TeacherReplacementDOList);
    Free(EmergencyTeacherActivityDOList);
    Free(RoomActivityDOList);
    Free(StudentActivityDOList);
    Free(TeacherActivityDOList);
    Free(EmergencyTeacherHideList);
    Free(EmergencyTeacherDOList);
    // CreateDailyObjects does not make this list. CreatePeriodYardDutySessionDODAYList builds it,
    // so it may still be null here, which Free accepts.
    Free(PeriodYardDutySessionDODAYList);
    Free(FileUsedDOList);
    Free(UnsupervisedClassDOList);
    Free(BulletinDOList);
    Free(ReminderNoteDOList);
    Free(RoomAvailabilityReasonDOList);
    Free(CancelReasonDOList);
    Free(AbsenceReasonDOList);
    Free(PreviousTeacherDOList);
    Free(MiscDO);
    Free(CalDO);
  } else if (AModule == QV) {
    Free(YardDutyCancellationQVList);
    Free(ClassCancellationQVList);
    Free(TeacherReplacementQVList);
    Free(EmergencyTeacherActivityQVList);
    Free(RoomActivityQVList);
    Free(StudentActivityQVList);
    Free(TeacherActivityQVList);
    Free(EmergencyTeacherHideList);
    Free(EmergencyTeacherQVList);
    Free(PeriodYardDutySessionQVDAYList);
    Free(UnsupervisedClassQVList);
    Free(BulletinQVList);
    Free(RoomAvailabilityReasonQVList);
    Free(CancelReasonQVList);
    Free(AbsenceReasonQVList);
    Free(PreviousTeacherQVList);
    Free(MiscDOQV);
  }
}

// The functions capture nothing and read the globals on each call. They therefore need no
// refilling when a list is replaced, and a count falls to 0 once its list has been freed and
// nulled.
void FillDailyModelFacts(TModelFacts& AFacts) {
  // Without a calendar the result is a null QDate, which is not a valid date.
  AFacts.fActiveDateDO = [] { return CalDO ? DateFromDateValue(CalDO->ActiveDate()) : QDate(); };
  // A calendar may exist without an active day, so both are tested; either one missing gives an
  // empty name.
  AFacts.fActiveDayNameDO = [] { return CalDO && CalDO->ActiveDay() ? CalDO->ActiveDay()->GetName() : QString(); };
  AFacts.fFormattedDateDO = [](const QDate& ADate) { return FormattedDateFromDate(DateValueFromDate(ADate)); };
  AFacts.fPreviousTeachersDO = [] { return CountOf(PreviousTeacherDOList); };
  AFacts.fAbsenceReasonsDO = [] { return CountOf(AbsenceReasonDOList); };
  AFacts.fCancelReasonsDO = [] { return CountOf(CancelReasonDOList); };
  AFacts.fRoomAvailabilityReasonsDO = [] { return CountOf(RoomAvailabilityReasonDOList); };
  AFacts.fEmergencyTeachersDO = [] { return CountOf(EmergencyTeacherDOList); };
  // YardDutyDOList is neither created nor freed in this file; the count simply follows whatever
  // the global holds.
  AFacts.fYardDutiesDO = [] { return CountOf(YardDutyDOList); };
  AFacts.fStudentActivitiesDO = [] { return CountOf(StudentActivityDOList); };
  AFacts.fTeacherActivitiesDO = [] { return CountOf(TeacherActivityDOList); };
  AFacts.fEmergencyTeacherActivitiesDO = [] { return CountOf(EmergencyTeacherActivityDOList); };
  AFacts.fRoomActivitiesDO = [] { return CountOf(RoomActivityDOList); };
  AFacts.fClassCancellationsDO = [] { return CountOf(ClassCancellationDOList); };
  AFacts.fTeachersAbsentThisDay = [] { return IfTeachersAbsentThisDay(); };
  AFacts.fTeacherOrStudentActivityThisDay = [] { return IfTeacherOrStudentActivityThisDay(); };
  // CalDO is tested first, so the room status list is not asked for while there is no calendar.
  AFacts.fRoomReplacementsToday = [] { return CalDO && !RoomStatusList()->GetReplacments().isEmpty(); };
  AFacts.fLessonsCancelledToday = [] { return StudentActivityList() && StudentActivityList()->LessonsCancelledToday(); };
  AFacts.fStudentActivityOnActiveDate = [] { return StudentActivityList() && StudentActivityList()->IfOnActiveDate(); };
  AFacts.fEmergencyReplacementsTaken = [] {
    return EmergencyTeacherList() && EmergencyTeacherList()->IfReplacementsTaken();
  };
}
