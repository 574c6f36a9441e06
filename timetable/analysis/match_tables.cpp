/*
 * Defines the shared analysis tables and looks up entries so that an index outside a table yields
 * AMissing.
 */
#include "timetable/analysis/match_tables.h"

Array2DInteger TheMatch;
Array2DInteger GroupNoFromRC;
bool NinePointOneTD = false;

int TableEntry(const Array2DInteger& ATable, int AIndex1, int AIndex2, int AMissing) {
  if (AIndex1 < 0 || AIndex2 < 0 || AIndex1 >= int(ATable.size())) return AMissing;
  const Array1DInteger& row = ATable[std::size_t(AIndex1)];
  // Rows may differ in length, so AIndex2 is checked against its own row.
  return AIndex2 < int(row.size()) ? row[std::size_t(AIndex2)] : AMissing;
}

int TableEntry(const TGroupClashTable& ATable, int AIndex1, int AIndex2, int AMissing) {
  if (AIndex1 < 0 || AIndex2 < 0 || AIndex1 >= int(ATable.size()) || AIndex2 >= int(ATable.size())) return AMissing;
  return ATable.Get(AIndex1, AIndex2);
}
