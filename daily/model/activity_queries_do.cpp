#include "daily/model/activity_queries_do.h"

#include "core/teacher_tt.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/day_activities_today_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/roll_class_td.h"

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

TStudentActivityDO* StudentActivityObjFromRollClassAndPeriodYardDutySessionToday(const TRollClassTD* ARollClass,
                                                                                 const TPeriodYardDutySessionTD* AEntry) {
  const TStudentActivityDOList* list = StudentActivityList();
  if (!list || !ARollClass) return nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    TStudentActivityDO* activity = list->Item(i);
    if (!activity->IfOverlapsPeriodYDSession(AEntry)) continue;
    for (const TRollClassTD* rollClass : activity->_ListRollClasses)
      if (rollClass && rollClass->GetCode() == ARollClass->GetCode()) return activity;
  }
  return nullptr;
}

QString DayActivityIDFromClassToday(const TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  if (!group) return QString();
  const QString row = AClass->GroupRowID();
  const QString ownRollClass = TBaseName::CodeOf(group->GetRollClass());
  for (const TDayActivityDO* day : DayActivityListForToday()->Items()) {
    const auto* activity = dynamic_cast<const TStudentActivityDO*>(day->ParentActivity());
    if (!activity || !activity->fCancelReason || !day->HasPeriodYarddutySession(AEntry)) continue;
    for (const TRollClassTD* rollClass : activity->_ListRollClasses) {
      bool match;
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

void PrimeActivityAndTeacherChangeStatus() {
  DayActivityListForToday();
  TeacherChangeStatusForToday();
}

void ClearActivityAndTeacherChangeStatus() {
  ClearDayActivityListForToday();
  ClearTeacherChangeStatusForToday();
}
