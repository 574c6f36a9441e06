#pragma once
// The room usage record allocations task: the record's classes by periods and its rooms, where a room
// column gives a class its own room; also the blocking-stage twin, which only shows.
namespace TPRURAllocationsUnit {

void FormatDisplay(bool ABlocked);
void ButtonsEnabled();
void AllocateRoomOnOff();
void sgClick();
void ColourLegends(bool ARoomAvailable, bool AInsufficientSeats, bool ARoomAllocated, bool AAllocatedWithSeatDeficit,
                   bool AAllocatedClash);

}  // namespace TPRURAllocationsUnit

void InstallRURAllocationsUnit();
