#pragma once
// The meeting allocations display: the selected meeting's row and its teachers' rows over the periods
// of the cycle, or over the blocking columns in the blocked task. The meeting is allocated, moved and
// made unavailable by hand here.
namespace TPMeetingAllocationsUnit {

void FormatDisplay(bool Blocking);
// The button actions, on the cursor cell.
void MakeUnAvailable();
void AllocateMeeting();
void MeetingsUnavailable();
void sgClick();

}  // namespace TPMeetingAllocationsUnit

void InstallMeetingAllocationsUnit();
