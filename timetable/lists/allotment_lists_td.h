#pragma once
// What a teacher, a room or a multi roll class group has been given before allocation, and the lines of
// the constraint report.
class TAdvStringGrid;

void ListTITeacherLoads(TAdvStringGrid* asg);
void ListTIRoomAllotmentsAll(TAdvStringGrid* asg);
void ListTITeacherAllotments(TAdvStringGrid* asg);
void ListTIRoomAllotments(TAdvStringGrid* asg);
void ListTIMRCGClasses(TAdvStringGrid* asg);
void ListTRequireConstraints(TAdvStringGrid* asg);
