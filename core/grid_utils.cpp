/*
 * Sorts, sizes, clears, searches and recolours string grids, and fills a few combo boxes. The
 * routines work directly on the grid they are given and treat a null grid as nothing to do or
 * nothing found. Those that depend on the current grid, edit mode or the supplementary list ask
 * FrameHooks. Two kinds of scope objects change how others behave: TGridSizesUnread switches off
 * some of the sizing for one grid, and TGridReadPass remembers answers about column 0 and the
 * headings while a grid is being read.
 */
#include "core/grid_utils.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include <QWidget>

#include "core/frame_hooks.h"
#include "core/grid_sizes_unread.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "platform/combo_box.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_update_batch.h"
#include "platform/modal_service.h"

// Filled together by SetColorsForGrids and kept until its next call. Both leave out row 0 and
// column 0, so entry [r][c] belongs to grid cell column c + 1, row r + 1.
QList<QList<TColor>> GlobalGridColors;
QList<QStringList> GridValues;

namespace {

bool Blank(const QString& text) { return Str::Trim(text).isEmpty(); }

// A row outside the grid counts as blank. Fixed columns are looked at too, so a row that holds
// nothing but its number in column 0 is not blank.
bool RowBlank(const TAdvStringGrid* sg, int arow) {
  if (arow < 0 || arow >= sg->RowCount()) return true;
  for (int col = 0; col < sg->ColCount(); ++col)
    if (!Blank(sg->CellRef(col, arow))) return false;
  return true;
}

// Row 0 is included, so a column with a heading is not blank even when its data cells are.
bool ColumnBlank(const TAdvStringGrid* sg, int acol) {
  if (acol < 0 || acol >= sg->ColCount()) return true;
  for (int row = 0; row < sg->RowCount(); ++row)
    if (!Blank(sg->CellRef(acol, row))) return false;
  return true;
}

// --- Sorting ----------------------------------------------------------------------------------------

enum class TCellSortType { Integers, Decimals, Texts };

// One key is made per row before sorting, so that a cell is parsed once and not at each
// comparison. The sort type decides which of the two members is used.
struct TSortKey {
  QString text;
  double number = 0;
};

// Compares exact texts, without trimming or case folding, so a true answer means that sorting
// could not change the order.
bool FindIfSame(const TAdvStringGrid* sg, int acol, int StartRow, int EndRow) {
  const QString& first = sg->CellRef(acol, StartRow);
  for (int row = StartRow + 1; row <= EndRow; ++row)
    if (sg->CellRef(acol, row) != first) return false;
  return true;
}

// The value -99999 is refused although it is a whole number; one such cell sends the whole column
// on to the decimal test.
bool ReadSortInteger(const QString& cell, int& value) {
  return Str::TryStrToInt(Str::Trim(cell), value) && value != -99999;
}

// Reads with the default locale's decimal sign and refuses group separators. Where the comma
// groups digits, "1,234" is therefore no number and its column sorts as text. An empty cell fails
// as well.
bool ReadSortDouble(const QString& cell, double& value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  value = locale.toDouble(Str::Trim(cell), &ok);
  return ok;
}

bool FindIfIntegers(const TAdvStringGrid* sg, int acol, int StartRow, int EndRow) {
  int value = 0;
  for (int row = StartRow; row <= EndRow; ++row)
    if (!ReadSortInteger(sg->CellRef(acol, row), value)) return false;
  return true;
}

bool FindIfDouble(const TAdvStringGrid* sg, int acol, int StartRow, int EndRow) {
  double value = 0;
  for (int row = StartRow; row <= EndRow; ++row)
    if (!ReadSortDouble(sg->CellRef(acol, row), value)) return false;
  return true;
}

// Changes a to z alone, so the order does not depend on the locale; an accented small letter keeps
// its own code and sorts behind the plain letters.
QString UpperAscii(const QString& text) {
  QString result = text;
  for (QChar& c : result)
    if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(ushort(c.unicode() - 32));
  return result;
}

// Numbers keep their values, so that negative ones order as numbers too.
TSortKey SortStr(const QString& cell, TCellSortType type) {
  TSortKey key;
  if (type == TCellSortType::Texts) {
    key.text = UpperAscii(cell);
  } else if (type == TCellSortType::Integers) {
    key.number = Str::StrToIntDef(Str::Trim(cell), 0);
  } else if (!ReadSortDouble(cell, key.number)) {
    key.number = 0;
  }
  return key;
}

int CompareKeys(const TSortKey& a, const TSortKey& b, TCellSortType type) {
  if (type != TCellSortType::Texts) return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
  return a.text.compare(b.text);  // code unit by code unit
}

// Stable: rows with equal keys keep their order in both directions.
void InsertSort(TAdvStringGrid* sg, int acol, int StartRow, int EndRow, bool asc, TCellSortType type) {
  std::vector<TSortKey> keys;
  keys.reserve(size_t(EndRow - StartRow + 1));
  for (int row = StartRow; row <= EndRow; ++row) keys.push_back(SortStr(sg->CellRef(acol, row), type));
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // Descending order turns the comparison round instead of reversing the result, because reversing
  // would also flip equal rows. Keys 3, 1, 3 sorted descending give the offsets 0, 2, 1. The
  // offsets count from StartRow.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int compared = CompareKeys(keys[size_t(a)], keys[size_t(b)], type);
    return asc ? compared < 0 : compared > 0;
  });
  sg->ReorderRows(StartRow, order);
}

// --- Sizing -----------------------------------------------------------------------------------------

void WidenTo(TAdvStringGrid* sg, int acol, int width) {
  // Widens but does not narrow, and leaves hidden columns alone.
  if (!sg->IsHiddenColumn(acol) && sg->ColWidths(acol) < width) sg->SetColWidths(acol, width);
}

// The columns are fitted to their texts first and raised to the minimum afterwards; the other way
// round the fitting would undo the minimum.
void AutoSizeWithMinimum(TAdvStringGrid* sg, int MinWidth) {
  sg->AutoSizeColumns();
  for (int col = 0; col < sg->ColCount(); ++col) WidenTo(sg, col, MinWidth);
}

// --- Look-ups ---------------------------------------------------------------------------------------

// The first column from the first non-fixed one, skipping acol, whose cell in arow matches; -1 for a
// blank row or when none does.
int RowIndexWhere(const TAdvStringGrid* sg, int acol, int arow, const std::function<bool(const QString&)>& matches) {
  if (RowBlank(sg, arow)) return -1;
  for (int col = sg->FixedCols(); col < sg->ColCount(); ++col)
    if (col != acol && matches(sg->CellRef(col, arow))) return col;
  return -1;
}

// Trimmed, and the text after the first "*" when there is one.
QString StarKey(const QString& text) {
  const QString trimmed = Str::Trim(text);
  // Trimming comes before the cut, so a blank behind the star stays: " *Ann" gives "Ann", "x* Ann"
  // gives " Ann" and "a*b*c" gives "b*c".
  const qsizetype star = trimmed.indexOf('*');
  return star < 0 ? trimmed : trimmed.mid(star + 1);
}

