#pragma once
// Predicates of the timetable methods library.
#include <QList>
#include <QString>

class TGroupTD;
class TPeriodTD;
class TTeacherTD;

// The teacher is at the period through a class of its own whose lesson there is not blanked.
bool IfTeacherAtPeriodANonEdit(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The teacher's load in some faculty lies outside its limits there (a teacher without a record has the
// faculty's limits).
bool IfFacultyLimitExceeded(const TTeacherTD* ATeacher);
bool IfTeacherSiteClash(TTeacherTD* ATeacher, const TPeriodTD* APeriod, int ASiteNo);
bool IfRollClassCodeInGroup(const QString& ARollClassCode, TGroupTD* AGroup);

class TRollClassTD;
// Some band of the current module has a set with a class group of the roll class.
bool IfRollClassInAnyBand(const TRollClassTD* ARollClass);

class TClassTD;
// Some class of the list is a core class (type "C").
bool IfCoreClassInList(const QList<TClassTD*>& Alist);
