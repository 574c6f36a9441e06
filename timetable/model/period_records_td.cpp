/*
 * Turns the not-at-school flag and the stored reason of an unavailable period into display texts,
 * and finds a period in a list of allocations by pointer.
 */
#include "timetable/model/period_records_td.h"

#include "core/str_helpers.h"
#include "timetable/model/period_td.h"

int PeriodStatusGeneration = 0;

QString TPeriodUnavailableTD::GetReason() {
  // Only an empty reason or the exact standard word of the other flag is replaced; typed text such
  // as "Excursion" stays.
  if (fNotAtSchool && (fReason.isEmpty() || fReason == QLatin1String("Unavailable")))
    fReason = QStringLiteral("Not at school");
  else if (!fNotAtSchool && (fReason.isEmpty() || fReason == QLatin1String("Not at school")))
    fReason = QStringLiteral("Unavailable");
  return fReason;
}

QString TPeriodUnavailableTD::TypeCode() const { return fNotAtSchool ? QStringLiteral("N") : QStringLiteral("U"); }

QString TPeriodUnavailableTD::AvailabilityStr() {
  const QString word = fNotAtSchool ? QStringLiteral("Not at school") : QStringLiteral("Unavailable");
  const QString reason = GetReason();
  // Case is ignored here, so a stored "not at school" with the flag set is not repeated in
  // brackets.
  return reason.isEmpty() || Str::SameTextLocale(reason, word) ? word : word + " (" + reason + ")";
}

QString TYardDutySessionUnavailableTD::Reason(bool AFullName) const {
  if (AFullName) return fNotAtSchool ? QStringLiteral("Not at school") : QStringLiteral("Unavailable");
  return fNotAtSchool ? QStringLiteral("N") : QStringLiteral("U");
}

bool PeriodInPeriodAllocatedList(const TPeriodTD* APeriod, const TPeriodAllocatedTDList* AList) {
  if (!AList || !APeriod) return false;
  for (const TPeriodAllocatedTD* allocation : *AList)
    if (allocation->fPeriod == APeriod) return true;
  return false;
}
