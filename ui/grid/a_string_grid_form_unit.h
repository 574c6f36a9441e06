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

// The point last remembered over the grid, in pixels; the supplementary list keeps clear of it.
extern int ASgColPos;
extern int ASgRowPos;
void SetCursorPoints(int x, int y);

// Whether the current task lets its grid be edited; no task allows it until its list rules exist.
bool CanEditTask();
// Whether the current grid task may be left; true until the module's own checks exist.
bool CheckOnClose();
// Resets the grid for a new task: cleared, and visible only when the task uses a grid.
void InitialiseGrid();
