#pragma once
// The option grid as a table of option groups (rows) against grid lines (columns), for every task that
// shows it, the develop grid's three views, the students in conflict beside it and the two class reports.
class TAdvStringGrid;

// Renumbers the lines 1..n, then heads a column per line from AStartCol: every line up to the last
// holding classes in the develop grid, the included ones elsewhere.
void ASubListNamesGrLn(TAdvStringGrid* asg, int AStartCol);
// Each class into the cell of its option group's row (numbered in column 0) and its line's column.
void ASubListNamesGrdClss(TAdvStringGrid* asg);

void ListSPDevelopGrid(TAdvStringGrid* asg);
void ListSPDevelopGridAllDetailsCondensed(TAdvStringGrid* asg);
void ListSPDevelopGridCurrentLine(TAdvStringGrid* asg);
// The students in conflict on the main grid's current option and line, then the options they clash with.
void ListSPGridStudentsInConflict(TAdvStringGrid* asg);
void ListSPEditGridReport(TAdvStringGrid* asg);
void ListSRGridReport(TAdvStringGrid* asg);
