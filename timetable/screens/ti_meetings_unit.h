#pragma once
// The meetings task: the duplicate-code legend and button states, the edits of name, code and load,
// the teacher list of a meeting, deleting and copying meetings, and the check for meetings without
// teachers on leaving.
#include <QString>

namespace TIMeetingsUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);  // false: not applied
bool CheckOnClose();
void EditTeachers();
void DeleteMeeting();
void DeleteAllMeetings();
void CopyMeeting();

}  // namespace TIMeetingsUnit

void InstallMeetingsUnit();