// Whether a row from the first non-fixed one other than arow holds a cell of acol that matches.
bool OtherRowMatches(const TAdvStringGrid* sg, int acol, int arow, const std::function<bool(const QString&)>& matches) {
  for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
    if (row != arow && matches(sg->CellRef(acol, row))) return true;
  return false;
}

// --- Current cell -----------------------------------------------------------------------------------

bool IsMovableGrid(const TAdvStringGrid* asg) {
  // sgRow and sgCol move the current cell of these two grids alone. While no frame is installed
  // both hooks answer null, and no grid passes.
  return asg && (asg == FrameHooks().GetAsg() || asg == FrameHooks().GetSuppListAsg());
}

// Keeps the text of the first data cell through a move of the current cell.
class TKeepFirstDataCell {
public:
  // Notes the cell's place as well as its text, so the destructor writes back to the same cell
  // even if the fixed counts change in between.
  explicit TKeepFirstDataCell(TAdvStringGrid* asg)
      : fGrid(asg), fCol(asg->FixedCols()), fRow(asg->FixedRows()), fText(asg->Cells(fCol, fRow)) {}
  ~TKeepFirstDataCell() {
    // Compared first, so that an unchanged cell is not written again.
    if (fGrid->Cells(fCol, fRow) != fText) fGrid->SetCells(fCol, fRow, fText);
  }
  TKeepFirstDataCell(const TKeepFirstDataCell&) = delete;
  TKeepFirstDataCell& operator=(const TKeepFirstDataCell&) = delete;

private:
  TAdvStringGrid* fGrid;
  int fCol;
  int fRow;
  QString fText;
};

// --- Colours ----------------------------------------------------------------------------------------

constexpr TColor Rgb(int rgb) { return RGBToColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The printing palette; slots 59, 60, 100 and 134 to 139 have colours of our own choosing.
constexpr std::array<int, 140> PaletteRgb = {
    0xFF0000, 0x0000FF, 0x008000, 0x800000, 0x800080, 0x00FF00, 0x008080, 0xFFA500, 0x4169E1, 0x4B0082,
    0x1E90FF, 0xA52A2A, 0xD2691E, 0x808000, 0xFF4500, 0xFFFF00, 0x191970, 0x2E8B57, 0xDAA520, 0xDDA0DD,
    0xFA8072, 0xDC143C, 0xA0522D, 0xFF8C00, 0xFFE4C4, 0xFFDAB9, 0xD2B48C, 0xFFFF00, 0x000080, 0xFF0000,
    0x8B0000, 0x800000, 0xCD5C5C, 0xFF7F50, 0xFFD700, 0xFF6347, 0xBDB76B, 0xF4A460, 0xFFA07A, 0xF08080,
    0xB22222, 0x8B4513, 0xCD853F, 0xE9967A, 0xBC8F8F, 0xEEE8AA, 0xFAFAD2, 0x808000, 0x228B22, 0xADFF2F,
    0x7FFF00, 0xFFE4E1, 0x483D8B, 0x2F4F4F, 0xDCDCDC, 0xA9A9A9, 0x000000, 0x90EE90, 0x7FFFD4, 0xDEB887,
    0xF5DEB3, 0xF0E68C, 0x6B8E23, 0x008000, 0x9ACD32, 0x7CFC00, 0x98FB98, 0x66CDAA, 0x3CB371, 0xB8860B,
    0xBDB76B, 0x556B2F, 0x006400, 0x32CD32, 0x00FF00, 0x00FF7F, 0x00FA9A, 0x8FBC8F, 0x20B2AA, 0xAFEEEE,
    0xE0FFFF, 0xADD8E6, 0x87CEFA, 0x6495ED, 0x00008B, 0x4B0082, 0x48D1CC, 0x40E0D0, 0x00FFFF, 0x00FFFF,
    0xB0E0E6, 0x87CEEB, 0x4169E1, 0x0000CD, 0x191970, 0x00CED1, 0x5F9EA0, 0x008B8B, 0x008080, 0x00BFFF,
    0xE6E6FA, 0x0000FF, 0x000080, 0x9400D3, 0x9932CC, 0xFF00FF, 0xFF00FF, 0x8B008B, 0xC71585, 0xDB7093,
    0x8A2BE2, 0xBA55D3, 0x9370DB, 0x800080, 0xFF1493, 0xFFB6C1, 0xEE82EE, 0xDA70D6, 0xDDA0DD, 0xD8BFD8,
    0xFF69B4, 0xFFC0CB, 0xB0C4DE, 0x7B68EE, 0x778899, 0xFFFFFF, 0xD3D3D3, 0x808080, 0x4682B4, 0x6A5ACD,
    0x708090, 0xF5F5F5, 0xC0C0C0, 0x696969, 0xFFDEAD, 0xFFE4B5, 0xFFFACD, 0xFFF8DC, 0xFAEBD7, 0xF5F5DC};

// Slots past the end wrap round: with 140 entries, slot 140 gives the colour of slot 0 again.
constexpr TColor PaletteColour(int slot) { return Rgb(PaletteRgb[size_t(slot) % PaletteRgb.size()]); }

}  // namespace

// --- Sorting ----------------------------------------------------------------------------------------

void sgSort(TAdvStringGrid* sg, bool Asc, int acol) {
  if (sg) sgSort2(sg, acol, sg->FixedRows(), Asc, sg->RowCount() - 1);
}

// Sorts whole rows from StartRow to EndRow, both included, by the texts of acol. The range is cut
// to the grid first, and a range of fewer than two rows is left as it is.
void sgSort2(TAdvStringGrid* sg, int acol, int StartRow, bool asc, int EndRow) {
  if (!sg || acol < 0) return;
  StartRow = std::max(StartRow, 0);
  EndRow = std::min(EndRow, sg->RowCount() - 1);
  // Tested before the busy cursor is shown, so a column of equal texts costs neither a sort nor a
  // reordering of the rows.
  if (StartRow >= EndRow || FindIfSame(sg, acol, StartRow, EndRow)) return;
  ModalService::TBusyCursor busy;
  // The whole range decides how it is compared, since a single cell that is no number makes it
  // text. The cells 10, 2 and 1.5 sort as decimals to 1.5, 2, 10; with "n/a" among them the order
  // becomes 1.5, 10, 2, n/a.
  const TCellSortType type = FindIfIntegers(sg, acol, StartRow, EndRow) ? TCellSortType::Integers
                         : FindIfDouble(sg, acol, StartRow, EndRow) ? TCellSortType::Decimals
                                                                    : TCellSortType::Texts;
  InsertSort(sg, acol, StartRow, EndRow, asc, type);
}

void sgSortColumn(TAdvStringGrid* sg, int acol) {
  if (!sg) return;
  QStringList values;
  for (int row = 1; row < sg->RowCount(); ++row)
    if (!sg->CellRef(acol, row).isEmpty()) values.append(sg->CellRef(acol, row));
  std::stable_sort(values.begin(), values.end(),
                   [](const QString& a, const QString& b) { return Str::CompareTextLocale(a, b) < 0; });
  for (int i = 0; i < values.size(); ++i) sg->SetCells(acol, i + 1, values[i]);
}

