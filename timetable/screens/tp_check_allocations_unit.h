#pragma once
// The check-allocations task's display: sets up the analysis tables and the allocations of the
// timetable or of its blocking pattern, then shows the written check.
void InstallCheckAllocationsUnit();
