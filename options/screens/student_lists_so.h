#pragma once
// The options module's parameter, student and set lists. Each builder clears and fills the grid it is
// given (the main grid, the print grid or a dialog's) from the model and keeps nothing; column 0 holds
// the item's order number unless the list numbers its rows.
class TAdvStringGrid;

void ListSIParameters(TAdvStringGrid* asg);
void ListSIStudentNames(TAdvStringGrid* asg);
void ListSIStudentSort(TAdvStringGrid* asg);
void ListSIAssignStudentsToSets(TAdvStringGrid* asg);
// The set type comes as a number in GlobalInteger (1 roll class .. 8 spare field 3).
void ListSISetsSummary(TAdvStringGrid* asg);
void ListSIGenderBalance(TAdvStringGrid* asg);
