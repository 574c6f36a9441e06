#pragma once
// The teachers-absent screen: absences of the active date by session or by day, their reasons and the
// counted load of a counted absence.
class TAbsenceReasonDO;
class TPeriodYardDutySessionTD;
class TTeacherDO;

namespace DPTeachersAbsentUnit {

extern int TeacherOrderNoUnit;

void FormatDisplay();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
void AbsentForPeriod(bool APrompt);
void AbsentForDay();
void EditReason();
void EditCount();
// The count of a new absence: the session's load for a counted reason at a free period, else 0.
int AbsenceCount(TTeacherDO* ATeacher, const TAbsenceReasonDO* AReason, TPeriodYardDutySessionTD* ASession);
// The reason of the nearest absence before the session that day, else of the first after it, else asked.
TAbsenceReasonDO* AbsenceReasonNoForPeriod(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession);

}  // namespace DPTeachersAbsentUnit

void InstallTeachersAbsentUnit();
