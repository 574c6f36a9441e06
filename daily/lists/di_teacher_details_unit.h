#pragma once
// The daily teacher, emergency teacher and previous teacher screens: the teachers' replacement
// settings, the uncounted allowance from the underload, removing an emergency teacher and making a
// previous teacher an emergency teacher.
#include <QString>

namespace DITeacherDetailsUnit {
void FormatDisplay();
void ButtonsEnabled();
// The teacher whose code is in column 4 of the row: eligibility, priority, uncounted, limits, phones.
void EditApply(int ACol, int ARow, const QString& AValue);
// Every daily teacher's uncounted allowance becomes its underload.
void CopyUnderloadToUncounted();
}  // namespace DITeacherDetailsUnit

namespace DIEmergencyTeacherDetailsUnit {
// False, after the message, for a code of a daily teacher or of a previous teacher; other emergency
// teachers' codes are not compared.
bool ValidateEmergencyTeacherCode(const QString& ACode);
void FormatDisplay();
void ButtonsEnabled();
// The emergency teacher whose order number is in column 0 of the row, by the column's heading; the
// row's name is rewritten.
void EditApply(int ACol, int ARow, const QString& AValue);
// After the question: the emergency teacher of the current row, with the replacements he takes on the
// active date and their statistics.
void RemoveEmergencyTeacher();
}  // namespace DIEmergencyTeacherDetailsUnit

namespace DIPreviousTeachers {
void FormatDisplay();
}  // namespace DIPreviousTeachers

namespace DIPreviousTeachersUnit {
void ButtonsEnabled();
// The legend " Emergency Teacher " while a listed previous teacher is one.
void SetColourLegend(bool AEmergencyTeacher);
// The previous teacher of the current row (by its GUID) becomes an emergency teacher, or stops being one.
void CreateEmergencyTeacher();
}  // namespace DIPreviousTeachersUnit

void InstallTeacherDetailsUnits();

inline constexpr char kDOEmergencyCodeInUse[] =
    "The code you entered is being used by another teacher in either the current timetable or in a previous "
    "timetable.";