// --- Numbering, headings and sizing -----------------------------------------------------------------

void sgGridHeadings(const QStringList& headings, TAdvStringGrid* grid) {
  if (!grid) return;
  grid->SetColCount(std::max(2, int(headings.size())));
  const bool transposed = FrameHooks().TimetableTranspose();
  for (int k = 0; k < headings.size(); ++k) {
    if (transposed) grid->SetCells(0, k, headings[k]);
    else grid->SetCells(k, 0, headings[k]);
  }
}

void sgNosFirstCol(TAdvStringGrid* sg) {
  if (!sg) return;
  // Row 0 is left for the heading even when no row is fixed. With two fixed rows, row 2 gets 1 and
  // row 3 gets 2.
  for (int row = std::max(sg->FixedRows(), 1); row < sg->RowCount(); ++row)
    sg->SetCells(0, row, QString::number(row - sg->FixedRows() + 1));
}

void sgNosFirstRow(TAdvStringGrid* sg, int AStartCol, const QString& Prefix) {
  if (!sg) return;
  // The blank belongs to the prefix, so without one the cells hold bare numbers. With "Week" and
  // AStartCol 1, column 1 reads "Week 1" and column 2 "Week 2".
  const QString head = Prefix.isEmpty() ? QString() : Prefix + ' ';
  for (int col = std::max(AStartCol, 0); col < sg->ColCount(); ++col)
    sg->SetCells(col, 0, head + QString::number(col - AStartCol + 1));
}

void sgFixedColsRowsColor(TAdvStringGrid* sg, int FxdCols, int FxdRows, TColor FxdColor) {
  (void)FxdColor;  // the fixed colour is the grid's own
  if (!sg) return;
  // The grid grows before the fixed counts are set, so that at least one column and one row remain
  // that are not fixed.
  if (sg->ColCount() < FxdCols + 1) sg->SetColCount(FxdCols + 1);
  if (sg->RowCount() < FxdRows + 1) sg->SetRowCount(FxdRows + 1);
  sg->SetFixedCols(FxdCols);
  sg->SetFixedRows(FxdRows);
}

// Here arow is a number of data rows, and the heading rows are added to it, at least one: 5 gives
// 6 rows with no or one fixed row and 7 with two.
void sgRowCount(TAdvStringGrid* sg, int arow) {
  if (sg) sg->SetRowCount(arow + std::max(sg->FixedRows(), 1));
}

void sgColCount(TAdvStringGrid* sg, int acol) {
  if (sg) sg->SetColCount(acol + std::max(sg->FixedCols(), 1));
}

// Here arow is an index, unlike in sgRowCount: index 9 needs 10 rows. A grid that is already large
// enough is not shrunk.
void sgRowCountCheck(TAdvStringGrid* sg, int arow) {
  if (sg && sg->RowCount() <= arow) sg->SetRowCount(arow + 1);
}

void sgColCountCheck(TAdvStringGrid* sg, int acol) {
  if (sg && sg->ColCount() <= acol) sg->SetColCount(acol + 1);
}

// A row that exists already keeps its texts; a row made by this call is emptied, so the caller can
// fill it cell by cell.
void sgRowCountCheckClear(TAdvStringGrid* sg, int arow) {
  if (!sg || sg->RowCount() > arow) return;
  sg->SetRowCount(arow + 1);
  for (int col = 0; col < sg->ColCount(); ++col) sg->SetCells(col, arow, QString());
}

namespace {

// There is a single slot, so one grid at a time can be exempt from sizing.
const TAdvStringGrid* SizesUnreadGrid = nullptr;

}  // namespace

TGridSizesUnread::TGridSizesUnread(TAdvStringGrid* AGrid) {
  // When the slot is taken, fGrid stays null and the destructor of this object leaves the slot
  // alone. An inner holder over the same grid therefore does not end the outer one's hold.
  if (!AGrid || SizesUnreadGrid) return;
  SizesUnreadGrid = fGrid = AGrid;
}

TGridSizesUnread::~TGridSizesUnread() {
  if (fGrid) SizesUnreadGrid = nullptr;
}

bool GridSizesUnread(const TAdvStringGrid* asg) { return asg && asg == SizesUnreadGrid; }

void sgFormatListing(TAdvStringGrid* sg, int arow, int AFixedCols, int AFixedRows) {
  if (!sg) return;
  // The fixed rows must be set before the row count, because sgRowCount adds them: 10 data rows
  // under one heading row make 11 rows.
  sgFixedColsRowsColor(sg, AFixedCols, AFixedRows);
  sgRowCount(sg, arow);
  sgAutoSizeColumns(sg);
  // Heights are fitted for grids with multi-line cells alone, and not while a TGridSizesUnread
  // holds this grid.
  if (sg->MultiLineCells() && !GridSizesUnread(sg)) sg->AutoSizeRows();
}

void sgAutoSizeColumns(TAdvStringGrid* asg) {
  // The least width is measured from a sample text instead of being a fixed number of pixels.
  if (asg && !GridSizesUnread(asg)) AutoSizeWithMinimum(asg, asg->TextWidth(QStringLiteral(" W ")));
}

void sgAutoSizeColumnsTimetable(TAdvStringGrid* asg) {
  if (asg && !GridSizesUnread(asg)) AutoSizeWithMinimum(asg, asg->TextWidth(QStringLiteral("WWW")));
}

void sgSizeColumnMinimum(TAdvStringGrid* asg, int acol, int MinWidth) {
  if (!asg || acol < 0 || acol >= asg->ColCount()) return;
  // Sizes the column even while a TGridSizesUnread holds the grid, unlike sgAutoSizeColumns;
  // sgSizeColumnsMinimum does the same for the whole grid.
  asg->AutoSizeCol(acol);
  WidenTo(asg, acol, MinWidth);
}

void sgSizeColumnsMinimum(TAdvStringGrid* asg, int MinWidth) {
  if (asg) AutoSizeWithMinimum(asg, MinWidth);
}

void sgSizeColumns(bool evenUp, TAdvStringGrid* sg, int MinWidth) {
  if (!sg) return;
  MinWidth = std::max(MinWidth, sg->TextWidth(QStringLiteral("W")));
  std::vector<int> widths(size_t(sg->ColCount()));
  int widest = 0;
  for (int col = 0; col < sg->ColCount(); ++col) {
    int width = MinWidth;
    for (int row = 0; row < sg->RowCount(); ++row) width = std::max(width, sg->TextWidth(sg->CellRef(col, row)));
    // Each column gets 15 pixels beyond its widest text, and the widths are collected before one
    // is set because evenUp needs the widest. Texts of 60 and 90 with a smaller minimum give 75
    // and 105, or 105 for both data columns with evenUp. Fixed columns keep their own width but do
    // count towards the widest.
    widths[size_t(col)] = width + 15;
    widest = std::max(widest, width + 15);
  }
  for (int col = 0; col < sg->ColCount(); ++col)
    sg->SetColWidths(col, evenUp && col >= sg->FixedCols() ? widest : widths[size_t(col)]);
}

