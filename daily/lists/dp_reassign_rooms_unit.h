#pragma once
// The room reassignment screen: the lessons of its upper grid (and the day activities' extra room needs)
// get a replacement room from the lower grid or from the full list of rooms, lose it again or lose their
// room edit, and take notes. A lesson leading a shared room carries its sharing partners with it.
#include <QString>

class TPeriodYardDutySessionTD;
class TRoomStatusDO;

namespace DPReassignRoomsUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgClickTop();
void sgClickBtm();
void sgDbClickTop(bool AllowRemove);
void SelectReplacement();
bool EditApply(int ACol, int ARow, const QString& AValue);
void FindNextRep();
// The session and the room status of the upper grid's selected row; null when none.
TPeriodYardDutySessionTD* FindPeriodTop();
TRoomStatusDO* GetRoomStatusTop();
// The selected row's lesson is taken by an emergency teacher.
bool UseEmergency();

}  // namespace DPReassignRoomsUnit

void InstallReassignRoomsUnit();
