#pragma once
// The yard-duty allocations display: one row per teacher, one column per yard-duty session of the
// selected day (or of every day). Duties are given and taken off by hand, teachers are made not at
// school or unavailable per session, and every change goes to the model at once.
#include <QString>

class TDayTD;
class TTeacherTD;
class TYardDutyAreaTD;
class TYardDutySessionTD;
class TYardDutyTD;

namespace TPYardDutyAllocationsUnit {

void FormatDisplay();
void ButtonsEnabled();
// The session of the cursor column; none outside the session columns.
TYardDutySessionTD* GetYardDutySession();
// Rewrites the cursor row's load cells and the cursor cell after a change.
void QuickList(TYardDutySessionTD* AYardDutySession, TYardDutyTD* AYardDuty, TTeacherTD* ATeacher);
// The area of the session's first duty without a teacher.
TYardDutyAreaTD* GetYardDutyArea(const TYardDutySessionTD* AYardDutySession);
TYardDutyAreaTD* SelectYardDutyArea(TYardDutySessionTD* AYardDutySession);
bool IfTeacherAllocatedYDInDay(const TTeacherTD* ATeacher, const TDayTD* ADay);
bool IfCanAllocate(TTeacherTD* ATeacher, TYardDutyTD* AYardDuty);
void AllocateOnOff(bool SelectArea);
void DeleteAllAllocations();
bool DeleteTeacherUnavailable(const TYardDutySessionTD* AYardDutySession, TTeacherTD* ATeacher);
void DeleteTeacherAvailability();
// isUnAv: unavailable; otherwise not at school.
void TeacherUnavailable(bool isUnAv);
void AreasTeachersUnavailable();
void sgDblClick();
void sgClick();
void QuickEditApply(int ACol, int ARow, const QString& AValue);

}  // namespace TPYardDutyAllocationsUnit

void InstallYardDutyAllocationsUnit();
