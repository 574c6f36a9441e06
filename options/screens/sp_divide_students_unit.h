#pragma once
// The divide-students task and its divided-class form: the grid of classes with their student lists,
// the second form that shows one option's divided classes on one line side by side, and the moves
// between them (cut and paste, drag and drop, quick edit), the maximum class size and the "Same" copy.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;

namespace SPDivideStudentsUnit {

void FormatDisplay();
bool SetColourLegends();  // true when a legend is shown
void ButtonsEnabled();
void DivideStudents();
void SameClass();
void PasteFromClipboard();
bool AllowDrop(int ACol);
void QuickEditApply(int ACol, int ARow, const QString& Value);
void MaxClassSize();
// Rows beyond a column's maximum class size take the fixed colour.
TColor BrushColorSetsDividedClass(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);

}  // namespace SPDivideStudentsUnit

void InstallDivideStudentsUnit();
