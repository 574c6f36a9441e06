#pragma once
// The room allocation displays (processing and blocking stage): the current room's groups by periods.
// Unavailable periods are switched here cell by cell, the related lists are opened in the second form,
// and a click explains a clash or the last lookahead's requirement.
namespace TPRoomAllocationsUnit {

extern bool Blocking;  // the blocking-stage task is shown

void FormatDisplay(bool blocked);
// On the selected period column: adds an unavailable period where row 1 is empty, otherwise removes it.
void MakeUnAvailable();
void RoomsUnavailable();
void UnscheduledRooms();
void RoomsOnOffList();
void sgClick(int ACol, int ARow);

}  // namespace TPRoomAllocationsUnit

void InstallRoomAllocationsUnit();
