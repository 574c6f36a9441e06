#pragma once
// The timetable module's supplementary lists: the list of the selected cell of the current task.
class TAdvStringGrid;

void TheSuppListAsgTD(TAdvStringGrid* asg);
