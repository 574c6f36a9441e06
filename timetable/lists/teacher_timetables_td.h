#pragma once
// The teachers' timetables of the report stage: every teacher for the current day, one teacher's whole
// cycle with its meetings and duties, and the teachers free in each period.
class TAdvStringGrid;

void ListTRTeacherTimetables(TAdvStringGrid* asg);
void ListTRIndividualTeacherTimetables(TAdvStringGrid* asg);
void ListTRIndividualTeacherTimetablesSuppList(TAdvStringGrid* asg);
void ListTRUnscheduledTeachers(TAdvStringGrid* asg);
void ListTRUnscheduledTeachersAllDays(TAdvStringGrid* asg);
