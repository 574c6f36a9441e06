#pragma once
// The grid-creation launchers: Auto Create and Create Exam start one run of the engine on the open
// options file and always leave CreateMethod at NilCreate, no engine object, and the develop grid redrawn.

// The develop grid's display is a standard one (display choice 14 or less); the run refuses otherwise.
extern bool StandardDisplay;
// Recomputes StandardDisplay from the display settings (done whenever the develop grid's buttons are set).
void SetStandardDisplay();

// StopIt 1 from the Auto Create button (the earlier join search allowed), 2 asks whether to stop when
// conflicts were added, 0 neither.
void CreateAuto(int StopIt);
void CreateExam();
void AutoCreate(int StopIt);
// The allowance above the average class size for options without a maximum; false when the run must
// not go on.
bool SetMaxClassSizeAllowance();
