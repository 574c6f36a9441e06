#pragma once
// The adjacent allocations task: sets of allocation groups some of whose periods are placed next to
// each other. Its legend, cell edits, group choice, deletion and the checks on leaving.
#include <QString>

namespace TIAdjacentAllocationsUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();
void EditAdjacentAllocation();
void DeleteAdjacentAllocation();
void DeleteAllAdjacentAllocation();

}  // namespace TIAdjacentAllocationsUnit

void InstallAdjacentAllocationsUnit();
