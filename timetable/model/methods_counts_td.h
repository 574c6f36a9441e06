#pragma once
// Counts of the timetable methods library.
#include <QList>

class TClassTD;
class TPeriodTD;
class TTeacherTD;

int NoStudentsInClass(const TClassTD* AClass);
// Unavailable-period entries of the listed teachers at that period.
int NoTeachersUnavailableInList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList);
