#pragma once
// The timetable days screen: closing and reopening dates and weeks, day edits and their removal, and
// the colour legends of the calendar grids.
#include <QString>

namespace DITimetableDaysUnit {
void FormatDisplay();
void ButtonsEnabled();
// The legends of the calendar grids of the timetable days, cycle start dates and activity dates tasks.
void ColourLegends();
void ClosureDay();
void ClosureWeek();
void DeleteDayEdit();
void DeleteDayEdits();
// Asks before the timetable day of ADate becomes the day named AValue; the open date's data is
// reloaded after the edit when the user agreed to that too.
bool ValidateCurrentDate(const QString& AValue, int ADate);
// The day edit of the cell's date: none when the date's own day is chosen again.
void EditApply(int ACol, int ARow, const QString& AValue);
// The set-days dialog: a set day from the chosen date with the chosen timetable day.
void SetTimetableDays();
// The reload the last confirmed edit of the open date asks for.
bool RefreshRequested();
}  // namespace DITimetableDaysUnit

// The cycle start dates screen: the calendar grid with a check box in every open date.
namespace DICycleStartDatesUnit {
void FormatDisplay();
// Ticked, the cell's date starts a cycle; cleared, it no longer does.
void CheckBoxClick(int ACol, int ARow, bool AState);
// The set-cycle-dates dialog: every cycle starts on one weekday or on one timetable day.
void SetCycleDates();
}  // namespace DICycleStartDatesUnit

// Binds the routines of both screens.
void InstallTimetableDaysUnit();

inline constexpr char kDONoCloseFirstDate[] = "You cannot close the first date.";
inline constexpr char kDONoCloseLastDate[] = "You cannot close the last date.";
inline constexpr char kDONoCloseFirstWeek[] = "You cannot close the first week.";
inline constexpr char kDONoCloseLastWeek[] = "You cannot close the last week.";
inline constexpr char kDOEditOpenDate[] =
    "You have edited the timetable day of the date you have open. If this is correct you will automatically have "
    "your data refreshed.";
inline constexpr char kDODayDataDeleted[] =
    "All day specific data entered will be deleted as a different timetable day will now be associated with this "
    "date.";
inline constexpr char kDONoDayData[] = "No data has been entered for this date.";
inline constexpr char kDOSetDaysReopen[] =
    "For these changes to take effect save, close and reopen the Dazer Ovurududo file now.";
