#pragma once
// The small list beside a teacher's cycle timetable: the teacher's commitments outside lessons
// (meetings, yard duties, unscheduled duties) and, with the teacher-load setting, each one's load in
// hundredths written with two decimals, the class load first and the total last.
class TAdvStringGrid;

// The timetable module has a list of the same name with its own rules.
namespace ListsQV {
void ListTRIndividualTeacherTimetablesSuppList(TAdvStringGrid* asg);
}
