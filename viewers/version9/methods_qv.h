#pragma once
// The viewer's own queries over the loaded timetable and the active day's changes. None keeps state;
// every list returned is new and refers to its records without owning them: the caller frees the list,
// never the records. Class lists hold each class once, in the order the walk meets it.
#include <QList>
#include <QString>

class TClassNameTD;
class TClassTD;
class TDayTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TRollClassTD;
class TRoomTD;
class TStudentTD;
class TTeacherDO;
class TTeacherReplacementDO;
class TTeacherTD;
class TTeacherTT;

// Timetable only. The all-periods queries walk every group's allocated periods; a class is listed when
// the condition holds at one of them and its lesson is held there (a class name that is not blanked).
QList<TStudentTD*> StudentListInClassList(const QList<TClassTD*>& AClasses);
QList<TClassTD*> ClassListFromTeacherAndAllPeriods(const TTeacherTD* ATeacher);
QList<TClassTD*> ClassListFromRoomAndAllPeriods(const TRoomTD* ARoom);
QList<TClassTD*> ClassListFromClassNameAndAllPeriods(const TClassNameTD* AClassName);
QList<TClassTD*> ClassListFromClassNamesIncludedAndAllPeriods();
QList<TClassTD*> ClassListFromRollClassAndAllPeriods(const TRollClassTD* ARollClass);
QList<TClassTD*> ClassListFromClassNameAndPeriod(const TClassNameTD* AClassName, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromClassNamesIncludedAndPeriod(const TPeriodTD* APeriod);
// No class of the student is held at the period.
bool IfStudentFree(TStudentTD* AStudent, const TPeriodTD* APeriod);
// Another of the student's individually added classes has its group allocated at the period.
bool IfStudentEClassClashAssigned(const TStudentTD* AStudent, const TClassTD* AClass, const TPeriodTD* APeriod);
// The first entry of the cycle's timeline on a day of that code whose list text is the text.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayAndPeriodYardDutySessionNameListFormat(
    const TDayTD* ADay, const QString& AText);

// The active day.
// The first replacement of the day whose class is in the room at the period.
TTeacherReplacementDO* TeacherReplacementObjFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod);
// The enrolled students, with the day's attendance changes and activities applied when the period is on
// the active day and GlobalBoolean2 (classes already taken from the day's changes) is clear. Students
// moved out of a class or at an activity leave before those moved into a listed class come in, so a
// student moving between two listed classes stays whatever their order.
QList<TStudentTD*> StudentListInClassListDO(const QList<TClassTD*>& AClasses, const TPeriodTD* APeriod);
// The lessons the teacher (or emergency teacher) really takes at the period: their own not replaced,
// and those they cover; cancelled ones left out.
QList<TClassTD*> ClassListFromTeacherReplacementAndPeriodDO(const TTeacherTT* ATeacher, const TPeriodTD* APeriod);
// The lessons held in the room at the period after the day's room changes; cancelled ones have none.
QList<TClassTD*> ClassListFromRoomAndPeriodDO(const TRoomTD* ARoom, const TPeriodTD* APeriod);

// The viewer.
// Something of the teacher's active day differs from the timetable: an absence or calendar activity, a
// cancelled lesson or duty, a room edit, a replacement taken or of the teacher, a lesson in another room.
bool IfTeacherChanges(TTeacherDO* ATeacher);
// Whether the calendar has an active date, the day whose changes the viewer holds.
bool HasActiveDate();
// The period of a day of that code whose name in the format is the text, or the text with the load
// after it (" (1.00)").
TPeriodTD* PeriodObjFromDayAndPeriodNameFormat(const TDayTD* ADay, const QString& AText, int ANameFormat);
