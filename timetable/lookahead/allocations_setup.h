#pragma once
// The allocation displays' copy of the allocation state, built from the model and kept in step with
// it by the primitives: PossibleMA (2 allocated, 3 one half of a counted double, 0 elsewhere; rows of
// the groups, then of the meetings), TheSite [teacher][period], RURPeriods and the counts still to
// allocate per group. Needs the group, period and room-usage tables and the scaled periods.
class TGroupTD;
class TMeetingTD;
class TPeriodAllocatedTD;
class TPeriodTD;

// Rebuilds the copy: from the blocking pattern with Blocking, else from the allocations.
void AllocationsSetup(bool Blocking = false);
// Allocates the group at the period in the model (with the manual flag) and updates the copy.
void InsertAllocation(TGroupTD* Grp, TPeriodTD* Prd, bool manual);
// Removes the allocation from the model, then updates the copy.
void DeleteAllocation(TGroupTD* Grp, TPeriodAllocatedTD* PrdA);
// Takes the meeting off its period, or puts it there, in the model and the copy.
void DeleteMeetingAllocation(TMeetingTD* Mtng, TPeriodTD* Prd);
void InsertMeetingAllocation(TMeetingTD* Mtng, TPeriodTD* Prd);
// Updates the copy after the model lost the group's allocation at period PrdNo.
void DeleteArrayAllocation(int GrpNo, int PrdNo, TGroupTD* Grp);
// The blocking pattern's twins: the period object's order number is the pattern column.
void InsertBlockAllocation(TGroupTD* Grp, TPeriodTD* Prd, bool Manual);
void DeleteBlockAllocation(TGroupTD* Grp, TPeriodAllocatedTD* PrdA);
void DeleteBlockArrayAllocation(int GrpNo, int PrdNo, TGroupTD* Grp);
// True when another group of the teacher is allocated at the period.
bool TeacherInElsewhere(int TchrNo, int GrpNo, int PrdNo);
