/*
 * Keeps the day lists of the modules, finds the list or day of the current module and tells how
 * many periods a day has. AddDayTD fills DayTDList through AddToList, while DayList and DayTDObj
 * read whichever list ModuleCopy picks. Periods are counted from PeriodTDList, where each period
 * points at its day, and GetPeriods stores the result in the day.
 */
#include "timetable/model/day_td.h"

#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"

TDayTDList* DaySOList = nullptr;
TDayTDList* DayTDList = nullptr;
TDayTDList* DayDOList = nullptr;
TDayTDList* DayQVList = nullptr;
TDayTDList* DayDOCompareList = nullptr;
TDayTDList* DayQVCompareList = nullptr;

TDayTD::TDayTD(const QString& AName, int AOrderNo, int APeriods, const QString& AGuid, const QString& ACode)
    : TBaseName(AName, ACode, AGuid, AOrderNo), fPeriods(APeriods) {}

// A positive count is returned as stored: a day holding 5 answers 5, whatever PeriodTDList
// contains, until it is reset. A day without periods is counted again on each call.
int TDayTD::GetPeriods() const {
  if (fPeriods <= 0) fPeriods = NoPeriodsFromPeriodList();
  return fPeriods;
}

int TDayTD::NoPeriodsFromPeriodList() const {
  int count = 0;
  if (PeriodTDList)
    for (const TPeriodTD* period : PeriodTDList->Records())
      if (period->fDay == this) ++count;
  return count;
}

// Reads the timeline as it stands and does not ask for a rebuild.
int TDayTD::NoPeriodsAndYardDutySessions() const {
  int count = 0;
  if (PeriodYardDutySessionTDList)
    for (const TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionTDList)
      if (entry->Day() == this) ++count;
  return count;
}

int TDayTD::FirstPeriod() const {
  if (PeriodTDList)
    for (const TPeriodTD* period : PeriodTDList->Records())
      if (period->fDay == this) return period->GetOrderNo();
  return 0;
}

bool TDayTD::IsSameDay(const TDayTD* AOther) const {
  if (!AOther) return false;
  return GetGuid() == AOther->GetGuid() || (GetCode() == AOther->GetCode() && GetName() == AOther->GetName()) ||
         GetOrderNo() == AOther->GetOrderNo();
}

QString TDayTD::NameListFormat() const { return ListFormatOfModule(this, lfDaySO, lfDayTD, lfDayDO, lfDayQV); }

// The label is tested before the day, so an unknown one adds no column even when there is no day.
// Day number 3 gives "3,".
QString TDayTD::ExportConfigureNameDetails(const TDayTD* ADay, const QString& ALabel) {
  if (ALabel != QLatin1String("Day Code") && ALabel != QLatin1String("Day Name") &&
      ALabel != QLatin1String("Day Number"))
    return QString();
  if (!ADay) return QStringLiteral(" ,");
  if (ALabel == QLatin1String("Day Code")) return ADay->GetCode() + ",";
  if (ALabel == QLatin1String("Day Name")) return ADay->GetName() + ",";
  return QString::number(ADay->GetOrderNo()) + ",";
}

TDayTD* TDayTDList::AddToList(const QString& AName, const QString& ACode, int AOrderNo, int APeriods,
                              const QString& AGuid) {
  auto* day = new TDayTD(AName, AOrderNo, APeriods, AGuid, ACode);
  Add(day);
  return day;
}

TDayTD* TDayTDList::FindNextDay(const TDayTD* ADay) const {
  const int index = IndexOf(ADay);
  if (index < 0) return nullptr;
  return index + 1 < Count() ? Item(index + 1) : Item(0);
}

// Matches by GUID or full name, not by pointer, so a day of another list can be looked up. The
// result counts from 1 and is no index for Item().
int TDayTDList::IndexOfDay(const TDayTD* ADay) const {
  if (!ADay) return -1;
  for (const TDayTD* day : Records())
    if (day->GetGuid() == ADay->GetGuid() || day->NameFormatFull() == ADay->NameFormatFull())
      return day->GetOrderNo();
  return -1;
}

int TDayTDList::NoPeriodsFromDayList() const {
  int total = 0;
  for (const TDayTD* day : Records()) total += day->GetPeriods();
  return total;
}

TDayTDList* DayList() { return ModuleCopy(DaySOList, DayTDList, DayDOList, DayQVList); }

TDayTDList* DayCompareList() {
  return ModuleCopy(DayQVCompareList, DayQVCompareList, DayDOCompareList, DayQVCompareList, DayQVCompareList);
}

TDayTD* DayTDObj(int AOrderNo) {
  const TDayTDList* list = DayList();
  return list ? list->ItemFromNumber(AOrderNo) : nullptr;
}

TDayTD* TheDayTDObj() { return TheObjectOf<TDayTD>(lnDaySO, lnDayTD, lnNil, lnDayQV); }

// Adds to DayTDList whatever the current module is, and also returns false while that list does
// not exist.
bool AddDayTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo, int APeriods) {
  if (ACode.isEmpty() || !DayTDList) return false;
  DayTDList->AddToList(AName, ACode, AOrderNo, APeriods, AGuid);
  return true;
}
