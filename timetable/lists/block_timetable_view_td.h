#pragma once
// The blocked allocations of the processing stage as a timetable: a row per roll class, with further
// rows for the further classes of its blocks, and a column per included period.
class TAdvStringGrid;

void ListTPBlockRollClassAllocationsTimetableView(TAdvStringGrid* asg);
