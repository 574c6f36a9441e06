#pragma once
// What the teacher and room allocation displays share: the period of a grid column, the block of a
// group, the words behind a clicked cell and the opening of a related task in the second form.
#include "core/list_kinds.h"
#include "core/task_names.h"

#include <cstdint>

class TAdvStringGrid;
class TClassTD;
class TPeriodTD;
class TPeriodUnavailableTD;
enum AllocateType : std::uint8_t;

namespace AllocationUnitsTD {

// The analysis tables and allocation possibilities of the stage; false when a table could not be made.
bool PrepareAllocationAnalysis(bool ABlocking);
// The period of a period column of the grid; none left of the period columns.
TPeriodTD* PeriodOfColumn(const TAdvStringGrid* asg, int ACol);
// The block (from 1) of the resource's blocks whose group is the class's group; 0 for none.
int BlockOfClass(AllocateType AType, int ANo, const TClassTD* AClass);
// A clicked cell of a resource row: an allocated cell shows the supplementary list, another non-blank
// cell the clash report of its block and period; a blank one the lookahead's requirement when the last
// test was of this resource and marked the period, else the list is hidden.
void ShowCellDetails(AllocateType AType, int ANo, int ABlock, int ACol, int ARow, bool ABlocking);
// Shows ATask in the second form, then makes AReturnTask current again with the item of AItem it had.
void ShowTaskThenReturn(TTaskTD ATask, TTaskTD AReturnTask, TListNumber AItem);

}  // namespace AllocationUnitsTD
