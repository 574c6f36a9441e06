#pragma once
// The timetable module's answers to the grid's edit questions: which cells take typing, what a combo
// editor offers, what a new row starts with, how a typed value is judged and normalised, where an
// accepted value goes, what keys, drag, drop and paste do, and whether the task may be left.
#include <QString>

#include "platform/grid/grid_types.h"

class TAdvStringGrid;

bool CanEditTD(TAdvStringGrid* asg, int ACol, int ARow);
void CreateComboBoxTD(int ACol, int ARow);
void PrepareAutoInsertTD(int ACol, int ARow);
bool CellValidateTD(int ACol, int ARow, const QString& Value);  // false: refused, message in the grid
QString SetDefaultValueTD(int ACol, int ARow, const QString& Value, bool Valid);
bool EditApplyTD(int ACol, int ARow, const QString& Value);
bool AddApplyTD(int ARow);
void QuickEditApplyTD(int ACol, int ARow, const QString& Value);
void DeleteKeyTD();
void OnKeyDownTD(int& Key, TShiftState Shift);
void ClipBoardPasteTD();
void EscResponseTD();
bool OnDragTD(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag);
bool AllowDropTD(int ACol);
void SetTheNumberTD();
QString EllipseBtnClickTD(const QString& Text, int ACol, int ARow);
bool CheckOnCloseTD();

// Binds the rules above into the grid framework's timetable rules.
void InstallTimetableCellEditRules();
