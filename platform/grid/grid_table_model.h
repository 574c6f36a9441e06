#pragma once
// One band of a string grid as a Qt table model: the view shows the heading rows, the scrolling rows and
// the pinned totals row, each split into heading columns and scrolling columns, as six tables over the
// same grid. The model holds no cells; it reads the grid.
#include <QAbstractTableModel>

#include "platform/grid/grid_types.h"

class TAdvStringGrid;

class TGridTableModel : public QAbstractTableModel {
public:
  enum TRowBand { rbFixed, rbBody, rbFooter };
  enum TColBand { cbFixed, cbBody };

  TGridTableModel(TAdvStringGrid* grid, TRowBand rows, TColBand cols, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  TAdvStringGrid* Grid() const { return fGrid; }
  void Detach();                       // the grid is gone
  void Resync();                       // takes the band's rows and columns from the grid again
  int FirstRow() const { return fFirstRow; }
  int FirstCol() const { return fFirstCol; }
  TGridCoord GridCell(const QModelIndex& index) const;
  QModelIndex IndexOf(int col, int row) const;  // invalid when the cell is not in this band
  bool Holds(int col, int row) const;

private:
  void ComputeBand(int& firstRow, int& rows, int& firstCol, int& cols) const;

  TAdvStringGrid* fGrid;
  TRowBand fRowBand;
  TColBand fColBand;
  int fFirstRow = 0;
  int fRows = 0;
  int fFirstCol = 0;
  int fCols = 0;
};
