#pragma once
// The student attendance changes screen: students who attend another class instead of their own at a
// period of the active date.

namespace DPStudentAttendanceChangesUnit {

void FormatDisplay();
void ButtonsEnabled();
// Moves the students chosen in the add dialog.
void AddChanges();
// The row's student, by the order number in column 0: every change of the active date goes.
void DeleteStudent();
void DeleteAllStudents();
// A new roll class and class for every change of the row's student at the row's period.
void EditChanges();

}  // namespace DPStudentAttendanceChangesUnit

void InstallStudentAttendanceChangesUnit();
