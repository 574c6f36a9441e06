#pragma once
// One paint pass of a module's look rules over a grid: the background and then the text colour of every
// cell, as the grid's view asks for them.
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"

template <class TBrush, class TFont>
qint64 PaintPass(TAdvStringGrid& grid, TBrush ABrush, TFont AFont) {
  qint64 sum = 0;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) {
      const QString& text = grid.CellRef(col, row);
      const TColor base = grid.IsFixedCell(col, row) ? grid.FixedColor() : clWindow;
      const TColor brush = ABrush(&grid, col, row, text, base);
      sum += brush + AFont(&grid, col, row, text, brush);
    }
  return sum;
}
