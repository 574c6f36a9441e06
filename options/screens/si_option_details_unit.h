#pragma once
// The option details task: one row per option with its name, code, board code, sub-grids, units,
// gender, maximum class size, the two multi-sub-grid flags and the spare field. Column 0 holds the
// option's order number; the columns after the board code are found by their headings.
#include <QString>

class TOptionRwSO;

namespace SIOptionDetailsUnit {

extern bool UpdateNames;  // a name, code or sub-grid count changed: names are rebuilt on leaving
extern bool UpDateUnits;  // units changed: the students' unit counts are reset on leaving

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
bool EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();
void FindReplace();
void CharCode(QChar ATypeOf);  // 'I' insert, 'D' delete, 'E' edit
void DeleteOption();
// The code-character change at APosition (1-based) applied to every option's code.
void ApplyCharCode(QChar ATypeOf, int APosition, QChar AExisting, QChar ANew);
// Refused while a constraint group holds one of its sub-grid options; with messages the user confirms.
bool IfOptionRwOkToDelete(TOptionRwSO* OptnRw, bool ShowMessage);
// The cursor row's option may drop to that many sub-grids; the grid's invalid-entry text says why not.
bool IfSubGridNoReductionOk(int NewNoSubGridsOn);

}  // namespace SIOptionDetailsUnit

void InstallOptionDetailsUnit();
