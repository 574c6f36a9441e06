#pragma once
// When rooms are free or in use: the free rooms of the day and of the cycle, and the room on/off grid
// in full or compressed form.
class TAdvStringGrid;

void ListTRUnscheduledRooms(TAdvStringGrid* asg);
void ListTRUnscheduledRoomsAllDays(TAdvStringGrid* asg);
void ListTRRoomsOnOff(TAdvStringGrid* asg);
void ListTRRoomsOnOffCompress(TAdvStringGrid* asg);
