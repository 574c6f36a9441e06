#pragma once
// The yard-duty area task: its legend, button states, edits and the deletion of an area.
#include <QString>

namespace TIYardDutyAreaNamesUnit {

void SetColourLegends();
void ButtonsEnabled();
void EditApply(int ACol, int ARow, const QString& Value);
void DeleteYardDutyAreaName();

}  // namespace TIYardDutyAreaNamesUnit

void InstallYardDutyAreaNamesUnit();
