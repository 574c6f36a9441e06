#pragma once
// Student lists many options displays share: the students of a list a caller has just worked out, with
// or without their nominated options, and the marking of the comparison lists' key cells that the
// compared columns lack.
#include <QList>

class TAdvStringGrid;
class TClassSO;
class TStudentSO;

// The included students of the list, by order number, under a class header when a class is given. The
// list loses its students that are not included; with AFree it is deleted afterwards.
void ListStudentsFromList(TAdvStringGrid* asg, QList<TStudentSO*>* AList, TClassSO* AClass, bool AFree);
// The students of the list in its order, each with its nominated options; the list is emptied.
void ListStudentPreferencesFromList(TAdvStringGrid* asg, QList<TStudentSO*>* AList);
// Colours the column-1 cells of the shown comparison tab whose text a compared column lacks.
void ShowDiffrencesInCurrentList(TAdvStringGrid* asg);
// The same by tab number, for a grid not on the second form.
void ShowDiffrencesInList(TAdvStringGrid* asg, int ATab);
