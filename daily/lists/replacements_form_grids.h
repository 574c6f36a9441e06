#pragma once
// The two grids of the replacements form, as its screens and the list dispatch reach them: through the
// form's unit routines, so no screen depends on the form itself.
class TAdvStringGrid;

TAdvStringGrid* ReplacementsTopGrid();  // null while the form is not made
TAdvStringGrid* ReplacementsBtmGrid();
// Fills the grid again through its list routine, keeping the selected row where it was.
void RebuildKeepingRow(TAdvStringGrid* AGrid, void (*AList)(TAdvStringGrid*));
