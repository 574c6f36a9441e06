#pragma once
// The remaining options reports: the courses students take, the current student's timetable, each
// student's timetable classes by where they come from, the linked timetable's teachers and the file's
// counts.
class TAdvStringGrid;

void ListSRStudentCourses(TAdvStringGrid* asg);
// The students of the main grid's current course row, into the grid given.
void ListSRStudentCoursesSupplist(TAdvStringGrid* asg);
void ListSRStudentTimetable(TAdvStringGrid* asg);
// Also shows the task's five legends for the kinds of class it met.
void ListSRTimetableFileClasses(TAdvStringGrid* asg);
void ListSRTeacherDetails(TAdvStringGrid* asg);
void ListSOFileStatistics(TAdvStringGrid* asg);

// The legends of the timetable-file classes: added, students to classes, banded, core, options classes.
void TimetableFileClassesLegends(const bool AShown[5]);
