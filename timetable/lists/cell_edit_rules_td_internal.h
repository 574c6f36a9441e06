#pragma once
// What the two halves of the timetable edit rules share.
#include <QString>

#include "core/task_names.h"

class TAdvStringGrid;
class TClassGroupTD;

namespace CellEditTD {
TTaskTD CurrentTask();
int HeaderView();                                  // the header's view choice; -1 without one
QString Heading(TAdvStringGrid* asg, int ACol);    // row 0, trimmed
int WholeNumber(const QString& text, int fallback);
int NoSites();
void Refuse(const QString& message);               // the message the grid shows for a refused entry
TClassGroupTD* ClassInformationGroup(int ACol);    // the current roll class's group at that block
}  // namespace CellEditTD
