#pragma once
// The room-names task: legends, button states, the edits typed into its columns and the deletion of rooms.
#include <QString>

namespace TIRoomNamesUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
// A checked, trimmed value typed into (ACol, ARow) of the current grid; also the quick-edit apply.
void EditApply(int ACol, int ARow, const QString& Value);
void DeleteRoom();
void DeleteAllRoom();

}  // namespace TIRoomNamesUnit

void InstallRoomNamesUnit();
