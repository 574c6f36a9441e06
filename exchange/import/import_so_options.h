#pragma once
// The comparison and the imports of the options file's options and of the tallies of its options per
// sub-grid.

void CompareSOOptions();
bool ImportNewOptionsSO();
bool ImportChangesOptionsSO();
bool DeleteCurrentOptionsSOV9();

void CompareSOTallies();
bool ImportChangesTalliesSO();
