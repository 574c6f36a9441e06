#pragma once
// The unscheduled-duties task: its legend, button states, edits and the deletion of duties.
#include <QString>

namespace TIUnscheduledDutiesUnit {

void SetColourLegends();
void ButtonsEnabled();
// False, with the duty's teacher kept, for a teacher that is not recorded.
bool EditApply(int ACol, int ARow, const QString& Value);
void DeleteUnscheduledDuty();
void DeleteAllUnscheduledDuties();

}  // namespace TIUnscheduledDutiesUnit

void InstallUnscheduledDutiesUnit();
