#pragma once
// The first-generation engine's allocation step: one group or meeting into one column of PossibleAA,
// with every cell the placement rules out closed at once, and the batch it belongs to confirmed or
// taken back.
#include <QString>

#include "timetable/analysis/analysis_state.h"

class TAdvStringGrid;
class TGroupTD;

namespace FirstGeneration {

// Places GrpNo at PrdNo when FeasibilityValue is 0 and the cell is open; AType and AllocNo are recorded.
void autoAllocate(AllocateType AType, int AllocNo, int PrdNo, int GrpNo);
void bandCompatibilityTest(int GrpNo, TGroupTD* Grp);
void ConfirmAllocations();  // 4 -> 2, 5 -> 3
void RemoveAllocations();   // the batch undone
void dCheckFix(int grpNo);
// The one placed group or meeting at PrdNo that clashes with GrpNo; 0 for none or several.
int findClashingGroup(int GrpNo, int PrdNo);
// How many placed rows at PrdNo other than GrpNo and AExcept clash with GrpNo, counted up to 2 (found
// through the clash table's column bits), and the last of them in ALast (0 for none).
int PlacedClashingRows(int GrpNo, int PrdNo, int AExcept, int& ALast);
// Writes a text into the current grid (while AddClass is set) and repaints that cell at once.
void ShowInGrid(int ACol, int ARow, const QString& AText);
// While AddClass is set, the group shown at PrdNo (its blocks' letters) or taken from it (blanks) in its
// roll classes' rows: by the next paint where that writes the cells (AllocationRun::ThePaintsShowTheCells),
// else written at once.
void ShowGroupInGrid(TGroupTD* AGroup, int PrdNo, bool AShow);

}  // namespace FirstGeneration
