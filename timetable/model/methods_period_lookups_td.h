#pragma once
// Per-period look-ups of the timetable methods library: what a teacher, room, roll class or student has
// at a period, the meetings of a teacher there, yard duties and sessions at a place of a day, and what a
// class's allocations amount to. Lists and maps are new and refer to their records; the caller frees
// them, never the records.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TClassNameTD;
class TClassTD;
class TDayTD;
class TGroupTD;
class TMeetingTD;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;
class TStudentTD;
class TTeacherTD;
class TYardDutyAreaTD;
class TYardDutySessionTD;
class TYardDutyTD;

// The classes of the current module's groups allocated at the period (ABlocking: with a blocking
// allocation there), through their class groups, in list order; stops when AVisit answers true and then
// answers true itself. AMayMatch, when given, passes over a group before its allocations are read: it
// must answer true for every group with a class that AVisit could stop at or collect.
using TGroupFilter = std::function<bool(TGroupTD*)>;
bool WalkAllocatedClasses(const TPeriodTD* APeriod, const std::function<bool(TClassTD*)>& AVisit,
                          bool ABlocking = false, const TGroupFilter& AMayMatch = {});
// Group filters from the group's derived lists: a class of the group may have the teacher (room) at a
// period, by its own teacher (room) or, with AEdits, through a per-period edit.
TGroupFilter GroupMayHaveTeacher(const TTeacherTD* ATeacher, bool AEdits);
TGroupFilter GroupMayHaveRoom(const TRoomTD* ARoom, bool AEdits);
// The lesson of the class at the period is held: its class name there is present and not blanked.
bool IfLessonHeld(TClassTD* AClass, const TPeriodTD* APeriod);

// One class or group at a period.
// The first class of a group allocated at the period whose teacher there is the teacher.
TClassTD* ClassObjFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
TClassTD* ClassObjFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod);
TClassTD* ClassObjFromRollClassCodeClassNameCodeAndPeriod(const QString& ARollClassCode, const QString& AClassNmCode,
                                                          const TPeriodTD* aPeriod);
TClassTD* ClassObjFromPeriodAndClassRow(const TPeriodTD* aPeriod, int AClassRow);
TGroupTD* GroupObjFromPeriodAndClassRow(const TPeriodTD* aPeriod, int AClassRow);
TGroupTD* GroupObjFromPeriodAndRollClass(const TPeriodTD* aPeriod, const TRollClassTD* ARollClass);
TClassTD* ClassObjFromStudentAndPeriod(TStudentTD* AStudent, const TPeriodTD* APeriod);
TMeetingTD* MeetingObjFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
TMeetingTD* MeetingObjFromTeacherAndBlockPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);

// Lists at a period.
QList<TClassTD*> ClassListFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromTeacherAndPeriodExclEdits(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The classes allocated at the period that hold their lesson there in that room.
QList<TClassTD*> ClassListFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromTeacherAndBlockPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromRoomAndBlockPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromRollClassAndPeriod(const TRollClassTD* ARollClass, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromStudentAndPeriod(TStudentTD* AStudent, const TPeriodTD* APeriod, bool AIncludeClashes);
QList<TMeetingTD*> MeetingListFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
QList<TMeetingTD*> MeetingListFromTeacherAndBlockPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);

// A class's allocations.
QList<TClassTD*> ClassListFromStudent(TStudentTD* AStudent);
QList<TTeacherTD*> TeacherListFromClassAllocations(TClassTD* AClass);
using TClassNameCountDictionary = QHash<TClassNameTD*, int>;
TClassNameCountDictionary ClassNameDictionaryFromClassAllocations(TClassTD* AClass);
TClassNameCountDictionary ClassNameDictionaryFromClassAllocationsAndTeacher(TClassTD* AClass,
                                                                           const TTeacherTD* ATeacher);
int TeacherLoadFromClass(const TTeacherTD* ATeacher, TClassTD* AClass);

// Whole-timetable summaries. The frequency map's keys are also left in slNotes, in first-seen order.
using TTeacherTextsDictionary = QHash<TTeacherTD*, QStringList>;
TTeacherTextsDictionary DictTeacherAndListClassNamesClassGroup();
TTeacherTextsDictionary DictTeacherAndListClassNamesClassGroupAndLoad();
QHash<QString, QList<TClassTD*>> RollClassAndClassNameCodeDictionaryofClassAllocations();

// Yard duties and sessions of the current module.
TYardDutyTD* YardDutyObjFromYardDutySessionAndArea(const TYardDutySessionTD* aYardDutySession,
                                                   const TYardDutyAreaTD* aArea);
TYardDutyTD* YardDutyObjFromDayAreaAndSessionDetails(const TDayTD* aDay, const TYardDutyAreaTD* aArea,
                                                     const TYardDutySessionTD* aYardDutySession);
TYardDutyTD* YardDutyObjFromPeriodAreaAndSessionDetails(const TPeriodTD* aPeriod, const TYardDutyAreaTD* aArea,
                                                        int aSessionNo, bool APrecedes);
TYardDutySessionTD* YardDutySessionObjFromDayObjAndCol(const TDayTD* aDay, int acol);
TYardDutySessionTD* YardDutySessionObjFromDayAndDefaultName(const TDayTD* aDay, const QString& aDefaultName);
TYardDutySessionTD* YardDutySessionObjFromPeriodSessionNoPrecedes(const TPeriodTD* APeriod, int ASessionNo,
                                                                   bool APrecedes);
