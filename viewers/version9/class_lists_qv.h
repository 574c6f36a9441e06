#pragma once
// Class lists "across" for the selected teacher, emergency teacher, room, class name (or every included
// class name) or roll class of the current viewer task: one column per class, its heading rows on top and
// its students below. Over the cycle from the timetable alone, or for the active day, one column per
// class and period with the day's changes applied and marked.
#include <QString>

class TAdvStringGrid;

// The deepest row used by the list being built.
extern int MaxRow;

// The value is not yet one of the cell's lines (compared without regard to case); false for no value.
bool NotInCell(const QString& ACell, const QString& AValue);

void ListGRClassLists(TAdvStringGrid* asg);
void ListGRClassListsToday(TAdvStringGrid* asg);
