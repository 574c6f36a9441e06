#pragma once
// Counts and maxima of the timetable methods library: open yard duties, periods and timeline entries of
// a day, class rows, lessons at a period, flagged or unavailable teachers, students of classes and band
// sets, and the largest day and roll-class figures. Every count walks the current module's lists.
#include <QList>

class TBandSetTD;
class TClassNameTD;
class TClassTD;
class TDayTD;
class TGroupTD;
class TPeriodTD;
class TStudentTD;
class TTeacherTD;
class TYardDutySessionTD;

// Yard duties without a teacher, and the day timeline.
int NoYardDutiesToBeAllocated();
int NoYardDutiesToBeAllocatedFromYardDutySession(const TYardDutySessionTD* AYardDutySession);
int NoYardDutiesToBeAllocatedInDay(const TDayTD* ADay);
int NoPeriodsOrYardDutySessionsInDay(const TDayTD* ADay);  // days matched by code
int NoPeriodsInDay(const TDayTD* ADay);

// Classes and allocations.
int NoClassRows();
int NoClassesSType(const TClassTD* AClass);  // stored type "S" among the like classes
// Lessons held at the period by a teacher of the list.
int NoPeriodsAllocatedFromPeriodAndTeacherList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList);
// Classes at the period under a class name of the list (the blank sentinel counts when listed).
int NoPeriodsAllocatedFromPeriodAndClassNameTList(const TPeriodTD* APeriod, const QList<TClassNameTD*>& AList);

// Teachers.
// Unavailable-period entries of the listed teachers at that period.
int NoTeachersUnavailableInList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList);
int NoTeachersPeriodsOFF();
int NoTeachersConsecutivePeriods();

// Students.
int NoStudentsInClass(const TClassTD* AClass);
QList<TStudentTD*> StudentListInClass(const TClassTD* AClass);  // a new list; the caller frees it
int NoStudentsInBandSet(TBandSetTD* ABandSet);
int NoStudentsInBandSet2(const TBandSetTD* ABandSet, const QList<TClassTD*>& Alist);
int NoStudentsInBandSetRollClass(const TBandSetTD* ABandSet);

// Maxima.
int MaxNoPeriodInDay();  // the most periods of a day of the current module's days
TDayTD* DayMaxPeriods();  // the first day with that many periods; null without days
int MaxNoPeriodsInRollClasses();
int MaxNoBlocksInRollClasses();
int MaxNoPeriodsInRollClassesInGroup(TGroupTD* AGroup);
int NoPeriodsHalfWay();  // the periods of the first half of the cycle
