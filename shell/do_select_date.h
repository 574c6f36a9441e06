#pragma once
// Choosing the active date of the daily file on the calendar grid of the second form; the same screen
// picks a date for the reminder notes.
#include <QString>

extern bool selectReminderNoteDate;  // OK only hands back the picked cell's text
extern QString getSelectDate;        // that text
extern int getSelectDateValue;       // and its date

namespace DISelectDateUnit {
// Opens the screen; the daily task before it is current again afterwards.
void SelectDate();
void ButtonsEnabled();
void OkDates(bool AOk);
// The screen as a date picker: the picked date, 0 when it was closed without a pick.
int PickReminderDate();
}  // namespace DISelectDateUnit

void InstallSelectDateUnit();

inline constexpr char kDONoClosureDate[] = "You cannot select a closure date.";
