// An activity's effect on the active date: the rooms it holds, the lessons it cancels, the absences
// and cancellations it supersedes and the teachers' change statuses it makes stale.
#include <algorithm>

#include "core/messages.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Without a calendar no date is active, so the methods guarded by this do nothing.
bool OnActiveDate(int ADate) { return CalDO && ADate == CalDO->GetActiveDate(); }

// Rooms are matched by code, so two different objects with the same code count as the same room.
// The overload below does the same for the owned list that holds the additional rooms.
bool HasRoomCode(const QList<TRoomTD*>& ARooms, const QString& ACode) {
  return std::any_of(ARooms.begin(), ARooms.end(), [&](const TRoomTD* r) { return r->GetCode() == ACode; });
}

bool HasRoomCode(const TOwnedList<TRoomTD>& ARooms, const QString& ACode) {
  for (const TRoomTD* r : ARooms)
    if (r->GetCode() == ACode) return true;
  return false;
}

bool HasStatusWithCode(const TDayActivityStatus* AStatus, const QString& ACode) {
  return std::any_of(AStatus->fRoomStatusList.begin(), AStatus->fRoomStatusList.end(),
                     [&](const TRoomStatusDO* rs) { return TBaseName::CodeOf(rs->Room()) == ACode; });
}

// Any link of the chain from the room's status to its activity day may be absent, and then the
// room belongs to nobody here. Days are compared by GUID, so another object for the same day still
// matches.
bool BelongsTo(const TRoomStatusDO* AStatus, const TDayActivityDO* ADay) {
  return AStatus && AStatus->fDayActivityStatus && AStatus->fDayActivityStatus->fDayActivity &&
         AStatus->fDayActivityStatus->fDayActivity->GetGuid() == ADay->GetGuid();
}

QString ClassNameCode(const TClassTD* AClass) { return AClass ? TBaseName::CodeOf(AClass->GetClassName()) : QString(); }

// An activity may hold a teacher object other than the one in the current teacher list, so the
// GUID is used to find the latter. The result is null when there is no list, no match, or a match
// that is not a TTeacherDO.
TTeacherDO* SameTeacherInList(const TTeacherDO* ATeacher) {
  TTeacherTDList* teachers = TeacherList();
  return teachers && ATeacher ? dynamic_cast<TTeacherDO*>(teachers->ObjectFromGuid(ATeacher->GetGuid())) : nullptr;
}

}  // namespace

// ---- one day -----------------------------------------------------------------------------------------------

void TDayActivityDO::CreateRoomsStatus(bool IncludeAdditionalRooms) {
  // Room statuses describe the active date alone, so a day on another date must not add to them.
  if (!OnActiveDate(fDate)) return;
  TRoomStatusList* statuses = RoomStatusList();
  // Null for a teacher activity, which cancels no lessons; the cancellation step below is then
  // skipped.
  auto* students = dynamic_cast<TStudentActivityDO*>(fParentActivity);
  for (TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions) {
    // The last argument of AddRoomActivity separates additional rooms (true) from the activity's
    // listed rooms (false). The listed rooms are added in both cases: 3 sessions with 2 rooms make
    // 6 calls.
    if (IncludeAdditionalRooms)
      for (TRoomTD* extra : _ListAdditionalRooms) statuses->AddRoomActivity(session, extra, this, true);
    else
      statuses->UpdateDayActivity(this);
    for (TRoomTD* room : _ListRooms) statuses->AddRoomActivity(session, room, this, false);
    // Lessons are found through the period, so an entry without one has none to cancel.
    if (students && session->fPeriod)
      for (TClassTD* c : CancelledClassListFromStudentActivityAndPeriod(session->fPeriod, students))
        statuses->AddActivityCancellation(c, session, students);
  }
}