void sgDefaultRowHeight(TAdvStringGrid* asg) {
  if (!asg) return;
  for (int row = 0; row < asg->RowCount(); ++row) asg->SetRowHeights(row, asg->DefaultRowHeight());
}

int GetNumberOfLines(TAdvStringGrid* asg, int arow) {
  int lines = 1;
  if (!asg) return lines;
  for (int col = 0; col < asg->ColCount(); ++col) {
    const QString& text = asg->CellRef(col, arow);
    // Lines are counted by their CR, so CR LF counts once and LF alone does not count: a text with
    // two CRs has three lines.
    if (!text.isEmpty()) lines = std::max(lines, int(text.count(QChar('\r'))) + 1);
  }
  return lines;
}

void sgFooter(TAdvStringGrid* asg) {
  if (!asg || asg != FrameHooks().GetAsg()) return;
  asg->SetFloatingFooterVisible(false);  // counted without the pinned row
  // The footer floats when the visible rows are fewer than the row count less one: of 20 rows, 18
  // visible show it and 19 do not.
  asg->SetFloatingFooterVisible(asg->VisibleRowCount() < asg->RowCount() - 1);
}

// --- Clearing and deleting --------------------------------------------------------------------------

void sgClear(TAdvStringGrid* asg) {
  if (!asg) return;
  const TGridUpdateBatch batch(asg);  // the view follows once, the rows already gone
  asg->Clear();
  asg->SetRowHeights(0, asg->DefaultRowHeight());
  // A grid with more than one row goes down to a heading and one empty data row, while a grid of
  // one row stays at one. The columns below follow the same rule. Setting the count before the
  // fixed count leaves a row that is not fixed.
  if (asg->RowCount() > 1) {
    asg->SetRowCount(2);
    asg->SetFixedRows(1);
    asg->SetRowHeights(1, asg->DefaultRowHeight());
  }
  if (asg->ColCount() > 1) {
    asg->SetColCount(2);
    asg->SetFixedCols(1);
  }
}

void sgClearCells(TAdvStringGrid* asg) {
  if (!asg) return;
  asg->BeginUpdate();
  // Starts at column 1 and row 1 whatever the fixed counts are, so the row numbers and headings of
  // an ordinary list stay.
  for (int col = 1; col < asg->ColCount(); ++col)
    for (int row = 1; row < asg->RowCount(); ++row) asg->SetCells(col, row, QString());
  asg->EndUpdate();
}

void sgNilData(TAdvStringGrid* asg, const QString& st) {
  if (!asg) return;
  sgClear(asg);
  // The fixed counts go to 0 before the grid shrinks to one cell, which then is a data cell.
  // sgListColumn and sgListRow recognise this shape of one row by one column and pass the nil
  // message on to their own grid.
  asg->SetFixedRows(0);
  asg->SetFixedCols(0);
  asg->SetRowCount(1);
  asg->SetColCount(1);
  asg->SetCells(0, 0, st);
  asg->AutoSizeColumns();
  asg->SetHint(QString());
  asg->SetActiveCellShow(false);
}

void sgDeleteRow(TAdvStringGrid* asg, int arow, bool AdjustNumbersCol0) {
  // Fixed rows cannot be deleted, and a row outside the grid is ignored.
  if (!asg || arow < asg->FixedRows() || arow >= asg->RowCount()) return;
  if (asg->RowCount() - asg->FixedRows() == 1) {  // the only data row: the display shows it empty
    FrameHooks().MainListColRow();
    return;
  }
  // Read before the removal, since afterwards this row index holds the next row.
  const int deletedNumber = Str::StrToIntDef(Str::Trim(asg->CellRef(0, arow)), 0);
  const bool editMode = FrameHooks().GetAsgEditMode();
  // Edit mode is off while the rows move and the numbers are rewritten; the caller's mode is put
  // back below.
  FrameHooks().SetAsgEditMode(false);
  asg->RemoveRows(arow, 1);
  if (AdjustNumbersCol0) {
    // The rows that moved up count one less: after row 3 goes, the numbers 4 and 5 become 3 and 4.
    // Cells of column 0 that hold no number are left as they are.
    for (int row = arow; row < asg->RowCount(); ++row) {
      int number = 0;
      if (Str::TryStrToInt(Str::Trim(asg->CellRef(0, row)), number))
        asg->SetCells(0, row, QString::number(number - 1));
    }
  }
  FrameHooks().SetAsgEditMode(editMode);
  QWidget* pane = FrameHooks().GetSuppList();
  if (pane && pane->isVisible()) {
    // When the deleted number equals its row index, the list is filled again; otherwise, for
    // instance in a sorted grid where row 3 showed number 7, the pane is closed.
    if (deletedNumber == arow) FrameHooks().SuppList();
    else pane->close();
  }
}

void sgDeleteEmptyRows(TAdvStringGrid* sg) {
  if (!sg) return;
  int row = sg->FixedRows();
  // The last row is not tested and stays even when blank, so the grid keeps a row below its
  // heading.
  while (row <= sg->RowCount() - 2) {
    // After a removal the next row has moved to this index, so row advances only past a row that
    // is kept. Two blank rows in succession are both removed this way.
    if (RowBlank(sg, row)) sg->RemoveRows(row, 1);
    else ++row;
  }
}

void sgDeleteCol(TAdvStringGrid* sg, int acol) {
  if (sg) sg->RemoveCols(acol, 1);
}

// --- Reading cells and look-ups ---------------------------------------------------------------------

QString sgCellValue(TAdvStringGrid* sg) { return sg ? sg->Cells(sg->Col(), sg->Row()) : QString(); }

QString sgCellValueColRow(TAdvStringGrid* sg, int acol, int arow) { return sg ? sg->Cells(acol, arow) : QString(); }

void sgCells(TAdvStringGrid* sg, int acol, int arow, const QString& value) {
  if (!sg) return;
  const QString& current = sg->CellRef(acol, arow);
  // Texts gather in the cell: "Ann" and then "Bob" make "Ann, Bob".
  sg->SetCells(acol, arow, current.isEmpty() ? value : current + QStringLiteral(", ") + value);
}

int sgSumColumn(TAdvStringGrid* sg, int acol, int StartRow, int EndRow) {
  int total = 0;
  if (!sg) return total;
  // The range is cut to the grid, and a cell that is no whole number adds 0, so 3, "x" and 4 make
  // 7.
  for (int row = std::max(StartRow, 0); row <= std::min(EndRow, sg->RowCount() - 1); ++row)
    total += Str::StrToIntDef(Str::Trim(sg->CellRef(acol, row)), 0);
  return total;
}

QString sgSumColumnFloat(TAdvStringGrid* sg, int acol, int StartRow, int EndRow) {
  // Summed as whole hundredths, so that 0.10 and 0.20 add as 10 and 20 without binary rounding;
  // DecimalWrite turns the total into text. A null grid gives the text for zero.
  int hundredths = 0;
  if (sg) {
    for (int row = std::max(StartRow, 0); row <= std::min(EndRow, sg->RowCount() - 1); ++row) {
      const QString cell = Str::Trim(sg->CellRef(acol, row));
      if (!cell.isEmpty()) hundredths += DecimalRead(strTailRemove(cell, QStringLiteral("/")));
    }
  }
  return DecimalWrite(hundredths);
}

