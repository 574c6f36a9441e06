#pragma once
// What the automatic staffing offers its displays: the proposed teacher of every class, the teacher
// loads with the proposals, the teachers whose classes change, the yard-duty rows and the staffing
// report. The lists still answer from the proposal table alone.
#include <QList>
#include <QStringList>

#include "core/array_utils.h"

class TAdvStringGrid;
class TGroupTD;
class TPeriodTD;

// The proposal of the last staffing run, by teacher order number and column number (classes, then yard
// duties): row 0 the proposed teacher's order number, 0 for none; row t the load proposed to teacher t.
extern Array2DInteger minMatch;
int ProposedTeacherNo(int AClassNo);

// Every teacher's load with the current staffing and the proposals, two rows per teacher.
void TheLoads(TAdvStringGrid* asg);
// Rewrites the grid with the teachers whose classes change; one row when there are none.
void loadComp(TAdvStringGrid* asg);
// The yard-duty staffing rows, from row 1.
void theYardDutyList(TAdvStringGrid* asg);
// The staffing report, into the notes.
void autoStaffList();

// The periods a group meets at: its blocking pattern with pre, else its allocations.
QList<const TPeriodTD*> StaffGroupPeriods(const TGroupTD* AGroup, bool pre);

// The staffing routines that still answer as stand-ins.
QStringList PendingStaffingRoutines();