// Brings existing statuses into line with the day's present lists instead of building them anew.
// For each session it removes what is no longer listed and adds what is missing, leaving the rest
// untouched.
void TDayActivityDO::UpdateRoomStatus() {
  if (!OnActiveDate(fDate)) return;
  TRoomStatusList* statuses = RoomStatusList();
  auto* students = dynamic_cast<TStudentActivityDO*>(fParentActivity);
  for (TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions) {
    TDayActivityStatus* status = statuses->DayActivityStatus(GetGuid(), session);
    // A session added to the activity since the last update has no status yet and gets one here.
    // If that yields none, the session is passed over.
    if (!status) status = statuses->AddDayActivityStatus(this, session);
    if (!status) continue;
    // A room is a stranger only if it is in neither list. Testing one list alone would make each
    // block below throw out the rooms of the other.
    auto stranger = [&](const TRoomStatusDO* rs) {
      const QString code = TBaseName::CodeOf(rs->Room());
      return !HasRoomCode(_ListRooms, code) && !HasRoomCode(_ListAdditionalRooms, code);
    };
    if (!_ListAdditionalRooms.IsEmpty()) {
      // The rooms to go are collected first, so that the removal does not alter the status list
      // while it is being walked.
      QList<TRoomTD*> gone;
      for (const TRoomStatusDO* rs : status->fRoomStatusList)
        if (stranger(rs)) gone.append(rs->Room());
      for (TRoomTD* room : gone) statuses->ClearRoomStatus(room);
      // Two checks guard against a second entry: the session's status must not hold the code yet,
      // and the room's own status must not already belong to this day.
      for (TRoomTD* extra : _ListAdditionalRooms)
        if (!HasStatusWithCode(status, extra->GetCode()) && !BelongsTo(RoomStatusOf(extra, session), this))
          statuses->AddRoomActivity(session, extra, this, true);
    }
    if (!_ListRooms.isEmpty()) {
      QList<TRoomTD*> gone;
      for (const TRoomStatusDO* rs : status->fRoomStatusList)
        if (stranger(rs)) gone.append(rs->Room());
      // Removal here is for this session only, whereas ClearRoomStatus above is given the room
      // without a session.
      for (TRoomTD* room : gone) statuses->RemoveRoomActivity(session, room);
      for (TRoomTD* room : _ListRooms)
        if (!HasStatusWithCode(status, room->GetCode()) && !BelongsTo(RoomStatusOf(room, session), this))
          statuses->AddRoomActivity(session, room, this, false);
    }
    if (students && session->fPeriod) {
      const QList<TClassTD*> cancelled = CancelledClassListFromStudentActivityAndPeriod(session->fPeriod, students);
      // Classes are compared by the code of their class name, as in the two steps that follow.
      // Suppose the status holds MA and DR and the activity now cancels MA and AR: DR is removed,
      // AR is added and MA stays as it is.
      auto listed = [&](const TClassTD* c) {
        return std::any_of(cancelled.begin(), cancelled.end(),
                           [&](const TClassTD* o) { return ClassNameCode(o) == ClassNameCode(c); });
      };
      QList<TClassStatusDO*> gone;
      for (TClassStatusDO* cs : status->fClassCancellationStatusList)
        if (!listed(cs->fClass)) gone.append(cs);
      for (TClassStatusDO* cs : gone) statuses->RemoveDayActivityClass(cs);
      for (TClassTD* c : cancelled)
        if (std::none_of(status->fClassCancellationStatusList.begin(), status->fClassCancellationStatusList.end(),
                         [&](const TClassStatusDO* cs) { return ClassNameCode(cs->fClass) == ClassNameCode(c); }))
          statuses->AddActivityCancellation(c, session, students);
    }
  }
}

// Has no date check, unlike creating and updating, so it also runs for a day that is not the
// active one. Additional rooms are cleared once each, listed rooms once per session, and the day's
// own statuses go last, after the rooms have been released.
void TDayActivityDO::RemoveRoomsStatus() {
  TRoomStatusList* statuses = RoomStatusList();
  for (TRoomTD* extra : _ListAdditionalRooms) statuses->ClearRoomStatus(extra);
  for (TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions)
    for (TRoomTD* room : _ListRooms) statuses->RemoveRoomActivity(session, room);
  statuses->RemoveDayActivityStatuses(this);
}

