#pragma once
// The room-names task: legends, button states, the edits typed into its columns, the deletion of rooms
// and the view of their allotments.
#include <QString>

namespace TIRoomNamesUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
// A checked, trimmed value typed into (ACol, ARow) of the current grid; also the quick-edit apply.
void EditApply(int ACol, int ARow, const QString& Value);
void DeleteRoom();
void DeleteAllRoom();
// The room allotments in the second form; the task comes back afterwards, also after an exception, and
// the label, main and supplementary lists are rebuilt with edit mode on.
void RoomAllotments();

}  // namespace TIRoomNamesUnit

void InstallRoomNamesUnit();
