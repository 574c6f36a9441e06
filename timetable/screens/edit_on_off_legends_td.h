#pragma once
// The legends of the teacher and room availability windows of the edit timetable.
namespace TPEditTimetableOnOffUnit {

void ColourLabelsTeacherEdit();
// The seat legend stands only while the timetable has students.
void ColourLabelsRoomEdit();

}  // namespace TPEditTimetableOnOffUnit

// Hands both to the second form, which shows them when it formats the windows.
void InstallEditOnOffLegends();