QString sgStrValueFromCol0(TAdvStringGrid* sg, int arow) {
  if (!sg) return {};
  if (!sg->CellRef(0, arow).isEmpty()) return sg->CellRef(0, arow);
  // An empty cell in column 0 belongs to the nearest filled one above it: with "3" in row 1 and
  // rows 2 and 3 empty, row 3 gives "3". The walk stops at the first data row, so a heading is not
  // taken for a value.
  for (int row = arow - 1; row >= sg->FixedRows(); --row)
    if (!sg->CellRef(0, row).isEmpty()) return sg->CellRef(0, row);
  return {};
}

int sgCol0Number(TAdvStringGrid* sg, int arow) { return Str::StrToIntDef(Str::Trim(sgStrValueFromCol0(sg, arow)), 0); }

// Differs from sgStrValueFromCol0 in that blanks count as empty, the result is trimmed, and the
// walk upwards goes on through the fixed rows to row 0.
QString sgCellValueAboveCol0(TAdvStringGrid* sg, int arow) {
  if (!sg || arow < sg->FixedRows() || arow >= sg->RowCount()) return {};
  // An open pass answers from its table instead of walking up again for each row. Both ways give
  // the same text as long as column 0 does not change during the pass.
  if (TGridReadPass* pass = TGridReadPass::Over(sg)) {
    const int row = pass->RowAboveCol0(arow);
    return row < 0 ? QString() : Str::Trim(sg->CellRef(0, row));
  }
  for (int row = arow; row >= 0; --row) {
    const QString text = Str::Trim(sg->CellRef(0, row));
    if (!text.isEmpty()) return text;
  }
  return {};
}

namespace {
TGridReadPass* gReadPass = nullptr;  // the innermost open pass
// Counts the passes ever opened, which gives each one a serial number of its own.
quint64 gReadPasses = 0;

// Every column sizing or paint of a grid over which no pass is open is a pass of its own.
std::vector<std::unique_ptr<TGridReadPass>> gHookedPasses;
void ReadStarted(const TAdvStringGrid* asg) {
  // A null entry is pushed when a pass is already open over the grid. ReadEnded can then pop one
  // entry for each start and ends just the passes that were made here.
  gHookedPasses.push_back(TGridReadPass::Over(asg) ? nullptr : std::make_unique<TGridReadPass>(asg));
}
void ReadEnded(const TAdvStringGrid*) {
  if (!gHookedPasses.empty()) gHookedPasses.pop_back();
}
// A constant whose initialiser runs at program start, for the sake of installing the two hooks. It
// stands below gHookedPasses because variables in one source file are initialised in order, and
// the hooks use that list.
[[maybe_unused]] const bool kHookedPasses = (TAdvStringGrid::SetReadHooks({ReadStarted, ReadEnded}), true);
}  // namespace

// Open passes form a chain from the innermost outwards, linked by fOuter. The destructor makes the
// outer pass current again, so passes must end in the reverse order of their start.
TGridReadPass::TGridReadPass(const TAdvStringGrid* asg) : fGrid(asg), fOuter(gReadPass), fSerial(++gReadPasses) {
  gReadPass = this;
}

const TGridReadPass* TGridReadPass::Innermost() { return gReadPass; }

TGridReadPass::~TGridReadPass() { gReadPass = fOuter; }

TGridReadPass* TGridReadPass::Over(const TAdvStringGrid* asg) {
  // The whole chain is searched, because a pass over another grid may have been opened inside the
  // one that is wanted.
  for (TGridReadPass* pass = gReadPass; pass; pass = pass->fOuter)
    if (pass->fGrid == asg) return pass;
  return nullptr;
}

int TGridReadPass::RowAboveCol0(int arow) {
  // Built at the first question, in one walk down column 0. The texts "A", "", "B", "" give the
  // rows 0, 0, 2, 2; rows above the first text get -1. Changes to column 0 after that are not seen
  // by this pass.
  if (!fMade) {
    fMade = true;
    fAbove.assign(size_t(fGrid->RowCount()), -1);
    int last = -1;
    for (int row = 0; row < fGrid->RowCount(); ++row) {
      if (!Str::Trim(fGrid->CellRef(0, row)).isEmpty()) last = row;
      fAbove[size_t(row)] = last;
    }
  }
  // A row added after the table was made lies outside it and gets -1, the same answer as a row
  // with nothing above it.
  return arow >= 0 && arow < int(fAbove.size()) ? fAbove[size_t(arow)] : -1;
}

int sgRowLastCellValue(TAdvStringGrid* sg, int acol) {
  if (!sg) return 0;
  for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
    if (sg->CellRef(acol, row).isEmpty()) return row;
  // With no empty cell in the column the grid grows by one row: 5 rows, all data cells filled,
  // become 6, and the answer is 5, the index of the new row.
  const int next = sg->RowCount();
  sgRowCountCheck(sg, next);
  return next;
}

int sgRowZeroColContains(TAdvStringGrid* sg, const QString& value) {
  if (!sg) return -1;
  for (int col = sg->FixedCols(); col < sg->ColCount(); ++col)
    if (Str::Pos(value, sg->CellRef(col, 0)) > 0) return col;
  return -1;
}

namespace {
bool HeaderIs(const TAdvStringGrid* sg, int acol, const QString& value) {
  // A blank value matches no column, not even one with an empty heading.
  const QString trimmed = Str::Trim(value);
  return sg && !trimmed.isEmpty() && Str::SameTextLocale(trimmed, Str::Trim(sg->CellRef(acol, 0)));
}
}  // namespace

bool sgColumnHeaderCheck(TAdvStringGrid* sg, int acol, const QString& value) {
  if (TGridReadPass* pass = TGridReadPass::Over(sg)) return pass->ColumnHeaderIs(acol, value);
  return HeaderIs(sg, acol, value);
}

// Finds the answers kept for one heading text or starts a new set. A set has one entry per column:
// -1 for not compared yet, 0 for different and 1 for equal.
TGridReadPass::THeaderAnswers& TGridReadPass::Answers(QAnyStringView AHeading) {
  for (THeaderAnswers& h : fHeaders)
    if (QAnyStringView::equal(h.heading, AHeading)) return h;
  return fHeaders.emplace_back(
      THeaderAnswers{AHeading.toString(), nullptr, std::vector<signed char>(size_t(fGrid->ColCount()), -1)});
}

bool TGridReadPass::ColumnHeaderIs(int acol, QAnyStringView value) {
  // A column outside the grid has no entry to keep an answer in, so it is compared directly.
  if (acol < 0 || acol >= fGrid->ColCount()) return HeaderIs(fGrid, acol, value.toString());
  THeaderAnswers& h = Answers(value);
  signed char& answer = h.answers[size_t(acol)];
  // The locale-aware comparison runs once per column and heading in a pass; later questions read
  // the stored 0 or 1. A heading changed during the pass would go unnoticed.
  if (answer < 0) answer = HeaderIs(fGrid, acol, h.heading) ? 1 : 0;
  return answer == 1;
}

