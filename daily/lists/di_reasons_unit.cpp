/*
 * Edits and deletes the reasons of three screens with one set of functions; the project's current
 * task decides which list is meant. The installer binds the functions to routine names, through
 * which the screens reach them. A grid row maps to a reason by its order number. Each deletion
 * asks first, then undoes or removes the records whose reason has the same code, and frees the
 * reason last, because those records point to it and its code is compared until then.
 */
#include "daily/lists/di_reasons_unit.h"


#include "core/messages.h"
#include "core/project.h"
#include "daily/file/teacher_statistics_load.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "files/xml/daily/daily_mapper.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/button_sets.h"
#include "timetable/lists/cell_look_common_td.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }

// Null without a project or with another task, so callers have to check it.
TBaseNameList* ReasonList() {
  switch (Task()) {
    case DITeacherAbsenceReasons: return AbsenceReasonList();
    case DILessonCancellationReasons: return CancelReasonList();
    case DIRoomAvailabilityReasons: return RoomAvailabilityReasonList();
    default: return nullptr;
  }
}

// Compares codes, not pointers. A null on either side is no match, so records without a reason are
// left alone.
bool SameCode(const TBaseName* AReason, const TBaseName* ADeleted) {
  return AReason && ADeleted && AReason->GetCode() == ADeleted->GetCode();
}

// The reason of the grid's current row.
TBaseName* CurrentReason(TBaseNameList* AList) {
  TAdvStringGrid* asg = GetAsg();
  return asg && AList ? AList->ObjectFromOrderNo(asg->Row()) : nullptr;
}

// The last step of a deletion: records that point to the reason have to be dealt with before, as
// it is freed here. Renumbering comes before the redraw since rows are looked up by order number;
// with the first of two reasons gone, the other moves from 2 to 1 and is found at row 1.
void DeleteReason(TBaseNameList* AList, TBaseName* AReason) {
  AList->Remove(AReason);
  delete AReason;
  AList->OrderNoUpdate();
  AList->SetChanged(true);
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  DIReasonsUnit::ButtonsEnabled();
}

// A student activity with everything it caused: room statuses, replacements, statistics.
void RemoveStudentActivity(TStudentActivityDO* AActivity) {
  // Rooms, replacements and statistics are undone while the activity still exists, since they are
  // found through it or its code.
  AActivity->RemoveRoomsStatus();
  if (TTeacherReplacementDOList* replacements = TeacherReplacementList())
    replacements->RemoveActivityByCode(AActivity->GetCode());
  if (TTeacherStatistics* statistics = TeacherStatistics()) {
    statistics->AddOrRemoveActivityCancellation(AActivity, false);
    statistics->AddOrRemoveActivityAbsence(AActivity, false);
  }
  // Unchecked because the one caller has already found the list non-null.
  StudentActivityList()->Remove(AActivity);
  delete AActivity;
}

// Last to first: the student activities whose reason of that kind is the deleted one.
template <class TReasonOf>
void RemoveStudentActivitiesUsing(const TBaseName* AReason, TReasonOf AReasonOf) {
  TStudentActivityDOList* activities = StudentActivityList();
  if (!activities) return;
  // Removing entry i moves only those after it, already visited. Counting up, matches at 1 and 2
  // would lose one: the second slides to 1 while i goes on to 2.
  for (int i = activities->Count() - 1; i >= 0; --i)
    if (TStudentActivityDO* activity = activities->Item(i); activity && SameCode(AReasonOf(activity), AReason))
      RemoveStudentActivity(activity);
}

}  // namespace

namespace DIReasonsUnit {

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TBaseNameList* list = ReasonList();
  const int count = list ? list->Count() : 0;
  sbButtonEnabled(QStringLiteral("Delete"), count > 0);
  // Sort needs two reasons on the absence and cancellation screens, but one is enough for room
  // availability: with a count of 1 only the latter enables it. A missing list counts as 0 and
  // disables both buttons.
  sbButtonEnabled(QStringLiteral("Sort"), count > (Task() == DIRoomAvailabilityReasons ? 0 : 1));
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TBaseNameList* list = ReasonList();
  TBaseName* reason = list ? list->ObjectFromOrderNo(ARow) : nullptr;
  if (!reason) return;
  switch (ACol) {
    case 1:
      reason->SetCode(AValue);
      // A code edit may end a duplicate, so the legend is checked here and not for the other
      // columns.
      RemoveDuplicateCodesLegend(list);
      break;
    case 2: reason->SetName(AValue); break;
    case 3:
      // The cast holds only for this task, whose list contains absence reasons. Exactly "Yes" sets
      // the flag; another text clears it.
      if (Task() == DITeacherAbsenceReasons) static_cast<TAbsenceReasonDO*>(reason)->fCounted = AValue == QLatin1String("Yes");
      break;
    default: return;
  }
  list->SetChanged(true);
  if (TAdvStringGrid* asg = GetAsg()) asg->AutoSizeCol(ACol);
}

