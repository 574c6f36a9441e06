#pragma once
// Which calendar activity a person or roll class is at during a session of the active date, the day
// activity that cancels a class, and the priming and clearing of the day's two caches.
#include <QString>

class TClassTD;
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
// The GUID of today's day activity of a student activity with a cancel reason that cancels the class at
// the entry; empty when none.
QString DayActivityIDFromClassToday(const TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry);

void PrimeActivityAndTeacherChangeStatus();
void ClearActivityAndTeacherChangeStatus();
