#pragma once
// The options module's answers to the grid's edit questions: which cells of the editable tasks take
// typing, how an entry is judged (the refusal goes into the grid's invalid-entry text) and normalised,
// what a new row starts with and how it becomes an item, what a combo editor offers, and the develop
// grid's Ctrl+F10 keys.
#include <QString>

#include "platform/grid/grid_types.h"

class TAdvStringGrid;

bool CanEditSO(TAdvStringGrid* asg, int ACol, int ARow);
bool CellValidateSO(int ACol, int ARow, const QString& Value);  // false: refused
void SetDefaultValueSO(int ACol, int ARow, const QString& Value, QString& Result, bool& Valid);
void PrepareAutoInsertSO(int ACol, int ARow);
bool AddApplySO(int ARow);  // true: the row became a student or an option
void CreateComboBoxSO(int ACol, int ARow);
void OnKeyDownSO(int& Key, TShiftState Shift);
void AsgRadioClickSO(int ACol, int ARow, int AIndex);
void SetStudentNumberFromStudentListSO(int ARow);

void InstallOptionsCellEditRules();
