#pragma once
// Which calendar activity a person or roll class is at during a session of the active date, the day
// activity that cancels a class, and the priming and clearing of the day's two caches.
#include <QList>
#include <QString>

class TAbsenceReasonDO;
class TCalendarActivityDO;
class TClassTD;
class TDayActivityDO;
class TStudentTD;
class TEmergencyTeacherActivityDO;
class TEmergencyTeacherDO;
class TPeriodYardDutySessionTD;
class TRollClassTD;
class TStudentActivityDO;
class TTeacherActivityDO;
class TTeacherTT;

// The first emergency-teacher activity of the current module at which the teacher is at the session.
TEmergencyTeacherActivityDO* EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(
    const TEmergencyTeacherDO* ATeacher, const TPeriodYardDutySessionTD* APrdYD);
// Replacements of the activity's placeholders counted.
TTeacherActivityDO* TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                                               const TPeriodYardDutySessionTD* AEntry);
TStudentActivityDO* StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                                               const TPeriodYardDutySessionTD* AEntry,
                                                                               bool AIgnoreReplacements);
TStudentActivityDO* StudentActivityObjFromRollClassAndPeriodYardDutySessionToday(const TRollClassTD* ARollClass,
                                                                                 const TPeriodYardDutySessionTD* AEntry);
// The first teacher activity, else the first student activity, where the teacher is at the entry.
TTeacherActivityDO* ActivityFromPeriodAndActiveDate(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry,
                                                    bool AIgnoreReplacements);
// As above with replacements counted; with a code, only activities of that code.
TTeacherActivityDO* CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday(const QString& AActivityCode,
                                                                                const TTeacherTT* ATeacher,
                                                                                const TPeriodYardDutySessionTD* AEntry);
// A student activity today at the entry where the very teacher replaces one of its placeholders.
TStudentActivityDO* StudentActivityObjFromReplacementTeacherAndPeriodYardDutySessionToday(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry);
TStudentActivityDO* StudentActivityObjFromStudentAndPeriodYardDutySessionToday(const TStudentTD* AStudent,
                                                                               const TPeriodYardDutySessionTD* AEntry);
TTeacherActivityDO* TeacherActivityObjFromCode(const QString& ACode);  // teacher activities first
// In the list of the current activity task; null for a position below 1 or another task.
TCalendarActivityDO* CalendarActivityObjFromOrderNo(int AOrderNo);

bool IfTeacherAtCalendarActivityPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                           const TPeriodYardDutySessionTD* AEntry);
// At a teacher activity, or at a student activity that carries an absence reason.
bool IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(const TTeacherTT* ATeacher,
                                                                 const TPeriodYardDutySessionTD* AEntry);
TAbsenceReasonDO* TeacherAbsenceReasonObjFromPeriodAndActivitiesActiveDate(const TTeacherTT* ATeacher,
                                                                           const TPeriodYardDutySessionTD* AEntry);
bool IfTeachersAbsentThisDay();
bool IfTeacherOrStudentActivityThisDay();
// A student (else teacher) activity of that code runs today at that very timeline entry.
bool IsReplaceableActivityFromCode(const QString& AActivityCode, const TPeriodYardDutySessionTD* AEntry);
// The day activities of any date a person is at; the caller owns the list only.
QList<TDayActivityDO*> DayActivityListFromTeacher(const TTeacherTT* ATeacher);
QList<TDayActivityDO*> DayActivityListFromStudent(const TStudentTD* AStudent);

// The GUID of today's day activity of a student activity with a cancel reason that cancels the class at
// the entry; empty when none.
QString DayActivityIDFromClassToday(const TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry);

void PrimeActivityAndTeacherChangeStatus();
void ClearActivityAndTeacherChangeStatus();
