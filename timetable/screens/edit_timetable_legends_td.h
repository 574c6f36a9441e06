#pragma once
// The header legends of the edit-timetable grid, one per flag that is set.
void ColourLabels(bool AEdit, bool ANotAssigned, bool AClash, bool ABlank, bool ASeatDeficit, bool AShared);
