#pragma once
// The first-generation engine's allocation step: one group or meeting into one column of PossibleAA,
// with every cell the placement rules out closed at once, and the batch it belongs to confirmed or
// taken back.
#include <QString>

#include "timetable/analysis/analysis_state.h"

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
// While AddClass is set, the group shown at column PrdNo or taken from it, in the grid's column of its
// period (AllocationRun::ShowGroupInGrid).
void ShowGroupInGrid(TGroupTD* AGroup, int PrdNo, bool AShow);

}  // namespace FirstGeneration
