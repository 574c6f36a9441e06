#pragma once
// One day of the timetable for every included room or class name.
class TAdvStringGrid;

void ListTRRoomTimetables(TAdvStringGrid* asg);
void ListTRClassTimetables(TAdvStringGrid* asg);
