#pragma once
// The lists that report how students were assigned: too few units, reserves used, missed options,
// success per preference number, each student's totals, and one student's options against the grid
// for assigning by hand.
#include <QString>

class TAdvStringGrid;
class TStudentSO;

// A preference number as the assign-to-student list shows it: " R" after a reserve, " *" after one
// beyond the student's units.
QString PrefNoText(const TStudentSO* AStudent, int APrefNo);

void ListSPStudentsNotEnough(TAdvStringGrid* asg);
void ListSPSPReserveAssigned(TAdvStringGrid* asg);
void ListSPMissedOptions(TAdvStringGrid* asg);
void ListSPSuccessRate(TAdvStringGrid* asg);
void ListSPAssignSummary(TAdvStringGrid* asg);
void ListSPAssignToStudent(TAdvStringGrid* asg);
