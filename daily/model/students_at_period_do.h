#pragma once
// Who really sits in a class at a period of the active date (attendance changes and student
// activities applied), the classes a teacher really takes, and look-ups of classes by room, roll class
// and name. Every list returned is new and owns nothing.
#include <QList>
#include <QString>

class QComboBox;
class TClassTD;
class TPeriodTD;
class TRollClassTD;
class TRoomEditDO;
class TRoomTD;
class TStudentActivityDO;
class TStudentTD;
class TTeacherTT;

QList<TStudentTD*> StudentListInClassDO(const TClassTD* AClass, const TPeriodTD* APeriod);
int NoStudentsInClassAtPeriod(const TClassTD* AClass, const TPeriodTD* APeriod);
QList<TStudentTD*> StudentListAttendanceChangeToClassDO(const TClassTD* AClass, const TPeriodTD* APeriod);
QList<TStudentTD*> StudentListAttendanceChangeFromClassDO(const TClassTD* AClass, const TPeriodTD* APeriod);
QList<TStudentTD*> StudentListAtActivityFromClass(const TClassTD* AClass, const TPeriodTD* APeriod);
QList<TStudentTD*> ListStudentsAtActivity(const TStudentActivityDO* AActivity);

bool IfStudentAtActivityAtPeriod(const TStudentTD* AStudent, const TPeriodTD* APeriod);
// Cancellations are not considered.
bool IfStudentInClassInPeriodIncCancellations(TStudentTD* AStudent, const TClassTD* AClass,
                                              const TPeriodTD* APeriod);
bool IfStudentInRollClassList(const TStudentTD* AStudent, const QList<TRollClassTD*>& ARollClasses);

// The replacement teacher of a replaced lesson, else the timetabled teacher at the period.
TTeacherTT* TeacherFromPeriodDO(TClassTD* AClass, const TPeriodTD* APeriod);
QList<TClassTD*> ClassListFromTeacherAndPeriodDO(const TTeacherTT* ATeacher, const TPeriodTD* APeriod);
TClassTD* ClassObjFromTimetabledRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod);
// The stored classes of the roll class with that name; failing that, every class of the day whose name
// at a period (class-name edits applied) gives the text, once per period it matches.
QList<TClassTD*> ClassListFromRollClassClassNameCodeEdit(const TRollClassTD* ARollClass, const QString& AClassName,
                                                        int ANameFormat);
TRoomEditDO* RoomEditFromPeriodNoAndClassRow(int APeriodNo, int AClassRow);
void FillComboWithClassAndNoStudentsInRollclassAndPeriod(QComboBox* cb, const TRollClassTD* ARollClass,
                                                         const TPeriodTD* APeriod);
