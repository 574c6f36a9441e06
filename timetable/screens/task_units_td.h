#pragma once
// Binds every timetable task unit that is written into the display, edit and button slots it serves.
void InstallTimetableTaskUnits();
