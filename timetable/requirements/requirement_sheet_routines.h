#pragma once
// Each sheet's own routines, by sheet number: the rows creation writes from the data, the update that
// merges the data into the rows on display, and the test of the rows.
#include <QList>
#include <QStringList>
#include <functional>

#include "timetable/requirements/requirement_rows.h"

struct TSheetRoutines {
  // The rows of a new sheet file, every field as written (a blank for a field the data does not fill).
  // An empty answer writes no file.
  std::function<QList<TRequireRow>()> create;
  bool commentValue = true;  // created lines end with a comment of one blank
  std::function<void(TRequirementUpdate&)> update;
  std::function<void(TRequirementSheet&, bool notConstraintReport)> analyse;
  int key1 = 3, key2 = 3;  // the key fields new rows are placed under
  bool (*writeEmpty)() = nullptr;  // true: a sheet without rows is written with its header line
  bool keepEmpty = false;  // created fields are written as they stand, else an empty one as a blank
};

// The rows creation writes: one per item of a model list (that AOnSheet takes, when given).
template <class TList, class FRow, class FOn>
QList<TRequireRow> RowsOfList(TList* AList, FRow ARow, FOn AOnSheet) {
  QList<TRequireRow> rows;
  if (AList)
    for (auto* item : AList->Records())
      if (AOnSheet(item)) rows << ARow(item);
  return rows;
}
template <class TList, class FRow>
QList<TRequireRow> RowsOfList(TList* AList, FRow ARow) {
  return RowsOfList(AList, ARow, [](const auto*) { return true; });
}

// Null for a sheet whose routines are not there yet.
const TSheetRoutines* SheetRoutines(int ASheetNo);
// The sheets still to come, each with the issue that brings it.
QStringList PendingRequirementSheets();
