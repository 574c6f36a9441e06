#pragma once
// The grids of the active date as a whole: who is absent when.
class TAdvStringGrid;

void ListDPTeachersAbsent(TAdvStringGrid* asg);
