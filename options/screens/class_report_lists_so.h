#pragma once
// The lists of students in the grid's classes: the grid with its class lists, the students kept out of a
// class, the divided classes of one option on one line side by side, each class's students, the
// students of an option, each student's options and classes, tagged lines and same-class groups.
class TAdvStringGrid;

void ListSRGridStudentLists(TAdvStringGrid* asg);
void ListSPSetsNotAssign(TAdvStringGrid* asg);
// Also leaves the classes it shows as columns, column k the entry k - 1, in ClassSOListTemp.
void ListSPSetsDividedClass(TAdvStringGrid* asg);
void ListSRStudentsAssignedClasses(TAdvStringGrid* asg);
void ListSRStudentsAssignedOption(TAdvStringGrid* asg);
void ListSROptionsAssignedtoStudents(TAdvStringGrid* asg);
void ListSRStudentsAllOptions(TAdvStringGrid* asg);
// Renumbers the lines first (the line list counts as changed only when a number moves).
void ListSRTaggedLines(TAdvStringGrid* asg);
void ListSRSameStudentsClasses(TAdvStringGrid* asg);
