#pragma once
// The grid's editing modes (edit, add, quick edit), the chain that carries a typed value through the
// module's validation to its apply rule, clicks and the current item numbers, the clipboard and the
// deletion of a list record. The mode variables are those of a_string_grid_form_unit.h; SetAsgEditMode
// and GetAsgEditMode are declared there too.
#include <QString>

class TAdvStringGrid;

void CancelModes();  // every mode off; the grid's settings are left alone
void ASGEditSettings(bool value);

void SetAsgAddMode(bool value);
void SetAsgAddModeDirect(bool value);
bool GetAsgAddMode();

void SetQuickEditCol(int value, bool SameCol);
void SetQuickEditStr(const QString& value);
int GetAsgQuickEditStartCol();
int GetAsgQuickEditStartRow();
bool GetAsgQuickEditGrid();
QString GetAsgQuickEditStr();

void EscKeyResponse();
bool ParametersTask();

void AsgCellClick(int Acol, int arow);
// After the program moved the grid's cursor or changed what its cell names: the current item and the
// supplementary list follow the cell, as a click on it would.
void SelectedCellChanged();
void AsgDblClick(int Acol, int arow);
void SetTheNumberAsgClick(TAdvStringGrid* sg);

bool CellValidateProcess(int Acol, int arow, QString& Value);
bool CellValidate(int Acol, int arow, QString& Value);
bool EditApply(int Acol, int arow, QString& Value);
void QuickEditApply(int acol, int arow);

// The grid's cell-validate event: the chain's answer, the text before the edit when refused, and the
// module's default value.
void AsgCellValidate(int acol, int arow, QString& value, bool& valid);
// After the grid pasted a text into a cell: judged and applied like a typed one.
void AsgClipboardAfterPasteCell(int acol, int arow, const QString& value);

void ClipBoardCut(bool Cut);
bool ClipBoardCutActive();  // while the grid's own cut runs on behalf of ClipBoardCut
void ClipBoardPaste();
void AsgSLSelectedCell();
void AsgSLSelectedCells();

void DeleteRecord(bool APrompt);
