#pragma once
// Further look-ups of the timetable methods library: periods and timeline entries from keys, the yard-
// duty sessions of a period, unavailability records.
#include <QList>
#include <QString>
#include <QStringList>

#include "timetable/model/owned_list.h"

class TPeriodTD;
class TPeriodUnavailableTD;
class TPeriodYardDutySessionTD;
class TYardDutySessionTD;

TPeriodTD* PeriodObjFromDayNoAndPeriodNo(int ADayNo, int APeriodNo);
// The entry of the module's timeline (as it stands, not rebuilt) with that period and session; the plain
// period entry when no session is given.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriodAndYardDutySession(const TPeriodTD* APeriod,
                                                                                const TYardDutySessionTD* ASession);
// Sessions of the period on that side in which a yard duty lies; -1 when the module has no sessions.
int NoYardDutySessionsBeforePeriod(const TPeriodTD* APeriod);
int NoYardDutySessionsAfterPeriod(const TPeriodTD* APeriod);
// A yard duty lies in a session of the same period, side and number.
bool IfYardDutyInYardDutySession(const TYardDutySessionTD* ASession);
TPeriodUnavailableTD* PeriodUnavailableObjFromListAndPeriod(const TOwnedList<TPeriodUnavailableTD>* AList,
                                                            const TPeriodTD* APeriod);

class TBandSetTD;
class TClassGroupTD;
class TRollClassTD;

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriod(const TPeriodTD* aPeriod);
TBandSetTD* BandSetObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo);
// The ANumber-th (from 0) single class group of the same roll class before (after) the class group, or
// the class group itself when it is single or none is found.
TClassGroupTD* PreviousSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber);
TClassGroupTD* NextSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber);


class TClassNameTD;
class TClassTD;
class TDayTD;
class TFacultyTD;
class TRoomTD;
class TStudentTD;
class TTeacherTD;
class TYardDutyAreaTD;
class TYardDutySessionUnavailableTD;
class TYardDutyTD;

// Class groups and bands. Lists answered are new and hold records they do not own.
QString ClassGroupListStr(const QList<TClassGroupTD*>* AList);  // "7A A, 7A B"
// A text naming no class group gives a null entry.
QList<TClassGroupTD*> ClassGroupListFromSL(const QStringList& sl);
void SLClassGroupList(QStringList* sl, const QList<TClassGroupTD*>& AList);
void FillSLWithClassCodes(QStringList& sl);  // each class-name code once, ignoring case
QList<TClassGroupTD*> ListClassGroupsFromRollClass(const TRollClassTD* ARollClass);
// The groups of the class groups have the same (blocking) allocations as the first one's.
bool IfSamePeriodsAllocatedToClassGroups(const QList<TClassGroupTD*>& AList);
bool IfSameBlockedPeriodsAllocatedToClassGroups(const QList<TClassGroupTD*>& AList);

// Periods and the timeline.
TPeriodTD* PeriodObjFromDayAndPeriodNo(const TDayTD* ADay, int APeriodNo);
// By the period's code or list name, either with its load as " (1.00)".
TPeriodTD* PeriodObjFromDayAndPeriodCode(const TDayTD* ADay, const QString& ACode);
TPeriodTD* PeriodObjFromDayAndPeriodStr(const QString& Value);
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromYardDutySession(const TYardDutySessionTD* aYardDutySession);
// APeriodNo is the period's number in the day or its order number; a session number below 1 asks for the
// plain period entry.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(const TDayTD* ADay,
                                                                                           int APeriodNo, int ASessionNo,
                                                                                           bool APrecedes);
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayPeriodCodeSessionNumberAndPrecedes(
    const TDayTD* ADay, const QString& APeriodCode, int ASessionNo, bool APrecedes);
// Entries of one day: "All" when they are all the day's entries.
QString PeriodYardDutyNamesFromOneDay(const QList<TPeriodYardDutySessionTD*>& AList);

// Unavailability and yard duties.
TYardDutySessionUnavailableTD* YardDutySessionUnavailableObjFromTeacherAndYardDutySession(
    const TTeacherTD* ATeacher, const TYardDutySessionTD* AYardDutySession);
TYardDutyTD* YardDutyObjFromTeacherAndYardDutySession(const TTeacherTD* ATeacher,
                                                      const TYardDutySessionTD* AYardDutySession);
TYardDutyTD* YardDutyObjFromTeacherAreaAndYardDutySession(const TTeacherTD* ATeacher, const TYardDutyAreaTD* AArea,
                                                          const TYardDutySessionTD* AYardDutySession);

// Classes, class names, students and teachers.
QList<TClassTD*> ListClassesFromFacultyTag(const TFacultyTD* AFaculty);  // in no meaningful order
QList<TClassTD*> ListClassesFromClassCode(const QString& AClassNmCode);
QList<TClassTD*> ListClassesFromRollClassAndBandsSetStr(const TRollClassTD* ARollClass, const QString& ABandSetStr);
// Distinct group-row ids (ignoring case) of the roll class's classes, with or without their composite
// partners, or only of its class groups outside an MRCG.
QStringList ListClassGroupRowIDsFromRollClassIncComposites(const TRollClassTD* ARollClass);
QStringList ListClassGroupRowIDsFromRollClassExcMRCG(const TRollClassTD* ARollClass);
QList<TStudentTD*> ListStudentsFromClassName(const TClassNameTD* AClassName);
// By full name, else by the module's student name format; a trailing "  (In)" is dropped first.
QList<TStudentTD*> ListStudentsFromSL(const QStringList& sl);
QList<TStudentTD*> ListStudentsFromListOfRollClasses(const QList<TRollClassTD*>& AList);
bool IfStudentRollClassSetInRollClassList(const QString& ARollClassSet, const QList<TRollClassTD*>& AList);
QList<TPeriodTD*> ListPeriodsTeacherAllocated(const TTeacherTD* ATeacher);
// Load (hundredths) times periods of the class groups where the teacher takes a class of the faculty.
qint64 LoadFromTeacherAndFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty);
QList<TClassNameTD*> ListClassNamesFromFaculty(const TFacultyTD* AFaculty);  // in no meaningful order
// Codes joined by ", ", cut with "... more ..." once past 99 characters.
QString CodesFromTeacherList(const QList<TTeacherTD*>* AList);
// Lines on the room at the period for a clash display: the room, its unavailability there and the classes
// it holds; into sl, or a new list when none is given (the caller owns it).
QStringList* SLClashInfoRoom(QStringList* sl, const TRoomTD* ARoom, const TPeriodTD* APeriod, bool ABlocking);
