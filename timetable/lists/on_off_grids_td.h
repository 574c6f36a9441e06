#pragma once
// The on/off grids of the included teachers and rooms: by period, compressed to a column per day, and
// on block columns, with the selected groups above them and how often each item collides with them.
class TAdvStringGrid;

void ListTPTeachersOnOff(TAdvStringGrid* asg);
void ListTPTeachersOnOffCompress(TAdvStringGrid* asg);
void ListTPRoomsOnOff(TAdvStringGrid* asg);
void ListTPRoomsOnOffCompress(TAdvStringGrid* asg);
void ListTPBlockedTeachersOnOff(TAdvStringGrid* asg);
void ListTPBlockedRoomsOnOff(TAdvStringGrid* asg);
