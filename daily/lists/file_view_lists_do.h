#pragma once
// The displays of the daily file itself: one table of the open file, its statistics, the uncounted
// replacements per teacher, and the published timetables of its folder.
class TAdvStringGrid;

void ListFileViewDO(TAdvStringGrid* asg);
void ListFileStatistics(TAdvStringGrid* asg);
void ListTeacherUnCountedRepsCycle(TAdvStringGrid* asg);
void ListDRPublishTimetables(TAdvStringGrid* asg);
