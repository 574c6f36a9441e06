#pragma once
// The whole cycle of the current room, class name, roll class or student, days by periods.
class TAdvStringGrid;

void ListTRIndividualRoomTimetables(TAdvStringGrid* asg);
void ListTRIndividualClassTimetables(TAdvStringGrid* asg);
void ListTRIndividualRollClassTimetables(TAdvStringGrid* asg);
void ListTRStudentTimetable(TAdvStringGrid* asg);
