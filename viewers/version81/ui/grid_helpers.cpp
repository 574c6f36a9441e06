/*
 * Shapes, fills, sizes, sorts and searches the grid it is handed. Two values are shared across
 * calls: the registered main grid, which affects the measuring font and which grids may scroll,
 * and a flag that turns column sizing off. A listing usually clears the grid, writes its cells,
 * sizes the columns and then sets the fixed cells and colour. Changes are bracketed by BeginUpdate
 * and EndUpdate, often nested when one helper calls another, so an early return has to come before
 * the bracket opens.
 */
#include "viewers/version81/ui/grid_helpers.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_text_metrics.h"
#include "platform/modal_service.h"
#include "viewers/version81/data/numbered_arrays.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/ui/display_connections.h"

namespace corvelle {
namespace {

// Not owned here. It is dereferenced in AutoSizeColumn, so it has to be set back to null before
// the grid is destroyed.
TAdvStringGrid* gMainGrid = nullptr;
// A plain flag without a count: the first release ends the suspension, however many times it was
// set.
bool gSizingSuspended = false;

// The font a grid's columns are measured in: its own for the screen grids, the main window's otherwise.
TGridFont MeasureFont(const TAdvStringGrid& sg) {
  if (IsMainGrid(sg) || ConnectedIsSuppListGrid(sg)) return sg.Font();
  return TGridFont{QStringLiteral("Segoe UI"), 9, clWindowText, 0};
}

// A letter width of 0 means nothing could be measured; the result is then 10, whatever minimum was
// asked for.
int MinimumWidth(const TAdvStringGrid& sg, const TGridFont& font, int minimum) {
  const int letter = sg.TextWidth(QStringLiteral("A"), font);
  return letter > 0 ? std::max(minimum, letter) : 10;
}

// The margin is added after the minimum is applied, so a minimum of 20 in an 8-point grid gives a
// column of 24 pixels.
int WidestText(const TAdvStringGrid& sg, int col, const TGridFont& font, int minimum) {
  int widest = minimum;
  for (int row = 0; row < sg.RowCount(); ++row)
    widest = std::max(widest, std::max(minimum, sg.TextWidth(sg.CellRef(col, row), font)));
  return widest + GridCellMargin(sg);
}

bool IsScreenGrid(const TAdvStringGrid& sg) { return IsMainGrid(sg) || ConnectedIsSuppListGrid(sg); }

// The value -99999 is refused as an integer, so a column containing it is sorted by number keys or
// text keys instead.
bool ReadsAsInteger(const QString& text, int& value) {
  return TextToInteger(text.trimmed(), value) && value != -99999;
}

// Uses the default locale, so which decimal sign is accepted depends on it.
bool ReadsAsNumber(const QString& text, double& value) {
  bool ok = false;
  value = QLocale().toDouble(text.trimmed(), &ok);
  return ok;
}

// One kind is chosen for the whole sorted range, because the keys are compared as strings and line
// up only when all are built alike.
enum class TKeyKind { Integer, Number, Text };

// Starts with the narrowest kind and widens it: one cell that is no integer rules out integers,
// and one that is no number either makes the range text. An empty cell reads as neither, so it
// forces text.
TKeyKind KeyKindOf(const TAdvStringGrid& sg, int col, int firstRow, int lastRow) {
  bool integers = true;
  bool numbers = true;
  for (int row = firstRow; row <= lastRow && (integers || numbers); ++row) {
    const QString& text = sg.CellRef(col, row);
    int whole = 0;
    double number = 0;
    if (integers && !ReadsAsInteger(text, whole)) integers = false;
    // Rows passed before the first non-integer need no second look, since they already read as
    // whole numbers.
    if (!integers && numbers && !ReadsAsNumber(text, number)) numbers = false;
  }
  return integers ? TKeyKind::Integer : numbers ? TKeyKind::Number : TKeyKind::Text;
}

// Zero padding makes string order follow number order for values from 0 up: 9 becomes 000000009
// and sorts below 000000010, and 2.5 becomes 000000002.500000.
QString SortKey(const QString& text, TKeyKind kind) {
  switch (kind) {
    case TKeyKind::Integer: {
      int value = 0;
      TextToInteger(text.trimmed(), value);
      return QString::asprintf("%09d", value);
    }
    case TKeyKind::Number: {
      double value = 0;
      if (!ReadsAsNumber(text, value)) return QStringLiteral("0.00");
      return QString::asprintf("%016.6f", value);
    }
    case TKeyKind::Text: break;
  }
  // Upper case makes "b" and "B" equal keys, and the sort then leaves them in their existing
  // order.
  return text.toUpper();
}

bool CellMatches(const QString& cell, const TGridFind& find) {
  const Qt::CaseSensitivity cs = find.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // With equal lengths, containing the text and being equal to it are the same thing, so the
  // direct comparison serves both searches.
  if (find.wholeWord || cell.size() == find.text.size()) return cell.compare(find.text, cs) == 0;
  return cell.contains(find.text, cs);
}

}  // namespace

void SetMainGrid(TAdvStringGrid* grid) { gMainGrid = grid; }
TAdvStringGrid* MainGrid() { return gMainGrid; }
bool IsMainGrid(const TAdvStringGrid& grid) { return gMainGrid == &grid; }

void SetGridSizingSuspended(bool suspended) { gSizingSuspended = suspended; }
bool GridSizingSuspended() { return gSizingSuspended; }

// Shape and content.

void ClearGrid(TAdvStringGrid& sg) {
  sg.BeginUpdate();
  sg.Clear();  // the whole cell storage, so that no text of an earlier, larger listing comes back
  sg.SetRowCount(2);
  sg.SetColCount(2);
  // The fixed counts follow the sizes, so that one ordinary row and column remain beside the fixed
  // ones.
  sg.SetFixedRows(1);
  sg.SetFixedCols(1);
  sg.EndUpdate();
}

void ShowGridMessage(TAdvStringGrid& sg, const QString& text) {
  ClearGrid(sg);
  sg.BeginUpdate();
  // Fixed cells are dropped before shrinking to a single cell, which could not hold a fixed row or
  // column and a data cell as well.
  sg.SetFixedCols(0);
  sg.SetFixedRows(0);
  sg.SetColCount(1);
  sg.SetRowCount(1);
  sg.SetCells(0, 0, text);
  AutoSizeColumns(false, sg, 10);
  SetFixedColsRowsColour(sg, 0, 0, true);
  sg.SetHint(QString());
  sg.EndUpdate();
}

// Grows the grid where needed so that at least one row and column stay unfixed: one fixed row on a
// one-row grid gives two rows.
void SetFixedColsRowsColour(TAdvStringGrid& sg, int cols, int rows, bool face) {
  if (sg.ColCount() <= cols) sg.SetColCount(cols + 1);
  sg.SetFixedCols(cols);
  if (sg.RowCount() <= rows) sg.SetRowCount(rows + 1);
  sg.SetFixedRows(rows);
  sg.SetColor(face ? clBtnFace : clWindow);
}

void SetGridHeadings(const QStringList& headings, TAdvStringGrid& sg) {
  sg.BeginUpdate();
  // A single heading still gets two columns, because column 0 becomes fixed below.
  sg.SetColCount(headings.size() == 1 ? 2 : int(headings.size()));
  // Empties the data rows as well as the headings, so headings must be written before the
  // listing's cells.
  sg.ClearCols(0, sg.ColCount());
  for (int k = 0; k < headings.size(); ++k) sg.SetCells(k, 0, headings.at(k));
  sg.SetFixedRows(1);
  sg.SetFixedCols(1);
  sg.EndUpdate();
}

void NumberRows(TAdvStringGrid& sg) {
  for (int row = 1; row < sg.RowCount(); ++row) sg.SetCells(0, row, QString::number(row));
}

void SetDataRowCount(TAdvStringGrid& sg, int n) {
  const int fixed = sg.FixedRows();
  // With 2 fixed rows, 3 data rows give 5 rows in all, while 1 is below the fixed count and gives
  // 1 + 1 = 2.
  sg.SetRowCount(fixed == 0 || n < fixed ? n + 1 : n + fixed);
}

// Unlike the row version, a count below the number of fixed columns leaves the grid as it is: with
// 3 fixed of 10 columns, asking for 2 keeps 10.
void SetDataColCount(TAdvStringGrid& sg, int n) {
  const int fixed = sg.FixedCols();
  if (fixed == 0)
    sg.SetColCount(n + 1);
  else if (n >= fixed)
    sg.SetColCount(n + fixed);
}

void CopyGrid(TAdvStringGrid& dst, const TAdvStringGrid& src) {
  ClearGrid(dst);
  dst.BeginUpdate();
  // No cells are fixed while the size changes; the source's fixed counts are put back last, once
  // the grid has the size they belong to.
  dst.SetFixedCols(0);
  dst.SetFixedRows(0);
  dst.SetColCount(src.ColCount());
  dst.SetRowCount(src.RowCount());
  dst.SetFixedColor(src.FixedColor());
  dst.SetColor(src.Color());
  // Empty cells can be skipped because ClearGrid has already emptied the destination.
  for (int col = 0; col < src.ColCount(); ++col)
    for (int row = 0; row < src.RowCount(); ++row)
      if (!src.CellRef(col, row).isEmpty()) dst.SetCells(col, row, src.CellRef(col, row));
  dst.SetFixedRows(src.FixedRows());
  dst.SetFixedCols(src.FixedCols());
  dst.EndUpdate();
}

void InsertGridRow(TAdvStringGrid& sg, int row, bool renumber) {
  // Row 0 holds the headings, so nothing is inserted above it.
  if (row <= 0) return;
  sg.BeginUpdate();
  const int oldLast = sg.RowCount() - 1;
  sg.SetRowCount(sg.RowCount() + 1);
  // Reached when one added row is not enough. Inserting at 3 in a two-row grid first gives rows 0
  // to 2, so another is added and rows 2 and 3 get their numbers.
  if (row > sg.RowCount() - 1) {
    sg.SetRowCount(sg.RowCount() + 1);
    if (row == 3) sg.SetCells(0, 2, QStringLiteral("2"));
    sg.SetCells(0, row, QString::number(row));
  } else {
    // Works from the bottom up, so each row is copied before the one above overwrites it.
    for (int r = oldLast; r >= row; --r) sg.SetRows(r + 1, sg.Rows(r));
    // The row at the insertion point still holds its old texts after the copy and has to be
    // emptied.
    sg.ClearRows(row, 1);
    if (renumber) NumberRows(sg);
  }
  sg.EndUpdate();
}

void DeleteGridCol(TAdvStringGrid& sg, int col) {
  const int last = sg.ColCount() - 1;
  sg.BeginUpdate();
  // The only unfixed column has no right-hand neighbour to shift over it, so its texts are emptied
  // explicitly.
  if (sg.FixedCols() == last && col == last) sg.ClearCols(last, 1);
  if (col >= 0 && col < last)
    for (int c = col; c < last; ++c) sg.SetCols(c, sg.Cols(c + 1));
  sg.SetColCount(sg.ColCount() - 1);
  sg.EndUpdate();
}

void CopyColumnToGrid(TAdvStringGrid& dst, const TAdvStringGrid& src, int col) {
  if ((src.ColCount() == 1 && src.RowCount() == 1) || src.CellRef(col, 1).isEmpty()) {
    ShowGridMessage(dst, QStringLiteral("Nil data"));
    return;
  }
  ClearGrid(dst);
  dst.BeginUpdate();
  dst.SetColCount(2);
  // The chosen column sets the length: C, c, x and an empty cell give three rows, even if column 0
  // runs further.
  dst.SetRowCount(LastFilledRow(src, col));
  for (int row = 0; row < dst.RowCount(); ++row) {
    dst.SetCells(0, row, src.CellRef(0, row));
    dst.SetCells(1, row, src.CellRef(col, row));
  }
  AutoSizeColumns(false, dst, 10);
  SetFixedColsRowsColour(dst, 1, src.FixedRows(), false);
  dst.EndUpdate();
}

// Returns a row count, not an index, so the result can go straight to SetRowCount.
int LastFilledRow(const TAdvStringGrid& sg, int col) {
  for (int row = sg.RowCount() - 1; row >= 0; --row)
    if (!sg.CellRef(col, row).isEmpty()) return row + 1;
  return 1;
}

QString CurrentCellText(const TAdvStringGrid& sg) { return sg.Cells(sg.Col(), sg.Row()); }

void SetGridTitle(TAdvStringGrid& sg, const QString& text) {
  const TDisplayConnections& connections = DisplayConnections();
  if (ConnectedIsSuppListGrid(sg)) {
    // The callback may be unset, in which case the title is dropped.
    if (connections.SetSuppListCaption) connections.SetSuppListCaption(text);
  } else if (ConnectedIsPrintGrid(sg)) {
    if (connections.SetPrintTitle) connections.SetPrintTitle(text);
  }
}

int RowOfHeading(const TAdvStringGrid& sg, const QString& heading) {
  if (heading.isEmpty()) return -1;
  for (int r = 0; r < sg.RowCount(); ++r)
    if (sg.CellRef(0, r).compare(heading, Qt::CaseInsensitive) == 0) return r;
  return -1;
}

// Sizing and moving.

void SetGridFontSize(TAdvStringGrid& sg, int sizeOrIndex) {
  int points = sizeOrIndex;
  if (sizeOrIndex >= 0 && sizeOrIndex <= 2) points = 9 - sizeOrIndex;
  TGridFont font = sg.Font();
  font.Size = points;
  sg.SetFont(font);
  // Gives row heights of 12, 14 and 16 for 7, 8 and 9 points; other sizes leave the default row
  // height alone.
  if (points >= 7 && points <= 9) sg.SetDefaultRowHeight(12 + 2 * (points - 7));
}

int LineRowHeight(const TAdvStringGrid& sg) { return RowHeightForLine(sg.TextMetrics().LineHeight(sg.Font())); }

// Follows the grid's own font size, even where MeasureFont measures the texts in another font.
int GridCellMargin(const TAdvStringGrid& sg) {
  switch (sg.Font().Size) {
    case 7: return 3;
    case 8: return 4;
    case 9: return 6;
    default: return 5;
  }
}

void AutoSizeColumns(bool even, TAdvStringGrid& sg, int minimum) {
  if (gSizingSuspended) return;
  const TGridFont font = MeasureFont(sg);
  minimum = MinimumWidth(sg, font, minimum);
  int largest = 0;
  sg.BeginUpdate();
  for (int col = 0; col < sg.ColCount(); ++col) {
    const int width = WidestText(sg, col, font, minimum);
    if (!even || col < sg.FixedCols()) sg.SetColWidths(col, width);
    // Fixed columns count towards the largest width, so with even set a wide row heading widens
    // the data columns too.
    largest = std::max(largest, width);
  }
  // Needs a second pass, since the largest width is known only after every column has been
  // measured.
  if (even)
    for (int col = sg.FixedCols(); col < sg.ColCount(); ++col) sg.SetColWidths(col, largest);
  sg.EndUpdate();
}

void AutoSizeColumn(TAdvStringGrid& sg, int col, int minimum) {
  if (gSizingSuspended || col < 0 || col >= sg.ColCount()) return;
  // Measures in the main grid's font whenever one is registered, whereas AutoSizeColumns chooses
  // through MeasureFont.
  const TGridFont font = gMainGrid ? gMainGrid->Font() : sg.Font();
  sg.SetColWidths(col, WidestText(sg, col, font, MinimumWidth(sg, font, minimum)));
}

void GoToRow(TAdvStringGrid& sg, int row) {
  if (!IsScreenGrid(sg) || sg.RowCount() < 2 || row < sg.FixedRows() || row > sg.RowCount() - 1) return;
  sg.SetRow(row);
  const int visible = sg.VisibleRowCount();
  // Scrolls only if rows are hidden and the target lies near or past the bottom. With 40 rows, 10
  // visible and one fixed, going to row 30 puts row 25 at the top and keeps some rows in view
  // below the target.
  if (visible + sg.FixedRows() + 1 < sg.RowCount() && row > sg.TopRow() + visible - 5)
    sg.SetTopRow(row - visible + 5);
}

void GoToCol(TAdvStringGrid& sg, int col) {
  if (!IsScreenGrid(sg) || sg.ColCount() < 2 || col < sg.FixedCols() || col > sg.ColCount() - 1) return;
  sg.SetCol(col);
  const int visible = sg.VisibleColCount();
  // No spare columns are kept here, and a column already within reach of the left edge causes no
  // scrolling.
  if (visible + sg.FixedCols() + 1 < sg.ColCount() && col > sg.LeftCol() + visible) sg.SetLeftCol(col - visible);
}

// Values.

void SortGridByColumn(TAdvStringGrid& sg, bool ascending, int col) {
  SortGridRows(sg, col, 1, ascending, sg.RowCount() - 1);
}

// A stable insertion sort that moves whole rows. The keys list shadows the rows, entry k belonging
// to row firstRow + k, so both must be shifted together.
void SortGridRows(TAdvStringGrid& sg, int col, int firstRow, bool ascending, int lastRow) {
  if (col < 0 || firstRow >= lastRow) return;
  // A column of equal cells is left before the busy cursor appears or a row is touched.
  bool allEqual = true;
  for (int row = firstRow + 1; row <= lastRow && allEqual; ++row)
    allEqual = sg.CellRef(col, row) == sg.CellRef(col, firstRow);
  if (allEqual) return;
  const ModalService::TBusyCursor busy;
  const TKeyKind kind = KeyKindOf(sg, col, firstRow, lastRow);
  QStringList keys;
  for (int row = firstRow; row <= lastRow; ++row) keys.append(SortKey(sg.CellRef(col, row), kind));
  // True when the placed key a must go behind b. The comparison is strict in both directions,
  // which keeps rows with equal keys in order.
  const auto before = [ascending](const QString& a, const QString& b) { return ascending ? a > b : a < b; };
  sg.BeginUpdate();
  for (int row = firstRow + 1; row <= lastRow; ++row) {
    // Kept as a copy because the shifting below overwrites this row. Ascending with 10, 9, 100: 9
    // is lifted out, 10 moves down, 9 takes its place, and 100 stays.
    const QStringList moving = sg.Rows(row);
    const QString key = keys.at(row - firstRow);
    int place = row;
    while (place > firstRow && before(keys.at(place - 1 - firstRow), key)) {
      sg.SetRows(place, sg.Rows(place - 1));
      keys[place - firstRow] = keys.at(place - 1 - firstRow);
      --place;
    }
    if (place != row) {
      sg.SetRows(place, moving);
      keys[place - firstRow] = key;
    }
  }
  sg.EndUpdate();
}

// Rewrites this column alone; the other cells of a row do not follow, so it suits a column that
// stands by itself.
void SortColumnUnique(TAdvStringGrid& sg, int col, int firstRow) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  QStringList sorted;
  for (int row = std::max(firstRow, 0); row < sg.RowCount(); ++row) {
    const QString text = sg.Cells(col, row);
    if (text.isEmpty()) continue;
    const auto place = std::lower_bound(sorted.begin(), sorted.end(), text,
                                        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    // The first spelling met is kept: b, a, B gives a, b.
    if (place == sorted.end() || collator.compare(*place, text) != 0) sorted.insert(place, text);
  }
  sg.BeginUpdate();
  for (int row = std::max(firstRow, 0); row < sg.RowCount(); ++row) {
    const int k = row - firstRow;
    // Dropping empties and duplicates shortens the list, so the cells left over at the bottom are
    // emptied.
    sg.SetCells(col, row, k < sorted.size() ? sorted.at(k) : QString());
  }
  sg.EndUpdate();
}

QString SumColumnTenths(const TAdvStringGrid& sg, int col) {
  int total = 0;
  for (int row = 1; row < sg.RowCount(); ++row) {
    QString text = sg.Cells(col, row);
    if (text.isEmpty()) continue;
    // Removing the point turns 2.5 into 25 tenths, which relies on loads being written with
    // exactly one decimal.
    text.remove(u'.');
    // Only the part before the last slash counts, so "1.0/2" adds 10 tenths; text that is no
    // integer adds 0.
    total += StrToIntDef(TextBeforeLast(QStringLiteral("/"), text), 0);
  }
  return TenthsToStr(total);
}

// The search starts beyond the current cell and does not wrap round. Downwards it runs to the end
// of the last column, upwards to the first unfixed one.
bool FindInGrid(TAdvStringGrid& sg, const TGridFind& find) {
  int col = sg.Col();
  int row = sg.Row();
  const int last = sg.RowCount() - 1;
  bool found = false;
  if (find.down) {
    while (!found && col < sg.ColCount()) {
      if (row < last) {
        ++row;
      } else {
        ++col;
        row = sg.FixedRows();
        if (col >= sg.ColCount()) break;
      }
      found = CellMatches(sg.CellRef(col, row), find);
    }
  } else {
    while (!found) {
      if (row > sg.FixedRows()) {
        --row;
        found = CellMatches(sg.CellRef(col, row), find);
        continue;
      }
      found = CellMatches(sg.CellRef(col, row), find);  // the first data row is tested once more
      if (found || col - 1 < sg.FixedCols()) break;
      --col;
      row = last;
      // The last row is tested here because the next turn of the loop steps up before it tests.
      found = CellMatches(sg.CellRef(col, row), find);
    }
  }
  if (!found) {
    ShowInformation(QStringLiteral("Search completed."));
    return false;
  }
  // These moves ignore grids other than the main and supplementary ones; there a match still
  // returns true but the current cell stays put.
  GoToCol(sg, col);
  GoToRow(sg, row);
  sg.Repaint();
  return true;
}

}  // namespace corvelle
