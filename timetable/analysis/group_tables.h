#pragma once
// The group, period and resource tables built from the timetable model, and the per-group numbers
// derived from them. Each builder releases its tables and rebuilds them; nothing follows later edits.
#include <QString>

class TClassTD;
class TGroupTD;
class TRoomTD;
class TTeacherTD;

// The class's own teacher and room: present and not only shared (nullptr otherwise).
TTeacherTD* OwnTeacher(const TClassTD* c);
TRoomTD* OwnRoom(const TClassTD* c);

// The rows of the allocation tables: the groups 1..G, then the meetings.
int AllocationRows();
// A row as the engines' messages name it: the group's roll-class code and block, or "Meeting " and the
// meeting's code.
QString AllocationRowName(int row);

void GetGroupValues();
void GetPeriodValues();
void GetGroupRURValues();
bool UpToThreeGroupsPassingRURLimit(int GrpNo1, int GrpNo2, int GrpNo3);
void GetScaledPeriods(bool blocking);
void SetNoPrdsForRCRmOrTchrInArrays();
void MaximumSinglePeriodsPerDayForGroups();
int FindNoDaysRequiredToScheduleGroup(int grpNo);
bool DoesOptimumSpreadApply(int GrpNo);
bool FindIfSiteMoveRequired(TGroupTD* Grp, int PrdNo);
