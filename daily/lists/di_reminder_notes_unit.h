#pragma once
// The reminder notes screen: the notes' dates and texts, copies to other dates and deletion; the notes of a
// date made active are shown by ShowReminders (daily/processing).
#include <QString>

namespace DIReminderNotesUnit {
void FormatDisplay();
void ButtonsEnabled();
// The note of the grid row: column 1 its date (the value is a formatted date), column 2 its text.
void EditApply(int ACol, int ARow, const QString& AValue);
// Column 1: the date picked for the note of the row.
void EditReminderNote(int ACol, int ARow);
void DeleteReminder();
// A new note with the row's text on the picked date.
void CopyReminderNote(int ARow);
}  // namespace DIReminderNotesUnit

void InstallReminderNotesUnit();