bool TGridReadPass::ColumnHeaderIs(int acol, const char* ALatin1) {
  // Compares the address and not the characters, so a string literal asked for again is found
  // without reading its text. The text behind the pointer must therefore stay the same while the
  // pass is open.
  for (const THeaderAnswers& h : fHeaders)
    if (h.latin1 == ALatin1 && acol >= 0 && acol < int(h.answers.size()) && h.answers[size_t(acol)] >= 0)
      return h.answers[size_t(acol)] == 1;
  const bool answer = ColumnHeaderIs(acol, QLatin1StringView(ALatin1));
  // Remembers the address for the next call. Two literals with the same text share one set of
  // answers, which keeps the address used last; the other one goes through the text search and
  // gets the same answer.
  if (acol >= 0 && acol < fGrid->ColCount()) Answers(QLatin1StringView(ALatin1)).latin1 = ALatin1;
  return answer;
}

void sgCellFromSt(TAdvStringGrid* sg, const QString& st) {
  if (!sg) return;
  for (int col = sg->FixedCols(); col < sg->ColCount(); ++col) {
    for (int row = sg->FixedRows(); row < sg->RowCount(); ++row) {
      if (sg->CellRef(col, row) == st) {
        sg->FocusCell(col, row);
        break;
      }
    }
  }
}

bool sgIfCellStarts(TAdvStringGrid* sg, const QString& value) {
  // An empty value is refused because each text starts with it.
  if (!sg || value.isEmpty()) return false;
  for (int col = sg->FixedCols(); col < sg->ColCount(); ++col)
    for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
      if (sg->CellRef(col, row).startsWith(value)) return true;
  return false;
}

bool sgIfColEmpty(TAdvStringGrid* sg, int acol) {
  // A fixed column or one outside the grid counts as empty. Unlike ColumnBlank, the test below
  // leaves out the heading rows and takes a cell of mere blanks as filled.
  if (!sg || acol < sg->FixedCols() || acol >= sg->ColCount()) return true;
  for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
    if (!sg->CellRef(acol, row).isEmpty()) return false;
  return true;
}

int sgNoItemsInSgCol(TAdvStringGrid* sg, int acol) {
  if (!sg) return 0;
  // The heading rows are part of the count: one fixed row and four filled cells give 5, wherever
  // gaps lie between them.
  int count = sg->FixedRows();
  for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
    if (!sg->CellRef(acol, row).isEmpty()) ++count;
  return count;
}

int sgNoItemsInSgRow(TAdvStringGrid* sg, int arow) {
  int count = 1;
  if (!sg) return count;
  // Stops at the first empty cell, unlike sgNoItemsInSgCol, and starts from 1: the data cells "a",
  // "b", "", "c" give 3.
  for (int col = sg->FixedCols(); col < sg->ColCount() && !sg->CellRef(col, arow).isEmpty(); ++col) ++count;
  return count;
}

void sgRemoveValue(TAdvStringGrid* sg, int acol, const QString& value) {
  if (!sg) return;
  for (int row = 0; row < sg->RowCount(); ++row) {
    if (Str::SameTextLocale(sg->CellRef(acol, row), value)) {
      sg->SetCells(acol, row, QString());
      // Ends at the first match from the top; an equal text further down stays.
      return;
    }
  }
}

bool sgValueInTwoColumns(TAdvStringGrid* sg, int acol, const QString& Value) {
  if (!sg || Value.isEmpty()) return false;
  for (int col = sg->FixedCols(); col < sg->ColCount(); ++col) {
    if (col == acol) continue;
    for (int row = 0; row < sg->RowCount(); ++row) {
      if (Str::SameTextLocale(sg->CellRef(col, row), Value)) {
        // The first match in a column decides for that column. A match in a heading row passes
        // over the column, and the search goes on with the next one.
        if (row >= sg->FixedRows()) return true;
        break;
      }
    }
  }
  return false;
}

int sgRowIndexOf(TAdvStringGrid* sg, int acol, int arow, const QString& value) {
  if (!sg) return -1;
  const QString wanted = Str::Trim(value);
  return RowIndexWhere(sg, acol, arow, [&](const QString& cell) { return Str::SameTextAscii(Str::Trim(cell), wanted); });
}

int sgRowStartTextIndexOf(TAdvStringGrid* sg, int acol, int arow, const QString& value) {
  if (!sg) return -1;
  const QString wanted = Str::Trim(value);
  return RowIndexWhere(sg, acol, arow, [&](const QString& cell) {
    return Str::SameTextLocale(strTailRemove(Str::Trim(cell), QStringLiteral(",")), wanted);
  });
}

int sgColIndexOfStartRow(TAdvStringGrid* sg, int AStartRow, int acol, const QString& value) {
  if (!sg || ColumnBlank(sg, acol)) return -1;
  // A start well inside the heading rows moves to the first data row, but the last heading row
  // itself is accepted: with two fixed rows, 0 becomes 2 while 1 stays 1.
  if (AStartRow < sg->FixedRows() - 1) AStartRow = sg->FixedRows();
  for (int row = std::max(AStartRow, 0); row < sg->RowCount(); ++row)
    if (Str::SameTextAscii(sg->CellRef(acol, row), value)) return row;
  return -1;
}

int sgColIndexOfCaseSensitive(TAdvStringGrid* sg, int acol, int arow, const QString& value) {
  if (!sg || ColumnBlank(sg, acol)) return -1;
  for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
    if (row != arow && sg->CellRef(acol, row) == value) return row;
  return -1;
}

// --- Duplicate tests --------------------------------------------------------------------------------

bool sgDuplicateInColumn(TAdvStringGrid* sg, const QString& st, int acol, int arow) {
  if (!sg || Blank(st)) return false;
  // Both sides are reduced by StarKey, so "*Ann" in one row and "Ann" in another are duplicates.
  // Blank text is no duplicate.
  const QString wanted = StarKey(st);
  return OtherRowMatches(sg, acol, arow, [&](const QString& cell) { return Str::SameTextAscii(StarKey(cell), wanted); });
}

bool sgDuplicateInColumnNoTrim(TAdvStringGrid* sg, const QString& st, int acol, int arow) {
  if (!sg) return false;
  // The wanted text is trimmed but the cells are not: a cell " Ann" does not match "Ann". Empty
  // text is not ruled out and matches an empty cell in another row.
  const QString wanted = Str::Trim(st);
  return OtherRowMatches(sg, acol, arow, [&](const QString& cell) { return Str::SameTextAscii(cell, wanted); });
}

QList<int> sgDuplicateInColumnNumNoTrim(TAdvStringGrid* sg, const QString& st, int acol, int arow) {
  QList<int> rows;
  if (!sg) return rows;
  const QString wanted = Str::Trim(st);
  // Cells are trimmed here, whatever the name says, and the search goes on after a hit to collect
  // the remaining rows.
  for (int row = sg->FixedRows(); row < sg->RowCount(); ++row)
    if (row != arow && Str::SameTextAscii(Str::Trim(sg->CellRef(acol, row)), wanted)) rows.append(row);
  return rows;
}

