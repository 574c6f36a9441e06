#pragma once
// The lists that report how students were assigned: too few units, reserves used, missed options,
// success per preference number, each student's totals, and one student's options against the grid
// for assigning by hand.
class TAdvStringGrid;

void ListSPStudentsNotEnough(TAdvStringGrid* asg);
void ListSPSPReserveAssigned(TAdvStringGrid* asg);
void ListSPMissedOptions(TAdvStringGrid* asg);
void ListSPSuccessRate(TAdvStringGrid* asg);
void ListSPAssignSummary(TAdvStringGrid* asg);
void ListSPAssignToStudent(TAdvStringGrid* asg);
