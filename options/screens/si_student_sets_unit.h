#pragma once
// Students grouped by the sets of one kind: moved between sets by cut and paste or quick edit, roll
// classes taken from the grid classes they are assigned, and the set sizes; the gender balance of roll
// classes or year levels against houses or home groups; the file's data tables.
#include <QString>

namespace SISetsUnit {

void FormatDisplay();
void ButtonsEnabled();
void PasteFromClipboard();
void AsgClick(int ACol, int ARow, const QString& Value);  // a quick-edit click on a student
void SetSummary();
void RollClassesFromGrid();

}  // namespace SISetsUnit

namespace SIGenderBalanceUnit {
void FormatDisplay();
}

namespace SIViewFileDataUnit {
void FormatDisplay();
}

void InstallStudentSetsUnit();
