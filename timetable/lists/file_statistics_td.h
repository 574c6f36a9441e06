#pragma once
// Counts and load totals of the open timetable file.
class TAdvStringGrid;

void ListTRFileStatistics(TAdvStringGrid* asg);
