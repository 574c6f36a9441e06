#pragma once
// The room availability screen: rooms made available or unavailable at the sessions of the active date,
// each change with a room availability reason.

class TRoomAvailabilityReasonDO;
class TRoomStatusDO;

namespace DPRoomAvailabilityUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
void sgDoubleClick(int ACol, int ARow);
// The period toggles of the selected cell; without a reason one is picked when needed.
void AvailablePeriod(TRoomAvailabilityReasonDO* AReason);
void UnavailablePeriod(TRoomAvailabilityReasonDO* AReason);
void AvailableDay();
void UnavailableDay();
void EditReason();
// The day's change from the clicked cell (its status or none), and its removal.
void AddSameAvailabilityToDay(TRoomStatusDO* AStatus, bool AAvailable);
void RemoveSameAvailabilityFromDay(TRoomStatusDO* AStatus, bool AAvailable);

}  // namespace DPRoomAvailabilityUnit

void InstallRoomAvailabilityUnit();
