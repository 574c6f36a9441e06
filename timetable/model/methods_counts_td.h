#pragma once
// Counts of the timetable methods library.
#include <QList>

class TClassTD;
class TPeriodTD;
class TTeacherTD;

int NoStudentsInClass(const TClassTD* AClass);
// Unavailable-period entries of the listed teachers at that period.
int NoTeachersUnavailableInList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList);

class TDayTD;
int MaxNoPeriodInDay();  // the most periods of a day of the current module's days
TDayTD* DayMaxPeriods();  // the first day with that many periods; null without days
