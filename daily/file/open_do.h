#pragma once
// The daily module's side of its files: the module's objects made when a file opens and freed when it
// closes, the timetable lists made afresh for every date, and making a date the active date.

// The calendar, the daily settings and lists, the published day list and a new empty list of published
// timetables; the daily document mapper is let go (a new one is made on first use).
void CreateObjectsDO();
// The timetable lists of the module, empty and new, before the timetable of a date is read; what the
// previous date's objects referred to is emptied first, so nothing points into the freed lists.
void RecreateObjectsDO();
// Everything of the open daily file, including the statistics and the records kept aside; the project's
// daily file and its timetable file become empty. Nothing escapes.
void FreeObjectsDO();

// Makes the date (its day part) the active date, no earlier than the first published start date, and
// reads it; true when it was loaded.
bool SetDateData(bool extendedRead, double date);
