/*
 * Accepts two periods only when both exist, share a day and have consecutive order numbers.
 */
#include "timetable/model/period_runs_td.h"

#include "timetable/model/period_td.h"

bool PeriodsFollowInDay(const TPeriodTD* AEarlier, const TPeriodTD* ALater) {
  return AEarlier && ALater && AEarlier->GetDay() == ALater->GetDay() &&
         ALater->GetOrderNo() == AEarlier->GetOrderNo() + 1;
}
