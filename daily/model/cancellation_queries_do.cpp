#include "daily/model/cancellation_queries_do.h"

#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

QString RollClassCode(const TClassTD* AClass) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  return group ? TBaseName::CodeOf(group->GetRollClass()) : QString();
}

}  // namespace

TClassCancellationDO* ClassCancellationObjFromClassAndPeriod(const TClassTD* AClass, const TPeriodTD* APeriod) {
  const TClassCancellationDOList* list = ClassCancellationList();
  if (!AClass || !list) return nullptr;
  const QString rollClass = RollClassCode(AClass);
  const QString row = AClass->GroupRowID();
  const QString period = TBaseName::CodeOf(APeriod);
  for (TClassCancellationDO* cancellation : *list)
    if (cancellation->fClass && RollClassCode(cancellation->fClass) == rollClass &&
        cancellation->fClass->GroupRowID() == row && TBaseName::CodeOf(cancellation->fPeriod) == period)
      return cancellation;
  return nullptr;
}

bool StudentActivityClassCancellationFromClassAndPeriodSession(const TClassTD* AClass,
                                                               const TPeriodYardDutySessionTD* AEntry) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  if (!group) return false;
  const TStudentActivityDO* activity =
      StudentActivityObjFromRollClassAndPeriodYardDutySessionToday(group->GetRollClass(), AEntry);
  return activity && activity->fCancelLessons && (!activity->fCancelMRCG || !group->GetMRCG());
}

TYardDutyCancellationDO* YardDutyCancellationObjFromYardDuty(const TYardDutyTD* AYardDuty) {
  const TYardDutyCancellationDOList* list = YardDutyCancellationList();
  if (!AYardDuty || !list) return nullptr;
  for (TYardDutyCancellationDO* cancellation : *list)
    if (cancellation->fCancelReason && cancellation->fYardDuty == AYardDuty) return cancellation;
  return nullptr;
}

TYardDutyCancellationDO* YardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession) {
  const TYardDutyCancellationDOList* list = YardDutyCancellationList();
  if (!AYardDuty || !list) return nullptr;
  for (TYardDutyCancellationDO* cancellation : *list)
    if (cancellation->fCancelReason && cancellation->fYardDuty == AYardDuty &&
        AYardDuty->GetYardDutySession() == ASession)
      return cancellation;
  return nullptr;
}

bool IfYardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession) {
  return YardDutyCancelled(AYardDuty, ASession) != nullptr;
}
