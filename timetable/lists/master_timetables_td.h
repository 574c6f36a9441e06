#pragma once
// The whole-school timetable of a day or of every day: one block of rows per roll class, the classes
// of each period in its cells, and the teachers and rooms free in each period. The same list serves the
// master, faculty and RUR timetables.
class TAdvStringGrid;
class TMRCGTD;
class TRollClassTD;

void ListTRMasterTimetable(TAdvStringGrid* asg);

// The row frame of the last timetable the list built in asg: the roll class whose rows hold the grid
// row, and the multi roll class group of the class written in a cell. None outside the frame.
const TRollClassTD* MasterTimetableRollClassOfRow(const TAdvStringGrid* asg, int ARow);
const TMRCGTD* MasterTimetableMRCGAt(const TAdvStringGrid* asg, int ACol, int ARow);
