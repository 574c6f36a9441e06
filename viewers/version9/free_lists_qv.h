#pragma once
// Who or what is free in each period of the day chosen in the picker: one column per period, the free
// included teachers, rooms or students listed top-down. On the active day, unless the settings say
// otherwise, the day's changes count, and what is free only through them is shown on the change green.
class TAdvStringGrid;

void ListGRTeachersFree(TAdvStringGrid* asg);
void ListGRRoomsFree(TAdvStringGrid* asg);
void ListGRStudentsFree(TAdvStringGrid* asg);
