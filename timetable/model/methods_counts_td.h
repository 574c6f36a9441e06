#pragma once
// Counts of the timetable methods library.
#include <QList>

class TClassTD;
class TPeriodTD;
class TTeacherTD;

int NoStudentsInClass(const TClassTD* AClass);
class TStudentTD;
// A new list of the class's students; the caller frees the list, never the students.
QList<TStudentTD*> StudentListInClass(const TClassTD* AClass);
// Unavailable-period entries of the listed teachers at that period.
int NoTeachersUnavailableInList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList);

class TDayTD;
int MaxNoPeriodInDay();  // the most periods of a day of the current module's days
TDayTD* DayMaxPeriods();  // the first day with that many periods; null without days

class TBandSetTD;
// Students of the timetable module in the band set (through a banded class of its classes, or of AList).
int NoStudentsInBandSet(TBandSetTD* ABandSet);
int NoStudentsInBandSet2(const TBandSetTD* ABandSet, const QList<TClassTD*>& Alist);
// Students of the timetable module whose roll-class set is a roll class of the band set, each once.
int NoStudentsInBandSetRollClass(const TBandSetTD* ABandSet);
// Period and session entries of the module's timeline on a day of that code.
int NoPeriodsOrYardDutySessionsInDay(const TDayTD* ADay);
