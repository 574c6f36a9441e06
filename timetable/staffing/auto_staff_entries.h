#pragma once
// The entries that start automatic staffing from the displays, their checks before the engine runs,
// and the confirmation of the proposal into the model. The proposal stays in the unit arrays for the
// result lists; the model changes only where the user asked for teachers to be removed, where a split
// class took its partner's teacher, and when the proposal is confirmed.
#include <QString>

#include "core/task_names.h"

// From the allocation displays; ATheTask TPBlockRollClassAllocations makes the pre-test work on the
// block allocations. True when the faculty cover test passed and the engine ran. Needs the display
// copy of the allocations and the analysis tables.
bool AutoStaffingAllocations(TTaskTD ATheTask);
// From class information with the option chosen in its dialog (1 .. 5). True when staffing was tried.
bool AutoStaffingInfo(int whichOpt);

// From the yard-duty display, in the task TPAutoStaffYD: staffs the duties without a teacher once every
// class with a faculty has one. False after a failed precondition or a shortfall.
bool AutoYardDuty();

// The faculty-tagged classes lose their teachers; included yard duties take their recorded teachers.
void Removing();
// Every group can get enough teachers from each faculty.
bool teachCoverGroup();
// No class to staff has a load of zero unless a join carries it.
bool noZeroLoads();
// Split classes of one class code with different teachers: asked whether to go on.
bool NoSplitClassesWithDiffTeachers();
// The joined classes can have one teacher; otherwise the teachers are restored.
bool splitsAndSames();
// The explanation of split classes that need the same teacher; empty without them.
QString ListClassJoined();

// No proposal is left.
bool hasRestored();
// Writes the proposal into the model.
void ConfirmIt();
