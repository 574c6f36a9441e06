#pragma once
// The timetable module's supplementary lists: what the pane shows for the selected cell of a task.
class TAdvStringGrid;

void TheSuppListAsgTD(TAdvStringGrid* asg);
