#pragma once
// The check-allocations task's display: sets up the analysis tables and the allocations of the
// timetable or of its blocking pattern, then shows the written check. The allocation grids' units use
// the same set-up until their own units are built.
// The analysis tables and the displays' allocation set-up, then the display; nothing shown when the
// tables cannot be set up.
void AllocationDisplayFormat(bool ABlocked);
void InstallCheckAllocationsUnit();
