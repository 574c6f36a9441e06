#pragma once
// Runs of periods: periods follow one another only within a day, so no run crosses the end of a day
// although the last period of a day and the first of the next have consecutive order numbers.
class TPeriodTD;

bool PeriodsFollowInDay(const TPeriodTD* AEarlier, const TPeriodTD* ALater);