bool sgDuplicateInColumnCaseSensitive(TAdvStringGrid* sg, const QString& st, int acol, int arow) {
  return sg && !st.isEmpty() && sgColIndexOfCaseSensitive(sg, acol, arow, st) >= sg->FixedRows();
}

bool sgDuplicateInRow(TAdvStringGrid* sg, const QString& st, int acol, int arow) {
  return sg && !Blank(st) && sgRowIndexOf(sg, acol, arow, st) >= sg->FixedCols();
}

bool sgDuplicateStartTextInRow(TAdvStringGrid* sg, const QString& st, int acol, int arow) {
  return sg && !Blank(st) && sgRowStartTextIndexOf(sg, acol, arow, st) >= sg->FixedCols();
}

bool sgDuplicateValuesinGrid(TAdvStringGrid* sg) {
  if (!sg) return false;
  // A set of the texts seen so far finds a repeat in one walk, without comparing each pair of
  // cells. Blank cells are left out; other texts are lowered for a to z but not trimmed, so "Ann"
  // equals "ann" but not "Ann ".
  QSet<QString> seen;
  for (int col = sg->FixedCols(); col < sg->ColCount(); ++col) {
    for (int row = sg->FixedRows(); row < sg->RowCount(); ++row) {
      const QString& text = sg->CellRef(col, row);
      if (Blank(text)) continue;
      const QString key = Str::LowerAscii(text);
      if (seen.contains(key)) return true;
      seen.insert(key);
    }
  }
  return false;
}

// --- Two-column views -------------------------------------------------------------------------------

void sgListColumn(TAdvStringGrid* asg, TAdvStringGrid* asg1, int acol) {
  if (!asg || !asg1) return;
  // One row by one column is the shape that sgNilData leaves, so the source has nothing to list.
  if (asg1->RowCount() == 1 && asg1->ColCount() == 1) {
    sgNilData(asg, QStringLiteral("Nil data"));
    return;
  }
  int lastRow = 0;
  // Searched from the bottom, so trailing empty rows are cut while gaps in between stay: with rows
  // 1 and 4 of 10 filled, the view gets 5 rows, heading included.
  for (int row = asg1->RowCount() - 1; row >= 1 && lastRow == 0; --row)
    if (!asg1->CellRef(acol, row).isEmpty()) lastRow = row;
  sgClear(asg);
  asg->SetColCount(2);
  asg->SetRowCount(lastRow + 1);
  for (int row = 0; row <= lastRow; ++row) {
    asg->SetCells(0, row, asg1->CellRef(0, row));
    asg->SetCells(1, row, asg1->CellRef(acol, row));
  }
  asg->SetMultiLineCells(asg1->MultiLineCells());
  asg->AutoSizeColumns();
  if (asg->MultiLineCells()) asg->AutoSizeRows();
  asg->SetFixedCols(1);
  asg->SetFixedRows(asg1->FixedRows());
}

