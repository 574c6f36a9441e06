#pragma once
// The grids of the hand edits of a timetable: one day of it with the per-period edits marked, and the
// rooms and teachers to choose from for the current class in the current period. TTRollClassRow is the
// row finder of the roll-class timetable layouts.
class TAdvStringGrid;
class TRollClassTD;

void ListTPEditTimetable(TAdvStringGrid* asg);
void ListTPEditRoomOnOff(TAdvStringGrid* asg);
void ListTPEditTeacherOnOff(TAdvStringGrid* asg);

// The first row of the roll class: included roll classes from row 1, each as many rows as its class
// rows. A roll class not found answers the first row of the last included one, which the grid is made
// to have.
int TTRollClassRow(TAdvStringGrid* asg, const TRollClassTD* ARollClass);
