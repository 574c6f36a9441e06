#pragma once
// The preferences summary (each included student's units to assign, units nominated and preferences,
// with bulk changes to the included students) and the two tasks listing the students nominating options.
#include <QString>

namespace SIPreferenceSummaryUnit {

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
bool EditApply(int ACol, int ARow, const QString& Value);  // the "Assign" column
void TheList();  // after a bulk change
void GlobalEntry();
void CopySubGridNomination();
void DeleteNominations();
void Adjust();
void Equal();

}  // namespace SIPreferenceSummaryUnit

void InstallPreferenceSummaryUnit();
