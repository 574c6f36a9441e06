#pragma once
// The named-list displays of the information stage: year levels, roll classes, rooms (the editable list
// and the read-only one), unscheduled duties and yard-duty areas. The same routines fill the sort
// dialog's grid.
class TAdvStringGrid;

void ListTIYearLevelCodes(TAdvStringGrid* asg);
void ListTIRollClassNames(TAdvStringGrid* asg);
// Included rooms on a display grid; every room on any other grid (the sort dialog's).
void ListTIRoomNames(TAdvStringGrid* asg);
void ListTIRoomList(TAdvStringGrid* asg);
void ListTIUnscheduledDuties(TAdvStringGrid* asg);
void ListTIYardDutyAreaNames(TAdvStringGrid* asg);
