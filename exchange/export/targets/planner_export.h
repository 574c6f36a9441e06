#pragma once
// The student planner exports: App4 Students' six UTF-8 files and Daisy e-planner's students and
// timetable files.

void ExportApp4Students(bool AHeader, int ADelimiter);
// False, writing nothing, when the semester question is cancelled.
bool ExportDaisyEPlanner(bool AHeader, int ADelimiter);
