#pragma once
// The allocation constraints on teachers' days (periods off, consecutive periods) and on the spread
// of groups over the cycle.
#include <QString>

namespace TIAllocationConstraintsUnit {

void FormatDisplay();
void EditApply(int ACol, int ARow, const QString& Value);  // the period constraints' "Periods" column
bool CheckOnClose();  // false while a teacher's periods off cannot be met
// The teachers the constraint of the cursor row applies to, picked in the selection dialog.
void SelectTeachers();

}  // namespace TIAllocationConstraintsUnit

void InstallAllocationConstraintsUnit();
