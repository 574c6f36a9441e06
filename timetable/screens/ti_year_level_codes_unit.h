#pragma once
// The year-level task: its legend, button states, code edits and the deletion of year levels.
#include <QString>

namespace TIYearLevelCodesUnit {

void SetColourLegends();
void ButtonsEnabled();
void EditApply(int ACol, int ARow, const QString& Value);
void DeleteYearLevel();
void DeleteAllYearLevel();

}  // namespace TIYearLevelCodesUnit

void InstallYearLevelCodesUnit();
