#pragma once
// The three preference entry tasks of the current student: by mouse in one block of option rows
// (preference numbers in column 1), by mouse in three blocks (preference numbers in columns 2, 5 and
// 8, each block's order number two columns to the left), and by keyboard (row n is preference n, the
// option's number in column 1, one empty entry row after the last).
#include <QString>

namespace SIPreferencesUnit {

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegend();  // "Reserve preference" while the student has reserves
void SetCol();           // the cursor onto the preference column
void InsertPreference(bool AAsk);
void DeletePreference();
void sgDblClick(int ACol, int ARow);
bool CheckOnClose();     // the mouse tasks: gaps in the numbers are asked about
bool EditApply(int ACol, int ARow, const QString& Value);  // the keyboard task

}  // namespace SIPreferencesUnit

void InstallPreferencesUnit();
