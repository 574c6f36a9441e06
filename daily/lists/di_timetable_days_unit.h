#pragma once
// The timetable days screen: closing and reopening dates and weeks, day edits and their removal, and
// the colour legends of the calendar grids.
namespace DITimetableDaysUnit {
void FormatDisplay();
void ButtonsEnabled();
// The legends of the calendar grids of the timetable days, cycle start dates and activity dates tasks.
void ColourLegends();
void ClosureDay();
void ClosureWeek();
void DeleteDayEdit();
void DeleteDayEdits();
}  // namespace DITimetableDaysUnit

// The cycle start dates screen: the calendar grid with a check box in every open date.
namespace DICycleStartDatesUnit {
void FormatDisplay();
// Ticked, the cell's date starts a cycle; cleared, it no longer does.
void CheckBoxClick(int ACol, int ARow, bool AState);
}  // namespace DICycleStartDatesUnit

// Binds the routines of both screens.
void InstallTimetableDaysUnit();

inline constexpr char kDONoCloseFirstDate[] = "You cannot close the first date.";
inline constexpr char kDONoCloseLastDate[] = "You cannot close the last date.";
inline constexpr char kDONoCloseFirstWeek[] = "You cannot close the first week.";
inline constexpr char kDONoCloseLastWeek[] = "You cannot close the last week.";
