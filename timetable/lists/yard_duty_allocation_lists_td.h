#pragma once
// The lists of placing yard duties by hand: what each teacher does in every period and session of the
// day with the duties still to place, the open duties of one session, and the areas a teacher may not
// be given.
class TAdvStringGrid;
class TYardDutySessionTD;

void ListTPAllocateYardDuties(TAdvStringGrid* asg);
// The session of the main grid's current column; none outside the session columns.
TYardDutySessionTD* YardDutySessionOfMainColumn();
// The open duties of the session under the main grid's current column.
void ListTPYardDutiesNotAllocated(TAdvStringGrid* asg);
void ListTPYardDutyAreasTeachersUnavailable(TAdvStringGrid* asg);
