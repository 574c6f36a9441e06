#include "daily/model/activity_queries_do.h"

#include "daily/model/activity_kinds_do.h"

TEmergencyTeacherActivityDO* EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(
    const TEmergencyTeacherDO* ATeacher, const TPeriodYardDutySessionTD* APrdYD) {
  const TEmergencyTeacherActivityDOList* list = EmergencyTeacherActivityList();
  if (!list || !ATeacher) return nullptr;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Item(i)->IfEmergencyTeacherAtActivityAtPeriodYardDutySession(ATeacher, APrdYD)) return list->Item(i);
  return nullptr;
}