void sgListRow(TAdvStringGrid* asg, TAdvStringGrid* asg1, int arow) {
  if (!asg || !asg1) return;
  if ((asg1->RowCount() == 1 && asg1->ColCount() == 1) || asg1->CellRef(1, arow).isEmpty()) {
    sgNilData(asg, QStringLiteral("Nil data"));
    return;
  }
  // The result already includes the view's first row, which shows column 1. With two fixed columns
  // and columns 2 to 4 filled it is 4: row 0 shows column 1 and rows 1 to 3 show columns 2 to 4.
  const int rows = sgNoItemsInSgRow(asg1, arow);
  sgClear(asg);
  asg->SetColCount(2);
  asg->SetRowCount(rows);
  asg->SetCells(0, 0, asg1->CellRef(0, 0));
  asg->SetCells(1, 0, asg1->CellRef(1, arow));
  for (int k = 1; k < rows; ++k) {
    asg->SetCells(0, k, asg1->CellRef(k + 1, 0));
    asg->SetCells(1, k, asg1->CellRef(k + 1, arow));
  }
  asg->AutoSizeColumns();
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

// --- Moving the current cell ------------------------------------------------------------------------

void sgRow(TAdvStringGrid* asg, int arow) {
  if (!IsMovableGrid(asg) || asg->RowCount() <= 1 || arow < asg->FixedRows()) return;
  TKeepFirstDataCell keep(asg);
  // A row past the end becomes the last one, so 12 in a grid of 10 rows goes to row 9; a heading
  // row was turned down above. The keeper's destructor runs after this move. sgCol works the same
  // way.
  asg->SetRow(std::min(arow, asg->RowCount() - 1));
}

void sgCol(TAdvStringGrid* asg, int acol) {
  if (!IsMovableGrid(asg) || asg->ColCount() <= 1 || acol < asg->FixedCols()) return;
  TKeepFirstDataCell keep(asg);
  asg->SetCol(std::min(acol, asg->ColCount() - 1));
}

bool sgColRowFocus(TAdvStringGrid* asg, int acol, int arow) {
  if (!asg || asg->Col() == acol || asg->Row() == arow) return false;
  sgCol(asg, acol);
  sgRow(asg, arow);
  return true;
}

// --- Quick edit -------------------------------------------------------------------------------------

void QuickEditUpdateList(TAdvStringGrid* asg, int QuickEditCol, const QString& st) {
  // Moves a text into the quick-edit column: st goes into the first gap there and the current cell
  // is taken out of its own column. Say the current column holds Ann, Bob, Cy in rows 1 to 3 with
  // Bob current, and the quick-edit column is filled in row 1. Then Bob's text st lands in row 2,
  // Cy moves up to row 2, and row 3, now empty, is dropped.
  if (!asg || QuickEditCol < 0 || QuickEditCol >= asg->ColCount()) return;
  int lastFilled = 1;
  for (int row = asg->RowCount() - 1; row > 1 && lastFilled == 1; --row)
    if (!asg->CellRef(QuickEditCol, row).isEmpty()) lastFilled = row;
  // When the last row is filled in the quick-edit column, a numbered empty row is added, so that
  // the search below finds a place for st.
  if (lastFilled == asg->RowCount() - 1) {
    const int added = asg->RowCount();
    asg->SetRowCount(added + 1);
    for (int col = 1; col < asg->ColCount(); ++col) asg->SetCells(col, added, QString());
    asg->SetCells(0, added, QString::number(added));
  }
  // The search starts at row 0 and so relies on the quick-edit column having a heading text.
  for (int row = 0; row < asg->RowCount(); ++row) {
    if (asg->CellRef(QuickEditCol, row).isEmpty()) {
      asg->SetCells(QuickEditCol, row, st);
      break;
    }
  }
  const int col = asg->Col();
  const int last = asg->RowCount() - 1;
  // Works from the top down, each cell taking the text below it, so no text is overwritten before
  // it has been copied. The last cell is emptied afterwards.
  for (int row = asg->Row(); row < last; ++row) asg->SetCells(col, row, asg->CellRef(col, row + 1));
  asg->SetCells(col, last, QString());
  bool lastRowEmpty = true;
  // Column 0 is not looked at, since its row number would make the row seem used. The row goes
  // only while another data row remains above it.
  for (int c = 1; c < asg->ColCount() && lastRowEmpty; ++c) lastRowEmpty = asg->CellRef(c, last).isEmpty();
  if (lastRowEmpty && last > asg->FixedRows()) asg->SetRowCount(last);
  asg->AutoSizeCol(col);
  asg->AutoSizeCol(QuickEditCol);
}

void QuickEditList(TAdvStringGrid* asg, int QuickEditCol, const QString& st) {
  (void)asg;  // always the main grid and its quick-edit column
  (void)QuickEditCol;
  QuickEditUpdateList(FrameHooks().GetAsg(), FrameHooks().GetAsgQuickEditCol(), st);
}

// --- Combo boxes and lists of texts -----------------------------------------------------------------

void cbDropDownCount(QComboBox* cb) {
  if (!cb) return;
  const int count = cb->count();
  // An empty box still shows one line, and a long one scrolls after 20.
  cb->setMaxVisibleItems(count == 0 ? 1 : std::min(count, 20));
}

void cbSetWidth(QComboBox* cb) {
  if (!cb) return;
  const QWidget* home = FrameHooks().GetHomePageForm();
  const QFontMetrics metrics(home ? home->font() : cb->font());
  int widest = 0;
  for (int i = 0; i < cb->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(cb->itemText(i)));
  // The texts are taken as at least 50 pixels wide, and 40 are added: a widest text of 120 gives
  // 160, and an empty box gets 90.
  cb->setFixedWidth(40 + std::max(widest, 50));
}

void cbInUse(QComboBox* cb) {
  if (!cb) return;
  QStringList notInUse;
  QStringList inUse;
  // The items are copied into two lists before the box is cleared, each list in the order of the
  // box.
  for (const QString& item : ComboItemTexts(cb))
    (Str::ContainsTextLocale(item, QStringLiteral(" (in use")) ? inUse : notInUse).append(item);
  if (ComboSorted(cb)) {
    const auto before = [](const QString& a, const QString& b) { return Str::CompareTextLocale(a, b) < 0; };
    std::stable_sort(notInUse.begin(), notInUse.end(), before);
    std::stable_sort(inUse.begin(), inUse.end(), before);
  }
  // Sorting is switched off before the refill, otherwise the box would mix the two groups and move
  // the divider.
  SetComboSorted(cb, false);
  cb->clear();
  cb->addItems(notInUse);
  cb->addItem(QStringLiteral("   --- In Use ---"));  // its leading blanks sort it first in its group
  cb->addItems(inUse);
}

bool cbIfDuplicateValuesinTStrings(const QStringList& AStrings, const QStringList* AStrings2) {
  QStringList keys;
  // Both lists end up in one, so a text repeated within either list or shared between them counts.
  // A null second list is passed over.
  for (const QStringList* list : {&AStrings, AStrings2})
    if (list)
      for (const QString& entry : *list) keys.append(strTailRemove(entry, QStringLiteral("  (")));
  for (int i = 0; i < keys.size(); ++i)
    for (int j = i + 1; j < keys.size(); ++j)
      if (Str::SameTextLocale(keys[i], keys[j])) return true;
  return false;
}

void FillComboWithNumbers(QComboBox* cb, int FrstNo, int LstNo) {
  if (!cb) return;
  cb->clear();
  for (int number = FrstNo; number <= LstNo; ++number) cb->addItem(QString::number(number));
  // When FrstNo is above LstNo the box stays empty and nothing is selected.
  cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
}

void sgFillComboTopRow(QComboBox* cb, TAdvStringGrid* sg) {
  if (!cb || !sg) return;
  cb->clear();
  for (int col = 1; col < sg->ColCount(); ++col) cb->addItem(sg->CellRef(col, 0));
  // Once the box is sorted, an item's index no longer has to follow the column order of the grid.
  SetComboSorted(cb, true);
}

// --- Cell colours -----------------------------------------------------------------------------------

QList<TColor> GetCellColours(TAdvStringGrid* asg) {
  QList<TColor> colours;
  if (!asg) return colours;
  for (int col = 0; col < asg->ColCount(); ++col) {
    for (int row = 0; row < asg->RowCount(); ++row) {
      const TColor colour = asg->Colors(col, row);
      // Keeps each colour once, in the order in which it is first met, column by column.
      if (!colours.contains(colour)) colours.append(colour);
    }
  }
  return colours;
}

bool ContainsColour(TAdvStringGrid* asg, TColor color) {
  if (!asg) return false;
  for (int col = 0; col < asg->ColCount(); ++col)
    for (int row = 0; row < asg->RowCount(); ++row)
      if (asg->Colors(col, row) == color) return true;
  return false;
}

bool ColourDark(TColor Color) {
  static constexpr std::array<TColor, 13> dark = {
      clBlack, Rgb(0x800000), Rgb(0xFF0000), Rgb(0x008000), Rgb(0x808000), Rgb(0xC7A366), Rgb(0x000080),
      Rgb(0x800080), Rgb(0x008080), Rgb(0x808080), Rgb(0x0000FF), Rgb(0xFF00FF), clHighlight};
  // Looks the colour up in a fixed list and measures no brightness, so a colour outside the list
  // answers false however dark it is.
  return std::find(dark.begin(), dark.end(), Color) != dark.end();
}

bool ColourDefault(TColor AColor) {
  return AColor == clBlack || AColor == clWhite || AColor == clDefault || AColor == clWindow ||
         AColor == clWindowText;
}

void SetColorsForGrids(TAdvStringGrid* asg) {
  GlobalGridColors.clear();
  GridValues.clear();
  if (!asg) return;
  const int rows = std::max(0, asg->RowCount() - 1);
  const int cols = std::max(0, asg->ColCount() - 1);
  // The value -1 marks a cell that has no colour yet; the loops below rely on it to find the work
  // left.
  GlobalGridColors = QList<QList<TColor>>(rows, QList<TColor>(cols, -1));
  GridValues = QList<QStringList>(rows, QStringList());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      GridValues[r].append(Str::Trim(asg->CellRef(c + 1, r + 1)));
      // Empty cells get white here, before colours are handed out, so they use up no palette slot.
      if (GridValues[r][c].isEmpty()) GlobalGridColors[r][c] = clWhite;
    }
  }
  int counter = -1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (GlobalGridColors[r][c] != -1) continue;
      // The counter starts at -1, so the first text gets slot 0. Cells reading Ann, Bob and, in
      // the next row, Bob, Ann use slots 0 and 1, each text keeping its colour. More than 140
      // different texts begin to share colours.
      const TColor colour = PaletteColour(++counter);
      const QString& text = GridValues[r][c];
      for (int r2 = r; r2 < rows; ++r2)  // every earlier cell is coloured already
        for (int c2 = 0; c2 < cols; ++c2)
          if (GlobalGridColors[r2][c2] == -1 && Str::SameTextLocale(GridValues[r2][c2], text))
            GlobalGridColors[r2][c2] = colour;
    }
  }
}
