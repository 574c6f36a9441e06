#pragma once
// The report of everything wrong with the allocated timetable: clashes of teachers and rooms, moves
// between sites, missing teachers and rooms, unavailability, meetings, seats and room usage records.
class TAdvStringGrid;

void ListTPCheckTimetable(TAdvStringGrid* asg);
