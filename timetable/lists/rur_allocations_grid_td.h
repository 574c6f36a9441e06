#pragma once
// The allocation grid of the current room usage record: the classes it covers with their allocation
// letters, its rooms with the periods they are taken, and for classes without a room how often each
// room is taken or unavailable when they are allocated.
class TAdvStringGrid;

void ListTPRURAllocations(TAdvStringGrid* asg, bool blocking);
