#pragma once
// The timetable model's objects of a module: its copies of the timetable lists and its file parameters,
// created when a file of the module opens and freed when it closes. The timetable module's set-up adds
// the current-item numbers, its settings object and the "<Blank>" sentinels.
#include "core/task_names.h"

// Creates (or frees) the module's copies of the timetable lists and its file parameters; the globals of
// other modules are not touched. Freeing sets the globals back to null.
void CreateTimetableObjects(TModule AModule);
void FreeTimetableObjects(TModule AModule);

// Before a timetable file is read: the timetable module's lists, the current-item numbers, RegT and the
// sentinels TchrBlank, ClssNmBlank and RmBlank.
void CreateObjectsTD();
// Set by CreateObjectsTD: the lookahead has not yet given its one-time note on this timetable.
extern bool LookaheadUnused;
// Frees the timetable module's lists, RegT and the sentinels; the globals become null.
void FreeObjectsTD();
