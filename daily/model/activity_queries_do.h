#pragma once
// Which calendar activity a person is at during a session of the active date.
class TEmergencyTeacherActivityDO;
class TEmergencyTeacherDO;
class TPeriodYardDutySessionTD;

// The first emergency-teacher activity of the current module at which the teacher is at the session.
TEmergencyTeacherActivityDO* EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(
    const TEmergencyTeacherDO* ATeacher, const TPeriodYardDutySessionTD* APrdYD);
