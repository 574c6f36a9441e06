#pragma once
// The period records of the cycle, day by day, in eight views chosen in the header: names, codes,
// loads, where site moves, doubles, triples and quadruples may end, and start and finish times.
#include <QString>

namespace TIPeriodDetailsUnit {

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
// A checked, trimmed value for (ACol, ARow) in the current view; also the quick-edit apply.
void EditApply(int ACol, int ARow, const QString& Value);
// A click on a start or finish cell of the times view opens the time picker for it.
void sgClick(int ACol, int ARow);
bool CheckOnClose();  // true: the task may be left
void ReplicateFirstday(bool AllPeriods);
void InsertPeriod();
void AppendPeriod();
void DeletePeriod();

}  // namespace TIPeriodDetailsUnit

void InstallPeriodDetailsUnit();
