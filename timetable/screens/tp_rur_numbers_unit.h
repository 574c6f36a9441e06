#pragma once
// The room usage record numbers tasks: per record and period, how many of its classes are placed.
namespace TPRURNumbersUnit {

// Prepares the analysis tables of the stage and the per-period counts, then fills the list.
void FormatDisplay(bool Blocked);
// The counts alone: each covered group with placements adds its covered classes at every period where
// it is placed or made ineligible.
void CountRURPeriods();

}  // namespace TPRURNumbersUnit

void InstallRURNumbersUnit();
