#pragma once
// The student file comparison task on the second form: linking, removing and selecting the compare
// files on the first tab, the clicks, and the colours that mark what differs on every tab.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;

namespace SIStudentsCompareFilesUnit {

void LinkStudentCompareFile();
void RemoveStudentCompareFile();
void SelectStudentCompareFile();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
void sgDblClick(int ACol, int ARow);
TColor BrushColor(TAdvStringGrid* sg, const QString& st, int ACol, TColor AColor, int ARow);
// A compare file is selected and exists on disk (the compare tabs need one).
bool StudentCompareFilePresent();

}  // namespace SIStudentsCompareFilesUnit

namespace SIStudentNamesUnit {
// Opens the comparison on the second form from the student names task, and puts the task back after.
void CompareFiles();
}  // namespace SIStudentNamesUnit

void InstallStudentsCompareFilesUnit();
