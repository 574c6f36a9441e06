#pragma once
// The days of the cycle: each numbered by its position (order number 1 = the first day) and holding
// the count of its periods.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TDayTD : public TBaseName {
public:
  TDayTD(const QString& AName, int AOrderNo, int APeriods, const QString& AGuid, const QString& ACode);

  int GetPeriods() const;  // counted from PeriodTDList when 0 or less
  void SetPeriods(int n) { fPeriods = n; }  // 0 or -1 forces a recount
  int NoPeriodsFromPeriodList() const;
  int NoPeriodsAndYardDutySessions() const;
  int FirstPeriod() const;  // order number of the day's first period of PeriodTDList; 0 when none
  bool IsSameDay(const TDayTD* AOther) const;
  QString NameListFormat() const;
  static QString NameListFormatOf(const TDayTD* ADay) { return ADay ? ADay->NameListFormat() : QString(); }
  static int PeriodsOf(const TDayTD* ADay) { return ADay ? ADay->GetPeriods() : 0; }
  static QString ExportConfigureNameDetails(const TDayTD* ADay, const QString& ALabel);

  mutable int fPeriods = 0;
};

class TDayTDList : public TNameListOf<TDayTD> {
public:
  TDayTD* AddToList(const QString& AName, const QString& ACode, int AOrderNo, int APeriods, const QString& AGuid);
  TDayTD* FindNextDay(const TDayTD* ADay) const;  // after the last day the first
  int IndexOfDay(const TDayTD* ADay) const;       // the found day's order number; -1 when none
  int NoPeriodsFromDayList() const;
};

extern TDayTDList* DaySOList;
extern TDayTDList* DayTDList;
extern TDayTDList* DayDOList;
extern TDayTDList* DayQVList;
extern TDayTDList* DayDOCompareList;  // the days of a second file read for comparison
extern TDayTDList* DayQVCompareList;

TDayTDList* DayList();
TDayTDList* DayCompareList();
TDayTD* DayTDObj(int AOrderNo);  // the current module's day at that 1-based position
TDayTD* TheDayTDObj();
// False, and nothing added, when the code is empty.
bool AddDayTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo, int APeriods);
