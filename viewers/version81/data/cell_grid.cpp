#include "viewers/version81/data/cell_grid.h"

#include <algorithm>

namespace corvelle {

TMemoryCellGrid::TMemoryCellGrid(int cols, int rows) : fCols(std::max(cols, 0)) {
  for (int r = 0; r < rows; ++r) fRows.append(QStringList(QList<QString>(fCols)));
}

QString TMemoryCellGrid::Cell(int col, int row) const {
  if (row < 0 || row >= RowCount() || col < 0 || col >= fCols) return QString();
  return fRows.at(row).at(col);
}

void TMemoryCellGrid::SetCell(int col, int row, const QString& text) {
  if (row >= 0 && row < RowCount() && col >= 0 && col < fCols) fRows[row][col] = text;
}

void TMemoryCellGrid::InsertRow(int row) {
  if (row <= 0) return;
  fRows.insert(std::min(row, RowCount()), QStringList(QList<QString>(fCols)));
}

QStringList TMemoryCellGrid::Row(int row) const { return row >= 0 && row < RowCount() ? fRows.at(row) : QStringList(); }

int RowOfHeading(const TCellGrid& grid, const QString& heading) {
  if (heading.isEmpty()) return -1;
  for (int r = 0; r < grid.RowCount(); ++r)
    if (grid.Cell(0, r).compare(heading, Qt::CaseInsensitive) == 0) return r;
  return -1;
}

}  // namespace corvelle
