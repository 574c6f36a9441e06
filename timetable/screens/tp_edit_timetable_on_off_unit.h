#pragma once
// The teacher and room availability windows that the edit-timetable task opens for its current class:
// one row per teacher (room), one column per period; assigning writes a per-period edit of the class.
// The unit also answers a click in the allocation-stage on/off grids.
class TClassTD;
class TPeriodTD;
class TRoomTD;
class TTeacherTD;

namespace TPEditTimetableOnOffUnit {

void ButtonsEnabled();
// The period of the cursor's period column.
TPeriodTD* GetPeriod();
void AssignTeacher();
void AssignRoom();
void QuickListTeacher(TTeacherTD* AOld, TTeacherTD* ANew, TPeriodTD* APeriod, TClassTD* AClass);
void QuickListRoom(TRoomTD* AOld, TRoomTD* ANew, TPeriodTD* APeriod, TClassTD* AClass);
void AssignRoomAllPeriods();
void RemoveAllRoomsAssigned();
// Flips the window's sort on the load difference (rooms: clashes); the flag lasts for the run.
void SortOnLoadDifference();
void ShowTimetable();
void ONOFFSuppList();
void ColourLabelsTeacherEdit();
void ColourLabelsRoomEdit();

}  // namespace TPEditTimetableOnOffUnit

void InstallEditTimetableOnOffUnit();
