#pragma once
// The teacher comparison files task, shown on the second form: the linked timetable files with their
// status and weight on the first tab, and the colours of the comparison tabs.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;

namespace TITeachersCompareFilesUnit {

void ButtonsEnabled();
TColor BrushColor(TAdvStringGrid* sg, int ACol, int ARow, const QString& st, TColor AColor);
void sgClick();
void sgDblClick();
// Links a version-9 timetable file chosen in the open-file dialog; the open file and a repeat are refused.
void LinkTeacherCompareFile();
void RemoveTeacherCompareFile();
void SelectTeacherCompareFile();
void EditWeight();

}  // namespace TITeachersCompareFilesUnit

void InstallTeachersCompareFilesUnit();
