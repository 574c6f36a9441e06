#pragma once
// The daily model's objects of the daily module or the staff viewer: created when its file opens, freed
// when it closes. The timetable lists of the module are the timetable model's (CreateTimetableObjects).
#include "core/task_names.h"

struct TModelFacts;

// DOM: the calendar CalDO, MiscDO, the previous teachers, the reason lists, reminder notes, bulletins,
// unsupervised classes and files used; QV: the viewer's copies of those it has. Freeing also frees the
// module's day timeline; the globals become null.
void CreateDailyObjects(TModule AModule);
void FreeDailyObjects(TModule AModule);

// What the shell reads of the daily model: the active date, its day and the list counts; filled when the
// daily module's objects are created.
void FillDailyModelFacts(TModelFacts& AFacts);
