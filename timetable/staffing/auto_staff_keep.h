#pragma once
// Keeping and restoring the teachers a staffing run started from, and the teachers' present loads.

// Gives every class and included yard duty back the teacher recorded before the run, clears the
// proposal and recomputes the loads. AFinished true: a run ended, no display to refresh.
void RestoreTeachers(bool AFinished);
// True when nothing differs from the recorded teachers: nothing to restore.
bool TestRestoreTeachers();
// teachLoad: each teacher's load from classes, meetings, unscheduled duties and yard duties.
void initialLoad();
