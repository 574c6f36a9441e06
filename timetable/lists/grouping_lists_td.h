#pragma once
// The records that tie class groups or groups together: multi-roll-class groups, bands, room usage
// records, adjacent allocations, same-teacher links and groups of one roll class sharing a colour, with
// the grids the sort dialog uses.
class TAdvStringGrid;

void ListTIMRCGs(TAdvStringGrid* asg);
void ListTIMRCGsSort(TAdvStringGrid* asg);
void ListTIBands(TAdvStringGrid* asg);
void ListTIBandsSort(TAdvStringGrid* asg);
void ListTIRURs(TAdvStringGrid* asg);
void ListTIRURsSort(TAdvStringGrid* asg);
void ListTIAdjacentAllocations(TAdvStringGrid* asg);
void ListTISameTeacher(TAdvStringGrid* asg);
void ListTIGroupsSameColour(TAdvStringGrid* asg);
