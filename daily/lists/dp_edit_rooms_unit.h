#pragma once
// The room edits screen: a lesson of the active date moved into another room for one period, or out of
// its room, on the lesson grid of the cancellations screen.

class TClassTD;
class TPeriodTD;

namespace DPEditRoomsUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgDblClick(int ACol, int ARow);
// The selected room cell's lesson: a new room edit, or with AUndo its edit removed.
void EditRoom(bool AUndo);
void UndoAllEdits();
// Another class of the class group, or of another class group of its MRCG, has the same timetabled room;
// with a period, a pair in which either class has a room edit there does not count.
bool RoomShare(TClassTD* AClass, const TPeriodTD* APeriod);

}  // namespace DPEditRoomsUnit

void InstallEditRoomsUnit();
