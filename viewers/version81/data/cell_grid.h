#pragma once
// The cells of a day timetable or class list as the data classes write into them: texts by column and
// row (both from 0), and rows inserted with the grid helpers' row insertion. The viewer's string grids
// implement it; TMemoryCellGrid keeps the cells in memory.
#include <QList>
#include <QString>
#include <QStringList>

namespace corvelle {

class TCellGrid {
public:
  virtual ~TCellGrid() = default;
  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual QString Cell(int col, int row) const = 0;
  virtual void SetCell(int col, int row, const QString& text) = 0;
  // An empty row at that index, the rows from there down moving one down, without renumbering.
  virtual void InsertRow(int row) = 0;
};

class TMemoryCellGrid : public TCellGrid {
public:
  TMemoryCellGrid(int cols, int rows);
  int ColCount() const override { return fCols; }
  int RowCount() const override { return int(fRows.size()); }
  QString Cell(int col, int row) const override;
  void SetCell(int col, int row, const QString& text) override;
  void InsertRow(int row) override;
  QStringList Row(int row) const;

private:
  int fCols;
  QList<QStringList> fRows;
};

// The first row whose column-0 text equals the heading, letter case ignored; -1 when none (an empty
// heading names no row).
int RowOfHeading(const TCellGrid& grid, const QString& heading);

}  // namespace corvelle
