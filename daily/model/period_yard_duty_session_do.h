#pragma once
// The day timeline: the periods and yard-duty sessions of the calendar's active day in the order of the
// module's timeline, and the look-ups that find an entry of it, a period of today or a yard duty from
// what the daily file stores.
#include <QHash>
#include <QList>
#include <QString>

#include "timetable/model/owned_list.h"

class TClassTD;
class TDayTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TYardDutySessionTD;
class TYardDutyTD;

// Refers to entries of the module's timeline; freeing it frees none of them.
class TPeriodYardDutySessionDODAYList : public TRefList<TPeriodYardDutySessionTD> {};

// Null until the first build.
extern TPeriodYardDutySessionDODAYList* PeriodYardDutySessionDODAYList;
extern TPeriodYardDutySessionDODAYList* PeriodYardDutySessionQVDAYList;

// The current module's day timeline: the staff viewer's in its module, else the daily module's.
TPeriodYardDutySessionDODAYList* PeriodYardDutySessionDAYList();
// A new day timeline of the calendar's active day for the current module; the one it replaces is freed.
void CreatePeriodYardDutySessionDODAYList();
// Frees both day timelines.
void FreePeriodYardDutySessionDAYLists();
bool IfCurrentDay(const TDayTD* ADay);

// In the day timeline; null when nothing matches.
TPeriodTD* PeriodObjFromPeriodNoInDAYList(int APeriodNo);
TPeriodYardDutySessionTD* PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(int AOrdinal);
TPeriodYardDutySessionTD* PeriodYardDutyObjFromPeriodObjInDAYList(const TPeriodTD* APeriod);
// The same, each period looked up once: for a walk that asks about many allocations while the day
// timeline stays as it is.
class TDayEntriesOfPeriods {
public:
  TPeriodYardDutySessionTD* Of(const TPeriodTD* APeriod);

private:
  QHash<const TPeriodTD*, TPeriodYardDutySessionTD*> fEntries;
};
TPeriodYardDutySessionTD* PeriodYardDutyObjFromYardDutySessionObjInDAYList(const TYardDutySessionTD* ASession);
// The entry under a column of the current grid (the timeline begins after its fixed columns), built
// first when there is none; null for a column outside the timeline.
TPeriodYardDutySessionTD* PeriodYardDutyObjFromPeriodObjFromAColInDAYList(int ACol);
int OrderNoFromPeriodYardDutyObjInDayList(const TPeriodYardDutySessionTD* AEntry);  // count + 1 when absent

// In the module's whole timeline or period list; null when nothing matches.
TPeriodYardDutySessionTD* PeriodYardDutySessionFromPeriod(const TPeriodTD* APeriod);
TPeriodYardDutySessionTD* PeriodYardDutySessionFromYardDutySession(const TYardDutySessionTD* ASession);
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriodOrderNoSessionNumberAndPrecedes(int APeriodOrderNo,
                                                                                             int ASessionNo,
                                                                                             bool APrecedes);
// The entry of the day a stored daily record names: by its code (a period, or with a session number the
// yard-duty session before or after that period), else by its period number, session number and side.
// Null when neither places it on that day; period number -1 means none stored.
TPeriodYardDutySessionTD* StoredEntryOfDay(const TDayTD* ADay, const QString& ACode, int APeriodNo, int ASessionNo,
                                           bool APrecedes);
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayAndNameFormat(const QString& AText, int ANameFormat);
QList<TPeriodYardDutySessionTD*> PeriodYardDutySessionListFromADay(const TDayTD* ADay);
QList<TPeriodTD*> PeriodListFromToday();
TPeriodTD* PeriodTodayFromCodeOrName(const QString& AText);

// Yard duties and allocations.
bool IsClassOnThisPeriod(const TClassTD* AClass, const TPeriodTD* APeriod);
bool IsYardDutyOnThisSession(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession);
TYardDutyTD* YardDutyFromCodesTeacherSessionName(const QString& ATeacherCode, const QString& ASessionName,
                                                 const QString& APeriodCode, int ASessionNo, bool APrecedes);
TYardDutyTD* YardDutyFromNoTeacherSessionName(const QString& ATeacherCode, int APeriodOrderNo, int ASessionNo,
                                              bool APrecedes);
// "All Day" when the entries cover every entry of their day of the kind (0 all, 1 periods, 2 yard-duty
// sessions); else their texts in order-number order, runs of three or more joined by "-". Sorts AList.
QString PeriodYardDutyListDescription(QList<TPeriodYardDutySessionTD*>& AList, int AListType);
