#pragma once
// The views of the student file comparison, one per tab of the second form: the linked compare files,
// then the open options file beside the selected compare file (preferences, classes, one student's
// options, success rates, classes per option, student names, option names, tallies). The second file is
// read through the comparison tables; a view reads it again once the file list has been shown.
class QString;
class TAdvStringGrid;

void ListSIStudentsFileCompare(TAdvStringGrid* asg);                        // tab 0
void ListSICompareStudentOptions(TAdvStringGrid* asg);                      // tab 1
void ListSICompareStudentClasses(TAdvStringGrid* asg);                      // tab 2
void ListSICompareStudentOptionsAndClassesShortList(TAdvStringGrid* asg);   // tabs 1 and 2, cb1 at 1 or 2
void ListSICompareOptionsAssignedtoStudents(TAdvStringGrid* asg);           // tab 3
void ListSPCompareSuccessRate(TAdvStringGrid* asg);                         // tab 4
void ListSPCompareNumberOfClasses(TAdvStringGrid* asg);                     // tab 5
void ListSICompareStudentNames(TAdvStringGrid* asg);                        // tab 6
void ListSICompareStudentNamesShowMissingStudents(TAdvStringGrid* asg);
void ListSICopmareOptionDetails(TAdvStringGrid* asg);                       // tab 7
void ListSICopmareOptionDetailsShowMissingStudents(TAdvStringGrid* asg);
void ListSICompareTallies(TAdvStringGrid* asg);                             // tab 8

// The second file's counts beside an open file's success-rate list already in the grid.
void AddCompareSuccessRate(TAdvStringGrid* asg);
// True when the row pair from ARow (the open file's row, then the compared file's) differs: a preference
// cell of one row has no equal among the preference cells of the other.
bool CompareRows(TAdvStringGrid* asg, int ARow);

// The selected compare file's number among the linked compare files (1 for the first), 0 for none.
int SelectedCompareFileNumber();
// The reading rule every comparison view follows: the selected file must exist (else the error names
// it), and its tables are read when they are not yet. False when the view must go no further.
bool CompareTablesReady();
