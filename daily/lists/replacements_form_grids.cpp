/*
 * Finds the replacements form's grids through named task routines, and refills a grid without
 * losing its selected row.
 */
#include "daily/lists/replacements_form_grids.h"

#include <algorithm>

#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_routines.h"

namespace {
TAdvStringGrid* FormGrid(const QString& AName) {
  const auto grid = TaskRoutine<TAdvStringGrid*()>(AName);
  return grid ? grid() : nullptr;
}
}  // namespace

TAdvStringGrid* ReplacementsTopGrid() { return FormGrid(QStringLiteral("TDPReplacementsF.asgTop")); }
TAdvStringGrid* ReplacementsBtmGrid() { return FormGrid(QStringLiteral("TDPReplacementsF.asgBtm")); }

void RebuildKeepingRow(TAdvStringGrid* AGrid, void (*AList)(TAdvStringGrid*)) {
  if (!AGrid || !AList) return;
  const int row = AGrid->Row();
  AList(AGrid);
  // The refill may leave fewer rows: selected row 9 in a grid that now has 5 becomes 4. The guard
  // keeps clamp's upper bound from falling below 1.
  if (AGrid->RowCount() > 1) AGrid->SetRow(std::clamp(row, 1, AGrid->RowCount() - 1));
}