// Works in two parts: absences of the activity's teachers at its sessions go first, then single
// cancellations of lessons that the activity itself cancels. The second part is only for a student
// activity that cancels lessons and has a reason for it.
void TDayActivityDO::CleanOutAbsencesAndCancellations() {
  for (TTeacherDO* teacher : _ListTeachers)
    if (TTeacherDO* current = SameTeacherInList(teacher))
      for (TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions) current->DeleteAbsenceStatus(nullptr, session);
  auto* students = dynamic_cast<TStudentActivityDO*>(fParentActivity);
  if (!students || !students->fCancelReason || !students->fCancelLessons) return;
  for (const TRollClassTD* rollClass : students->_ListRollClasses)
    for (TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions) {
      // A yard-duty entry can carry a period too, but no lesson takes place at it, so both fields
      // are checked.
      if (!session->fPeriod || session->fYardDutySession) continue;
      for (TClassTD* c : ClassListFromRollClassAndPeriod(rollClass, session->fPeriod)) {
        TClassCancellationDO* cancellation = ClassCancellationObjFromClassAndPeriod(c, session->fPeriod);
        // The query's answer is acted on only if the list really holds it, because the removal
        // below is from that list.
        if (cancellation && ClassCancellationDOList && ClassCancellationDOList->Contains(cancellation)) {
          // Read before the removal, since it is taken from the cancellation, which is not used
          // again once it has left the list. The statistics need this code to know whose count to
          // correct.
          const QString teacherCode = TBaseName::CodeOf(CancelledLessonTeacher(cancellation->fClass, session->fPeriod));
          ClassCancellationDOList->Remove(cancellation);
          RoomStatusList()->RemoveCancellation(c, session);
          TeacherStatistics()->RemoveLessonCancellation(teacherCode, session);
        }
        // Done for each lesson found, with or without a cancellation, because the activity changes
        // that teacher's day either way.
        if (auto* teacher = dynamic_cast<TTeacherDO*>(c->TeacherFromPeriod(session->fPeriod)))
          teacher->ClearAllChangeStatus(true);
      }
    }
}

// Covers two groups: the activity's own teachers and those whose lessons it cancels. For the first
// group both the listed object and the one in the teacher list are cleared, as they may be
// different objects for the same teacher.
void TDayActivityDO::ClearTeacherChangeStatus() {
  for (TTeacherDO* teacher : _ListTeachers) {
    teacher->ClearAllChangeStatus(true);
    if (TTeacherDO* current = SameTeacherInList(teacher)) current->ClearAllChangeStatus(true);
  }
  for (TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions)
    for (TTeacherDO* teacher : AllCancelledLessonTeachersForAPeriod(session)) teacher->ClearAllChangeStatus(true);
}

QList<TTeacherDO*> TDayActivityDO::AllCancelledLessonTeachersForAPeriod(
    const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  QList<TTeacherDO*> result;
  auto* students = dynamic_cast<TStudentActivityDO*>(fParentActivity);
  // A yard-duty entry yields no period here even if it carries one, so the result for it is empty.
  const TPeriodTD* period = APeriodYardDutySession && !APeriodYardDutySession->fYardDutySession
                                ? APeriodYardDutySession->fPeriod
                                : nullptr;
  if (!period || !students || !students->fCancelReason) return result;
  // Skips a missing class and a teacher that is not a TTeacherDO, and keeps each teacher once even
  // with several cancelled lessons in the period.
  auto take = [&](TClassTD* c) {
    auto* teacher = c ? dynamic_cast<TTeacherDO*>(c->TeacherFromPeriod(period)) : nullptr;
    if (teacher && !result.contains(teacher)) result.append(teacher);
  };
  for (const TRollClassTD* rollClass : students->_ListRollClasses) {
    // Either option needs a prepared list of class-group rows for the roll class, and
    // fCancelComposites decides when both are set. With neither, the class groups whose roll class
    // has the same GUID are taken directly.
    if (students->fCancelComposites || students->fCancelMRCG) {
      const QStringList ids = students->fCancelComposites ? ListClassGroupRowIDsFromRollClassIncComposites(rollClass)
                                                          : ListClassGroupRowIDsFromRollClassExcMRCG(rollClass);
      for (const QString& id : ids) take(ClassObjFromClassGroupRowID(id));
    } else if (TClassGroupTDList* classGroups = ClassGroupList()) {
      for (TClassGroupTD* classGroup : classGroups->Records())
        if (classGroup->GetRollClass() && classGroup->GetRollClass()->GetGuid() == rollClass->GetGuid())
          for (TClassTD* c : *classGroup->GetListClasses()) take(c);
    }
  }
  return result;
}

