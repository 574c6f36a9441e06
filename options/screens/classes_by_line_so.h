#pragma once
// The assigned classes laid out like a timetable: a row per student, teacher or room, a column per grid
// line (or per preference number), each cell the class that row's person has there.
class TAdvStringGrid;

void ListSRStudentClassesbyLine(TAdvStringGrid* asg);
void ListSRStudentClassesbyPreference(TAdvStringGrid* asg);
void ListSRTeacherClassesbyLine(TAdvStringGrid* asg);
void ListSRRoomClassesbyLine(TAdvStringGrid* asg);
