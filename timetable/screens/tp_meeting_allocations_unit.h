#pragma once
// The meeting allocations display: the selected meeting's row and its teachers' rows over the periods
// of the cycle, or over the blocking columns in the blocked task. The meeting is allocated, moved and
// made unavailable by hand here; the roll-class display's sieve and bring-over use the two primitives.
class TMeetingTD;
class TPeriodTD;

namespace TPMeetingAllocationsUnit {

void FormatDisplay(bool Blocking);
// The meeting's period in the model and its cell of the display copy; the manual flag is left alone.
void DeleteMeetingAllocation(TMeetingTD* Mtng, TPeriodTD* Prd);
void InsertMeetingAllocation(TMeetingTD* Mtng, TPeriodTD* Prd);
// The button actions, on the cursor cell.
void MakeUnAvailable();
void AllocateMeeting();
void MeetingsUnavailable();
void sgClick();

}  // namespace TPMeetingAllocationsUnit

void InstallMeetingAllocationsUnit();
