#pragma once
// The reminder notes screen: the notes' dates and texts, copies to other dates, deletion, and the notes
// shown when their date becomes the active date.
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
// The notes of the active date, one box each or combined in one.
void ShowReminders();
}  // namespace DIReminderNotesUnit

void InstallReminderNotesUnit();
