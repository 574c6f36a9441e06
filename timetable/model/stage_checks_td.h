#pragma once
// Checks before the processing stage and before a changed timetable file is saved: data no allocation
// could satisfy. Each writes its findings into the collected notes and answers true when it found
// nothing.

// The stage gate: true when the stages may be entered. *ANotesCollected tells whether notes were
// collected, counted before the periods-off check shows and empties them.
bool CheckOnStageChange(bool* ANotesCollected = nullptr);

bool CheckClassAllotments();
bool CheckRollClassAllotments();
bool CheckTeacherAllotments();
bool CheckRoomAllotments();
bool CheckGroupAllotments();
bool CheckGroupPeriodLoads();  // notes only; always true
bool CheckRURPeriods();
bool CheckClassFacultyTags();
bool CheckBandPeriods();
// Shows every note collected so far (modally unless the notes window is open), which empties them.
bool IfTeacherPeriodsOffFeasible();
