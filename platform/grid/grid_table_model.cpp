/*
 * Maps one band of the grid to a table model by an offset and a size for rows and columns, and
 * reads texts and edit rights from the grid on demand. The band is computed once and kept, so
 * Resync must run after the grid's row, column, fixed or footer counts change.
 */
#include "platform/grid/grid_table_model.h"

#include "platform/grid/adv_string_grid.h"

TGridTableModel::TGridTableModel(TAdvStringGrid* grid, TRowBand rows, TColBand cols, QObject* parent)
    : QAbstractTableModel(parent), fGrid(grid), fRowBand(rows), fColBand(cols) {
  ComputeBand(fFirstRow, fRows, fFirstCol, fCols);
}

void TGridTableModel::ComputeBand(int& firstRow, int& rows, int& firstCol, int& cols) const {
  firstRow = rows = firstCol = cols = 0;
  if (!fGrid) return;
  const int fixedRows = fGrid->FixedRows();
  const bool footer = fGrid->FooterPinned();
  // With 10 rows, 1 of them fixed, and a pinned footer, this is 9: the body is rows 1 to 8 and the
  // footer row 9. Unpinned, the body runs to row 9 and the footer band is empty.
  const int bodyEnd = footer ? fGrid->RowCount() - 1 : fGrid->RowCount();
  switch (fRowBand) {
    case rbFixed: firstRow = 0; rows = fixedRows; break;
    case rbBody: firstRow = fixedRows; rows = bodyEnd - fixedRows; break;
    case rbFooter: firstRow = fGrid->RowCount() - 1; rows = footer ? 1 : 0; break;
  }
  if (fColBand == cbFixed) {
    firstCol = 0;
    cols = fGrid->FixedCols();
  } else {
    firstCol = fGrid->FixedCols();
    cols = fGrid->ColCount() - firstCol;
  }
}

int TGridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fRows; }

int TGridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fCols; }

TGridCoord TGridTableModel::GridCell(const QModelIndex& index) const {
  // Gives column and row -1, which IsValid reports as no cell.
  if (!index.isValid()) return {};
  return {fFirstCol + index.column(), fFirstRow + index.row()};
}

bool TGridTableModel::Holds(int col, int row) const {
  return col >= fFirstCol && col < fFirstCol + fCols && row >= fFirstRow && row < fFirstRow + fRows;
}

QModelIndex TGridTableModel::IndexOf(int col, int row) const {
  return Holds(col, row) ? index(row - fFirstRow, col - fFirstCol) : QModelIndex();
}

QVariant TGridTableModel::data(const QModelIndex& index, int role) const {
  if (!fGrid || !index.isValid()) return {};
  const TGridCoord cell = GridCell(index);
  if (role == Qt::DisplayRole) return fGrid->Cells(cell.col, cell.row);
  if (role == Qt::EditRole) return fGrid->EditTextOf(cell.col, cell.row);
  return {};
}

Qt::ItemFlags TGridTableModel::flags(const QModelIndex& index) const {
  if (!fGrid || !index.isValid()) return Qt::NoItemFlags;
  // Selectable is left out, so a view can't select these items through its own selection model.
  Qt::ItemFlags result = Qt::ItemIsEnabled;
  const TGridCoord cell = GridCell(index);
  if (fGrid->CanEditCell(cell.col, cell.row)) result |= Qt::ItemIsEditable;
  return result;
}

void TGridTableModel::Detach() {
  // The reset makes views drop their indexes along with the grid pointer. A later Resync finds no
  // grid and leaves the model empty.
  beginResetModel();
  fGrid = nullptr;
  fRows = fCols = 0;
  endResetModel();
}

void TGridTableModel::Resync() {
  beginResetModel();
  ComputeBand(fFirstRow, fRows, fFirstCol, fCols);
  endResetModel();
}
