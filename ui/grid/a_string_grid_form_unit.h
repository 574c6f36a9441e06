#pragma once
// Which of the two grid forms is current, and the editing modes shared by both grids.
class TAdvStringGrid;

void SetAsg(bool SecondForm);
TAdvStringGrid* GetAsg();   // the current grid; null while its form does not exist
TAdvStringGrid* MainAsg();  // always the main form's grid
TAdvStringGrid* GetAsg2();  // always the second form's grid

extern bool AsgEditMode;     // edit mode is on
extern int AsgQuickEditCol;  // the column of quick edit; -1 when quick edit is off

bool GetAsgEditMode();
void SetAsgEditMode(bool value);
int GetAsgQuickEditCol();
