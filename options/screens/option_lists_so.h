#pragma once
// The options module's option, preference, tally and conflict-matrix lists, and the two supplementary
// lists of the current student's preferences and of the sub-grid options. Each builder clears and fills
// the grid it is given and keeps nothing; column 0 holds the item's order number.
#include <QList>

class TAdvStringGrid;
class TOptionSbSO;
class TStudentSO;

// The included sub-grid options, in list order.
QList<TOptionSbSO*> IncludedOptionsSbSO();
// The included students, in list order.
QList<TStudentSO*> IncludedStudentsSO();
// The sub-grid options picked in the selection dialog, in its order, with the count of names chosen;
// false after Cancel.
bool PickOptionsSbSO(QList<TOptionSbSO*>& AOptions, int* AChosen = nullptr);
// The included students who nominate the option (reserve nominations with AReserves), in list order.
QList<TStudentSO*> StudentsNominatingSO(const TOptionSbSO* AOption, bool AReserves);

void ListSIOptionDetails(TAdvStringGrid* asg);
void ListSIStudentPreferencesSummary(TAdvStringGrid* asg);
// The current student's preferences; on the main grid label 1 names the student.
void ListSIPreferencesMouse1(TAdvStringGrid* asg);
void ListSIPreferencesMouse3(TAdvStringGrid* asg);
void ListSIPreferencesKeyboard(TAdvStringGrid* asg);
void ListSIStudentsNominatingOptions(TAdvStringGrid* asg);
void ListSITallies(TAdvStringGrid* asg);
void ListSIConflictMatrix(TAdvStringGrid* asg);
void ListSIStudentsPrefList(TAdvStringGrid* asg);
void ListSIOptionNames(TAdvStringGrid* asg);