// ---- the activity ------------------------------------------------------------------------------------------

void TCalendarActivityDO::CreateRoomsStatus(bool IncludeAdditionalRooms) {
  // Only the day on the active date has statuses to create; days on other dates are passed over.
  for (TDayActivityDO* day : _ListDayActivity)
    if (OnActiveDate(day->fDate)) day->CreateRoomsStatus(IncludeAdditionalRooms);
}

void TCalendarActivityDO::UpdateRoomStatus() {
  for (TDayActivityDO* day : _ListDayActivity)
    if (OnActiveDate(day->fDate)) day->UpdateRoomStatus();
}

void TCalendarActivityDO::RemoveRoomsStatus() {
  // Goes through all days and not just today's, matching the day method, which has no date check
  // either.
  for (TDayActivityDO* day : _ListDayActivity) day->RemoveRoomsStatus();
}

void TCalendarActivityDO::CleanOutAbsencesAndCancellations() {
  // Teacher activities stop here, so for them the day method, including its removal of absences,
  // is not reached from this call.
  if (!dynamic_cast<TStudentActivityDO*>(this)) return;
  for (TDayActivityDO* day : _ListDayActivity) day->CleanOutAbsencesAndCancellations();
}

void TCalendarActivityDO::ClearTeachersChangeStatus() {
  // Today's activity list is brought up to date before the statuses are cleared. This happens even
  // when there is no calendar or the activity has no day on the active date, in which case nothing
  // else is done.
  DayActivityListForToday()->UpdateCAEntry(this);
  if (TDayActivityDO* day = CalDO ? DayActivityObjFromDate(CalDO->GetActiveDate()) : nullptr)
    day->ClearTeacherChangeStatus();
}

// True means the caller may go on. That is so when no lessons are cancelled, when no roll class is
// affected, or when the user agrees; an activity that is not a student activity gives false.
bool TCalendarActivityDO::ValidateClassCancellations() {
  auto* students = dynamic_cast<TStudentActivityDO*>(this);
  if (!students) return false;
  if (!students->fCancelLessons) return true;
  QStringList codes;
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated)
        for (TClassGroupTD* classGroup : group->GetListClassGroups()) {
          // With fCancelMRCG set these class groups keep their lessons, so their existing
          // cancellations are not in danger and need no mention.
          if (students->fCancelMRCG && classGroup->GetMRCG()) continue;
          const QString code = TBaseName::CodeOf(classGroup->GetRollClass());
          // Roll classes are matched by code; class groups of roll classes outside the activity
          // are ignored.
          if (std::none_of(students->_ListRollClasses.begin(), students->_ListRollClasses.end(),
                           [&](const TRollClassTD* r) { return r->GetCode() == code; }))
            continue;
          for (const TClassTD* c : *classGroup->GetListClasses())
            if (ClassCancellationObjFromClassAndPeriod(c, allocated->fPeriod)) {
              // A roll class can turn up again for another period or class group, but the question
              // should name it once. One cancelled class is enough to name it, so the break leaves
              // the class loop.
              if (!codes.contains(code)) codes << code;
              break;
            }
        }
  if (codes.isEmpty()) return true;
  QString joined = codes.first();
  // Commas separate the codes, with "and" before the last: 7A, 7B and 7C become "7A, 7B and 7C",
  // two become "7A and 7B", and a single code skips the loop.
  for (int i = 1; i < codes.size(); ++i) joined += (i == codes.size() - 1 ? " and " : ", ") + codes.at(i);
  return ShowQuestion("The cancellations in this activity will replace any existing cancellations for the following "
                      "roll classes: " +
                      joined + ". Do you wish to proceed?");
}