void DeleteAbsenceReason() {
  TAbsenceReasonDOList* list = AbsenceReasonList();
  TBaseName* reason = CurrentReason(list);
  if (!reason || !ShowQuestion(kDODeleteAbsenceReason)) return;
  auto* absence = static_cast<TAbsenceReasonDO*>(reason);
  if (TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList())
    for (int s = 0; s < sessions->Count(); ++s) {
      TPeriodYardDutySessionTD* session = sessions->Items(s);
      if (TTeacherTDList* teachers = TeacherList())
        for (int t = 0; t < teachers->Count(); ++t) {
          TTeacherDO* teacher = AsTeacherDO(teachers->Item(t));
          if (!teacher) continue;
          // The status object belongs to this loop pass and is freed at its end; the absence
          // itself is removed through the teacher.
          const std::unique_ptr<TAbsenceStatus> status = teacher->AbsenceStatus(session);
          if (SameCode(TAbsenceStatus::GetAbsenceReason(status.get()), reason))
            teacher->DeleteAbsenceStatus(absence, session);
        }
    }
  // The question promises every record: the absences stored for other dates go too, or they would name a
  // reason the file no longer has.
  RemoveStoredAbsencesOfReason(DODataModelMapper(), reason);
  RemoveStudentActivitiesUsing(reason, [](const TStudentActivityDO* a) { return a->fAbsenceReason; });
  if (TTeacherActivityDOList* activities = TeacherActivityList())
    for (int i = activities->Count() - 1; i >= 0; --i) {
      TTeacherActivityDO* activity = activities->Item(i);
      if (!activity || !SameCode(activity->fAbsenceReason, reason)) continue;
      if (TTeacherStatistics* statistics = TeacherStatistics()) statistics->AddOrRemoveActivityAbsence(activity, false);
      if (TTeacherReplacementDOList* replacements = TeacherReplacementList())
        replacements->RemoveActivityByCode(activity->GetCode());
      activities->Remove(activity);
      delete activity;
    }
  DeleteReason(list, reason);
}

void DeleteAvailabilityReason() {
  TRoomAvailabilityReasonDOList* list = RoomAvailabilityReasonList();
  TBaseName* reason = CurrentReason(list);
  if (!reason || !ShowQuestion(kDODeleteAvailabilityReason)) return;
  TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  // The statuses stay in their lists and only lose the reason, so the walk over Values is not
  // disturbed and no pointer to the freed reason remains in them.
  if (TRoomStatusList* rooms = RoomStatusList(); rooms && sessions)
    for (int s = 0; s < sessions->Count(); ++s)
      if (TRoomStatusRoomList* session = rooms->SessionList(sessions->Items(s)))
        for (TRoomStatusDO* status : session->Values())
          if (status && SameCode(status->GetAvailabilityReason(), reason)) status->fAvailabilityReason = nullptr;
  RemoveStudentActivitiesUsing(reason, [](const TStudentActivityDO* a) { return a->fRoomAvailabilityReason; });
  if (TRoomActivityDOList* activities = RoomActivityList())
    for (int i = activities->Count() - 1; i >= 0; --i) {
      TRoomActivityDO* activity = activities->Item(i);
      if (!activity || !SameCode(activity->fAvailabilityReason, reason)) continue;
      activity->RemoveRoomsStatus();
      activities->Remove(activity);
      delete activity;
    }
  DeleteReason(list, reason);
}

void DeleteCancelReason() {
  TCancelReasonDOList* list = CancelReasonList();
  TBaseName* reason = CurrentReason(list);
  if (!reason || !ShowQuestion(kDODeleteCancelReason)) return;
  if (TYardDutyCancellationDOList* duties = YardDutyCancellationList())
    for (int i = duties->Count() - 1; i >= 0; --i)
      if (SameCode(duties->Items(i)->fCancelReason, reason)) duties->Delete(i);
  if (TClassCancellationDOList* lessons = ClassCancellationList())
    for (int i = lessons->Count() - 1; i >= 0; --i) {
      TClassCancellationDO* cancellation = lessons->Items(i);
      if (!SameCode(cancellation->fCancelReason, reason)) continue;
      // Rooms and statistics are addressed by session, so the period is translated first. Without
      // a session their undoing is skipped, yet the cancellation still goes.
      TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(cancellation->fPeriod);
      if (session) {
        if (TRoomStatusList* rooms = RoomStatusList()) rooms->RemoveCancellation(cancellation->fClass, session);
        // The teacher is looked up from the class and period held by the cancellation, so this
        // precedes lessons->Delete(i).
        const TTeacherTD* teacher = CancelledLessonTeacher(cancellation->fClass, cancellation->fPeriod);
        if (TTeacherStatistics* statistics = TeacherStatistics(); statistics && teacher)
          statistics->RemoveLessonCancellation(teacher->GetCode(), session);
      }
      lessons->Delete(i);
    }
  RemoveStudentActivitiesUsing(reason, [](const TStudentActivityDO* a) { return a->fCancelReason; });
  DeleteReason(list, reason);
}

}  // namespace DIReasonsUnit

// Only takes the legend away, never shows it. A null list or remaining duplicates leave it as it
// is.
void RemoveDuplicateCodesLegend(const TBaseNameList* AList) {
  if (AList && !AList->IfDuplicateCodes()) LookTD::LegendRemove(1);
}

void InstallReasonsUnit() {
  using namespace DIReasonsUnit;
  // The three names lead to the same functions; the list is chosen at each call by the task, not
  // fixed at binding.
  for (const char* unit : {"DIAbsenceReasonsUnit", "DICancellationReasonsUnit", "DIRoomAvailabilityReasonsUnit"}) {
    const QString name = QString::fromLatin1(unit);
    BindTaskRoutine<void()>(name + ".FormatDisplay", [] { FormatDisplay(); });
    BindTaskRoutine<void()>(name + ".ButtonsEnabled", [] { ButtonsEnabled(); });
    BindTaskRoutine<bool(int, int, const QString&)>(name + ".EditApply",
                                                    [](int ACol, int ARow, const QString& AValue) {
                                                      EditApply(ACol, ARow, AValue);
                                                      // Also returned when EditApply ignored the row or
                                                      // column.
                                                      return true;
                                                    });
  }
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteAbsenceReason"), [](int) { DeleteAbsenceReason(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteCancelReason"), [](int) { DeleteCancelReason(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteAvailabilityReason"), [](int) { DeleteAvailabilityReason(); });
}
