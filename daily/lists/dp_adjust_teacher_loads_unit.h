#pragma once
// The adjust-teacher-loads screen: a counted load and a note a teacher earns on the active date for work
// the timetable does not show.
#include <QString>

namespace DPAdjustTeacherLoadsUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
// A checked "Counted" (column 2) or "Notes" (column 5) value for the row's teacher.
void EditApply(int ACol, int ARow, const QString& AValue);
void DeleteAdjustment();

}  // namespace DPAdjustTeacherLoadsUnit

void InstallAdjustTeacherLoadsUnit();
