#pragma once
// Predicates of the timetable methods library: class types, memberships, whether a teacher or room is
// free, busy or double-booked at a period, site clashes, faculty teachers for two groups and load limits.
#include <QList>
#include <QString>

#include <QStringList>
class TClassGroupTD;
class TClassNameTD;
class TClassTD;
class TDayTD;
class TFacultyTD;
class TGroupTD;
class TMeetingTD;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;
class TTeacherTD;
class TYardDutySessionTD;

// Class types (computed each time) and class names.
bool IfClassesSType(const QList<TClassTD*>& Alist);
bool IfCoreClassInList(const QList<TClassTD*>& Alist);
bool IfClassNameinClassList(const TClassNameTD* AClassName, const QList<TClassTD*>& AList);
bool IfClassNameinRollClass(const TClassNameTD* AClassName, const TRollClassTD* ARollClass);

// Membership.
bool IfRollClassInAnyMRCG(const TRollClassTD* ARollClass);
bool IfRollClassInAnySameTeacher(const TRollClassTD* ARollClass);
bool IfRollClassInAnyAdjacentAllocation(const TRollClassTD* ARollClass);
// Some band of the current module has a set with a class group of the roll class.
bool IfRollClassInAnyBand(const TRollClassTD* ARollClass);
bool IfRollClassInClassGroupList(const TRollClassTD* ARollClass, const QList<TClassGroupTD*>& AList);
bool IfRollClassCodeInGroup(const QString& ARollClassCode, TGroupTD* AGroup);
bool IfGroupInListClasses(const TGroupTD* AGroup, const QList<TClassTD*>& AList);
bool IfGroupsAllocated();
bool IfFacultyInAnyFacultyGroup(const TFacultyTD* AFaculty);
bool IfFacultyInAnySameTeacher(const TFacultyTD* AFaculty);
bool IfFacultyTags();
bool IfFacultyTagged(const TFacultyTD* AFaculty);
bool IfTeacherInClassOfFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty);
bool IfFacultyTeacherLoadLimits();

// Availability and clashes at a period.
// A class allocated at the period has the teacher there, whether or not its lesson is blanked.
bool IfTeacherAllocated(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The teacher is at the period through a class of its own whose lesson there is not blanked.
bool IfTeacherAtPeriodANonEdit(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
bool IfTeacherFree(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
bool IfRoomFree(const TRoomTD* ARoom, const TPeriodTD* APeriod);
bool IfRoomClash(const TRoomTD* ARoom, const TPeriodTD* APeriod);  // shared rooms count too
// Another class of the class's group has that room of its own (a missing room matches a class without one).
bool IfRoomInOtherClassSameGroup(const TRoomTD* ARoom, const TClassTD* AClass);
bool IfTeacherYardDutyForDay(const TTeacherTD* ATeacher, const TDayTD* ADay);
bool IfTeacherYardDutyBetweenLessons(const TTeacherTD* ATeacher, const TYardDutySessionTD* AYardDutySession);
bool IfTeacherSiteClash(TTeacherTD* ATeacher, const TPeriodTD* APeriod, int ASiteNo);
bool IfYardDutySiteClash(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// With a notes list the whole test runs and explains each clash in it.
bool IfMeetingSiteClash(const TMeetingTD* AMeeting, const TPeriodTD* APeriod, QStringList* sl2);

// Faculties and loads.
bool IfInsufficientTeachersInFacultiesForTwoGroups(TGroupTD* AGroup1, TGroupTD* AGroup2, const TFacultyTD* AFaculty1,
                                                   const TFacultyTD* AFaculty2);
bool IfTwoGroupsClashByFaculty(TGroupTD* AGroup1, TGroupTD* AGroup2);
bool TestLoadsForTeacherFromFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty, int Amount);
// The teacher's load in some faculty lies outside its limits there (a teacher without a record has the
// faculty's limits).
bool IfFacultyLimitExceeded(const TTeacherTD* ATeacher);
// The teachers whose limits in the faculty differ from the faculty's: "ABC (Max 12.50), DEF (Min 3.00)".
QString FacultyLoadException(const TFacultyTD* AFaculty);
// Groups of the first roll class are allocated and some period's global index is not its order number.
bool IfPeriodsIndexedForBlocks();
