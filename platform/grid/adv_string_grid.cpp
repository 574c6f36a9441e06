// Storage, cells, look, sizes, merges, cell extras and the shape of the grid.
#include "platform/grid/adv_string_grid.h"

#include <QStringView>
#include <algorithm>
#include <climits>

#include "platform/grid/adv_string_grid_store.h"
#include "platform/grid/grid_text_metrics.h"

using namespace GridStore;

namespace {

// One shared empty string, so that CellRef can return a reference even for a cell with nothing
// stored.
const QString& EmptyText() {
  static const QString empty;
  return empty;
}

bool Intersects(const TGridRect& a, const TGridRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

TAdvStringGrid::TAdvStringGrid() {
  fColumns.resize(size_t(fColCount));
  // -1 marks a row with no height of its own; RowHeights turns it into fDefaultRowHeight when
  // read.
  fRowHeights.assign(size_t(fRowCount), -1);
  ResetSelectionToCurrent();
}

TAdvStringGrid::~TAdvStringGrid() {
  // A copy is walked, so a listener may call RemoveListener from GridDestroyed without upsetting
  // the loop.
  const auto listeners = fListeners;
  for (TGridListener* listener : listeners) listener->GridDestroyed();
}

// --- Storage --------------------------------------------------------------------------------------

TAdvStringGrid::TColumnStore* TAdvStringGrid::Column(int col) {
  // Makes the missing stores up to col, so callers that must stay inside the grid check col first.
  // Growing the vector moves the stores: a pointer got from here does not outlive a later call
  // that adds columns.
  if (col < 0) return nullptr;
  while (int(fColumns.size()) <= col) {
    fColumns.emplace_back();
    fColumns.back().width = fDefaultColWidth;
  }
  return &fColumns[size_t(col)];
}

const TAdvStringGrid::TColumnStore* TAdvStringGrid::ColumnIfStored(int col) const {
  // The reading twin of Column: it never adds a store, and null means that the column still has
  // its defaults.
  if (col < 0 || col >= int(fColumns.size())) return nullptr;
  return &fColumns[size_t(col)];
}

TAdvStringGrid::TCellLook* TAdvStringGrid::Look(int col, int row) {
  // For writing: the cell's look is made if need be. The list grows to the full row count at once,
  // so that setting the looks of a list row by row does not grow it each time. Readers use
  // LookIfAny, which leaves the store as it is.
  if (!IsInGrid(col, row)) return nullptr;
  TColumnStore* column = Column(col);
  if (int(column->looks.size()) <= row) column->looks.resize(size_t(std::max(row + 1, fRowCount)));
  return &column->looks[size_t(row)];
}

const TAdvStringGrid::TCellLook* TAdvStringGrid::LookIfAny(int col, int row) const {
  if (!IsInGrid(col, row)) return nullptr;
  const TColumnStore* column = ColumnIfStored(col);
  if (!column || int(column->looks.size()) <= row) return nullptr;
  return &column->looks[size_t(row)];
}

TAdvStringGrid::TCellExtra* TAdvStringGrid::Extra(int col, int row) {
  // For writing: makes the cell's extra when it has none. Merely having an extra changes how the
  // cell is sized, so code that only asks uses ExtraIfAny, and code that takes something away
  // calls DropExtraIfEmpty afterwards.
  if (!IsInGrid(col, row)) return nullptr;
  TColumnStore* column = Column(col);
  if (int(column->extras.size()) <= row) column->extras.resize(size_t(std::max(row + 1, fRowCount)));
  auto& extra = column->extras[size_t(row)];
  if (!extra) extra = std::make_unique<TCellExtra>();
  return extra.get();
}

const TAdvStringGrid::TCellExtra* TAdvStringGrid::ExtraIfAny(int col, int row) const {
  if (!IsInGrid(col, row)) return nullptr;
  const TColumnStore* column = ColumnIfStored(col);
  if (!column || int(column->extras.size()) <= row) return nullptr;
  return column->extras[size_t(row)].get();
}

// Lets go of an extra with nothing left in it, so that sizing sees the cell as blank again. The
// list itself keeps its length; only the entry becomes null.
void TAdvStringGrid::DropExtraIfEmpty(int col, int row) {
  const TColumnStore* stored = ColumnIfStored(col);
  if (!stored || int(stored->extras.size()) <= row || row < 0) return;
  auto& extra = fColumns[size_t(col)].extras[size_t(row)];
  if (extra && extra->Empty()) extra.reset();
}

// Empties the stored cells of a range, both ends included, without telling listeners and without
// touching merges. The columns are cut to those stored and not to fColCount, which lets
// ClearNormalCells reach columns left over from when the grid was wider.
void TAdvStringGrid::ClearCellsOf(int firstCol, int lastCol, int firstRow, int lastRow) {
  const int endCol = std::min(lastCol, int(fColumns.size()) - 1);
  for (int col = std::max(0, firstCol); col <= endCol; ++col) {
    TColumnStore& column = fColumns[size_t(col)];
    // ForEachFilled stops before its end row, hence the + 1; cutting lastRow to INT_MAX - 1 first
    // keeps an open-ended range from overflowing. TextWritten follows the write to keep the
    // column's record of filled rows in step with its texts.
    column.ForEachFilled(firstRow, std::min(lastRow, INT_MAX - 1) + 1, [&column](int row) {
      column.texts[size_t(row)] = QString();
      column.TextWritten(row);
    });
    ResetRange(column.looks, firstRow, lastRow);
    ResetRange(column.objects, firstRow, lastRow);
    ResetRange(column.extras, firstRow, lastRow);
  }
}

// --- Size -----------------------------------------------------------------------------------------

void TAdvStringGrid::SetColCount(int count) {
  // A grid has at least one column. Shrinking keeps the stores of the lost columns, so their texts
  // show again if the grid grows back, but a merge that touches a lost column is split for good.
  count = std::max(1, count);
  if (count == fColCount) return;
  fColCount = count;
  Column(count - 1);
  // At least one column stays unfixed when there are two or more: with 3 fixed columns, a count of
  // 3 leaves 2 fixed.
  if (fFixedCols >= count) fFixedCols = count - 1;
  fUnsortedOrigin.clear();
  SplitMergesInCols(count, INT_MAX - 1);
  ClampCurrent();
  NotifyShape();
}

void TAdvStringGrid::SetRowCount(int count) {
  // As with columns, the cells below a smaller count stay stored. The sort column and the unsorted
  // order are forgotten, because they described the former set of rows.
  count = std::max(1, count);
  if (count == fRowCount) return;
  fRowCount = count;
  if (int(fRowHeights.size()) < count) fRowHeights.resize(size_t(count), -1);
  if (fFixedRows >= count) fFixedRows = count - 1;
  fUnsortedOrigin.clear();
  SortSettings.Column = -1;
  SplitMergesInRows(count, INT_MAX - 1);
  ClampCurrent();
  NotifyShape();
}

void TAdvStringGrid::SetFixedCols(int count) {
  count = std::max(0, count);
  // Too many fixed columns widen the grid instead of being refused: asking for 5 in a grid of 3
  // makes it 6 columns wide, with one left for normal cells. SetColCount then sends its own notice
  // before the one below.
  if (count >= fColCount) SetColCount(count + 1);
  if (count == fFixedCols) return;
  fFixedCols = count;
  ClampCurrent();
  NotifyShape();
}

void TAdvStringGrid::SetFixedRows(int count) {
  count = std::max(0, count);
  // The grid grows to keep one normal row below the fixed ones. Changing the fixed rows also
  // changes which rows a sort covers, so the remembered sort is dropped below.
  if (count >= fRowCount) SetRowCount(count + 1);
  if (count == fFixedRows) return;
  fFixedRows = count;
  fUnsortedOrigin.clear();
  SortSettings.Column = -1;
  ClampCurrent();
  NotifyShape();
}

// --- Cells ----------------------------------------------------------------------------------------

const QString& TAdvStringGrid::CellRef(int col, int row) const {
  // The reference points into the column's store, so it is good only until that cell is written or
  // the column's texts are resized or moved. A cell outside the grid, or one never written, reads
  // as empty.
  if (!IsInGrid(col, row)) return EmptyText();
  const TColumnStore* column = ColumnIfStored(col);
  if (!column || int(column->texts.size()) <= row) return EmptyText();
  return column->texts[size_t(row)];
}

QString TAdvStringGrid::Cells(int col, int row) const { return CellRef(col, row); }

namespace {

// The hook is shared by all grids. Being a local static, it is made at its first use, whichever
// comes first, a write or SetOutOfGridWriteHook.
TAdvStringGrid::TOutOfGridWrite& OutOfGridWriteHook() {
  static TAdvStringGrid::TOutOfGridWrite hook;
  return hook;
}

}  // namespace

void TAdvStringGrid::SetOutOfGridWriteHook(TOutOfGridWrite hook) { OutOfGridWriteHook() = std::move(hook); }

void TAdvStringGrid::SetCells(int col, int row, const QString& text) {
  // A write outside the grid changes nothing; the hook, when set, is told the cell and the grid's
  // size.
  if (!IsInGrid(col, row)) {
    if (OutOfGridWriteHook()) OutOfGridWriteHook()(col, row, fColCount, fRowCount);
    return;
  }
  TColumnStore* column = Column(col);
  if (int(column->texts.size()) <= row) {
    // Past the end of the texts a cell already reads as empty, so writing an empty text there
    // neither grows the list nor sends a notice.
    if (text.isEmpty()) return;
    // Room for all rows is made at once, so filling a column from the top grows the list only
    // once.
    column->texts.resize(size_t(std::max(row + 1, fRowCount)));
  }
  column->texts[size_t(row)] = text;
  // This must follow each direct write to texts: clearing and sizing visit only the rows recorded
  // as filled, and would pass over a text that was not recorded.
  column->TextWritten(row);
  NotifyCells({col, row, col, row});
}

void* TAdvStringGrid::Objects(int col, int row) const {
  if (!IsInGrid(col, row)) return nullptr;
  const TColumnStore* column = ColumnIfStored(col);
  if (!column || int(column->objects.size()) <= row) return nullptr;
  return column->objects[size_t(row)];
}

void TAdvStringGrid::SetObjects(int col, int row, void* object) {
  // The grid only keeps the pointer: it never deletes the object, and setting one sends no notice.
  // Clearing the cell just forgets it.
  if (!IsInGrid(col, row)) {
    if (OutOfGridWriteHook()) OutOfGridWriteHook()(col, row, fColCount, fRowCount);
    return;
  }
  TColumnStore* column = Column(col);
  if (int(column->objects.size()) <= row) {
    if (!object) return;
    column->objects.resize(size_t(std::max(row + 1, fRowCount)), nullptr);
  }
  column->objects[size_t(row)] = object;
}

int TAdvStringGrid::Ints(int col, int row) const {
  bool ok = false;
  // Blanks around the number are allowed, but the rest must be a whole number: " 12 " gives 12,
  // while "12a", "1.5" and an empty cell give 0. A 0 therefore does not tell a zero from a text
  // that is no number.
  const int value = QStringView(CellRef(col, row)).trimmed().toInt(&ok);
  return ok ? value : 0;
}

void TAdvStringGrid::SetInts(int col, int row, int value) { SetCells(col, row, QString::number(value)); }

double TAdvStringGrid::Floats(int col, int row) const {
  bool ok = false;
  const double value = QStringView(CellRef(col, row)).trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

void TAdvStringGrid::SetFloats(int col, int row, double value) {
  SetCells(col, row, QString::asprintf(fFloatFormat.toLatin1().constData(), value));
}

QStringList TAdvStringGrid::Rows(int row) const {
  QStringList texts;
  if (row < 0 || row >= fRowCount) return texts;
  texts.reserve(fColCount);
  for (int col = 0; col < fColCount; ++col) texts.append(CellRef(col, row));
  return texts;
}

void TAdvStringGrid::SetRows(int row, const QStringList& texts) {
  if (row < 0 || row >= fRowCount) return;
  // Raising the counter keeps SetCells quiet, and one notice for the row follows. EndUpdate is not
  // used because it would announce a change of shape. Inside a caller's own batch the last notice
  // is held back too.
  ++fUpdateCount;
  // Extra texts are ignored, and with too few the remaining cells keep what they had: 2 texts in a
  // grid of 5 columns change columns 0 and 1 only.
  const int count = std::min(int(texts.size()), fColCount);
  for (int col = 0; col < count; ++col) SetCells(col, row, texts[col]);
  --fUpdateCount;
  NotifyCells({0, row, fColCount - 1, row});
}

QStringList TAdvStringGrid::Cols(int col) const {
  QStringList texts;
  if (col < 0 || col >= fColCount) return texts;
  texts.reserve(fRowCount);
  for (int row = 0; row < fRowCount; ++row) texts.append(CellRef(col, row));
  return texts;
}

void TAdvStringGrid::SetCols(int col, const QStringList& texts) {
  if (col < 0 || col >= fColCount) return;
  // The same scheme as in SetRows: quiet writes, then one notice for the whole column; cells
  // beyond the given texts are left alone.
  ++fUpdateCount;
  const int count = std::min(int(texts.size()), fRowCount);
  for (int row = 0; row < count; ++row) SetCells(col, row, texts[row]);
  --fUpdateCount;
  NotifyCells({col, 0, col, fRowCount - 1});
}

// Fills a column without copying strings: the vectors are swapped, so the caller gets the column's
// former texts back in its own. Texts beyond the row count are dropped first; a shorter vector
// leaves the lower cells empty.
void TAdvStringGrid::TakeColTexts(int col, std::vector<QString>& texts) {
  if (col < 0 || col >= fColCount) return;
  if (int(texts.size()) > fRowCount) texts.resize(size_t(fRowCount));
  Column(col)->texts.swap(texts);
  // The swap went round TextWritten, so the record of filled rows no longer fits the texts and has
  // to be given up.
  Column(col)->TextsMoved();
  NotifyCells({col, 0, col, fRowCount - 1});
}

// Finds the first visible column whose header is exactly this text, letter case included. Hidden
// columns are passed over even when they match, and -1 means none.
int TAdvStringGrid::ColumnByHeader(const QString& header, int headerRow) const {
  for (int col = 0; col < fColCount; ++col)
    if (!IsHiddenColumn(col) && CellRef(col, headerRow) == header) return col;
  return -1;
}

void TAdvStringGrid::Clear() {
  // All stored columns are emptied, those past the grid too, so nothing old shows up when the grid
  // grows later.
  for (TColumnStore& column : fColumns) {
    // The texts keep their places, emptied, so that the list written next fills them without growing.
    if (column.filledKnown) {
      column.ForEachFilled(0, INT_MAX, [&column](int row) { column.texts[size_t(row)] = QString(); });
      std::fill(column.filled.begin(), column.filled.end(), 0);
    } else {
      for (QString& text : column.texts)
        if (!text.isEmpty()) text = QString();
      column.filled.clear();
      // Every text has just been emptied, so an empty record is exact and the column can be walked
      // by filled rows again.
      column.filledKnown = true;
    }
    column.looks.clear();
    column.objects.clear();
    column.extras.clear();
  }
  fMerges.clear();
  fMergeIndex.Clear();
  fUnsortedOrigin.clear();
  SortSettings.Column = -1;
  // Raised by hand, because the two notices below, unlike NotifyShape, leave the version alone.
  ++fShapeVersion;
  NotifyMerges();
  NotifyCells({0, 0, fColCount - 1, fRowCount - 1});
}

void TAdvStringGrid::ClearNormalCells() {
  // The range runs over all stored columns and rows, not just those in the grid, so leftovers
  // beyond its present size go as well. The fixed rows and columns keep their cells.
  ClearCellsOf(fFixedCols, int(fColumns.size()) - 1, fFixedRows, INT_MAX - 1);
  // A block that reaches from the fixed part into the normal cells is split too, since it shares a
  // cell with them.
  SplitMergesOver({fFixedCols, fFixedRows, INT_MAX - 1, INT_MAX - 1});
  fUnsortedOrigin.clear();
  SortSettings.Column = -1;
  ++fShapeVersion;
  NotifyMerges();
  NotifyCells({0, 0, fColCount - 1, fRowCount - 1});
}

void TAdvStringGrid::ClearRect(const TGridRect& cells) {
  const TGridRect clipped{std::max(0, cells.left), std::max(0, cells.top), std::min(fColCount - 1, cells.right),
                          std::min(fRowCount - 1, cells.bottom)};
  // A rectangle wholly outside the grid, or one with a count of 0 from ClearRows or ClearCols,
  // ends here without a notice. Merges inside the rectangle stay.
  if (clipped.IsEmpty()) return;
  ClearCellsOf(clipped.left, clipped.right, clipped.top, clipped.bottom);
  NotifyCells(clipped);
}

void TAdvStringGrid::ClearRows(int row, int count) { ClearRect({0, row, fColCount - 1, row + count - 1}); }

void TAdvStringGrid::ClearCols(int col, int count) { ClearRect({col, 0, col + count - 1, fRowCount - 1}); }

// --- Rows and columns added, removed and moved ---------------------------------------------------

void TAdvStringGrid::InsertRows(int row, int count) {
  // row may equal fRowCount, which adds rows at the end. The new rows are empty and have the
  // default height; the number of fixed rows does not change, wherever they go in.
  if (row < 0 || row > fRowCount || count <= 0) return;
  for (TColumnStore& column : fColumns) {
    if (column.HoldsText()) {  // emptied texts keep their places: nothing to move
      InsertAt(column.texts, row, count);
      // The texts below have changed rows, so the record of which rows are filled is no longer
      // right.
      column.TextsMoved();
    }
    InsertAt(column.looks, row, count);
    InsertAt(column.objects, row, count);
    InsertAt(column.extras, row, count);
  }
  if (int(fRowHeights.size()) > row) fRowHeights.insert(fRowHeights.begin() + row, size_t(count), -1);
  ShiftMergesForRows(row, count);
  fRowCount += count;
  if (int(fRowHeights.size()) < fRowCount) fRowHeights.resize(size_t(fRowCount), -1);
  fUnsortedOrigin.clear();
  ClampCurrent();
  NotifyShape();
}

void TAdvStringGrid::RemoveRows(int row, int count) {
  if (row < 0 || row >= fRowCount || count <= 0) return;
  count = std::min(count, fRowCount - row);
  // Removing all rows becomes clearing them and then removing all but row 0, so the cleared first
  // row is what stays. In a grid of one row the clearing is the whole job, and ClearRows has
  // already told the listeners.
  if (count == fRowCount) {  // a grid keeps one row
    ClearRows(0, fRowCount);
    count = fRowCount - 1;
    row = 1;
    if (count == 0) return;
  }
  for (TColumnStore& column : fColumns) {
    if (column.HoldsText()) {  // emptied texts keep their places: nothing to move
      EraseAt(column.texts, row, count);
      column.TextsMoved();
    }
    EraseAt(column.looks, row, count);
    EraseAt(column.objects, row, count);
    EraseAt(column.extras, row, count);
  }
  EraseAt(fRowHeights, row, count);
  ShiftMergesForRows(row, -count);
  fRowCount -= count;
  if (int(fRowHeights.size()) < fRowCount) fRowHeights.resize(size_t(fRowCount), -1);
  // Only removed rows that were fixed count: with 3 fixed rows, removing 4 from row 1 takes min(4,
  // 3 - 1) = 2 away and leaves 1. The next line then keeps at least one row unfixed if the grid
  // has more than one.
  if (row < fFixedRows) fFixedRows -= std::min(count, fFixedRows - row);
  fFixedRows = std::min(fFixedRows, fRowCount - 1);
  fUnsortedOrigin.clear();
  ClampCurrent();
  NotifyShape();
}

void TAdvStringGrid::InsertCols(int col, int count) {
  if (col < 0 || col > fColCount || count <= 0) return;
  // When col lies past the stored columns there is nothing to push aside, and Column below makes
  // the new ones. The stores are moved in and not copied, because their extras have a single
  // owner.
  if (int(fColumns.size()) > col) {
    std::vector<TColumnStore> added(static_cast<size_t>(count));
    for (TColumnStore& column : added) column.width = fDefaultColWidth;
    fColumns.insert(fColumns.begin() + col, std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
  }
  ShiftMergesForCols(col, count);
  fColCount += count;
  Column(fColCount - 1);
  ClampCurrent();
  NotifyShape();
}

void TAdvStringGrid::RemoveCols(int col, int count) {
  if (col < 0 || col >= fColCount || count <= 0) return;
  count = std::min(count, fColCount - col);
  // As with rows, one cleared column is kept: column 0 stays and the others are removed.
  if (count == fColCount) {  // a grid keeps one column
    ClearCols(0, fColCount);
    count = fColCount - 1;
    col = 1;
    if (count == 0) return;
  }
  // Texts, looks, objects, extras, width and hidden state all live in the column's store, so
  // erasing it takes everything along. Only merges and the fixed count need work of their own.
  EraseAt(fColumns, col, count);
  ShiftMergesForCols(col, -count);
  fColCount -= count;
  Column(fColCount - 1);
  if (col < fFixedCols) fFixedCols -= std::min(count, fFixedCols - col);
  fFixedCols = std::min(fFixedCols, fColCount - 1);
  ClampCurrent();
  NotifyShape();
}

namespace {

// Rows (or columns) first.. moved by order: blocks within one of them go along, blocks across several
// of the moved ones are split.
void RemapMerges(std::vector<TGridRect>& merges, int first, const std::vector<int>& order, TGridRectSide low,
                 TGridRectSide high) {
  const int last = first + int(order.size()) - 1;
  // order tells which old place each new place takes; this is the reverse, the new place of each
  // old one. With first = 1 and order {1, 2, 0}, newPlace is {2, 0, 1}, so a block in row 1 goes
  // to row 3.
  std::vector<int> newPlace(order.size());
  for (size_t i = 0; i < order.size(); ++i) newPlace[size_t(order[i])] = int(i);
  std::vector<TGridRect> kept;
  for (TGridRect merge : merges) {
    // Blocks wholly outside the moved range are kept as they are. One lying partly or wholly
    // inside it that is more than one row (or column) deep matches neither branch and is dropped.
    if (merge.*high < first || merge.*low > last) {
      kept.push_back(merge);
    } else if (merge.*low == merge.*high) {
      merge.*low = merge.*high = first + newPlace[size_t(merge.*low - first)];
      kept.push_back(merge);
    }
  }
  merges.swap(kept);
}

}  // namespace

// Moves everything a row has: texts, looks, objects, extras, height and merges. order must hold
// each place from 0 to its size - 1 once and the range must lie in the grid, which the callers see
// to. They also forget the unsorted order where needed and send the notice.
void TAdvStringGrid::PermuteRows(int firstRow, const std::vector<int>& order) {
  for (TColumnStore& column : fColumns) {
    if (column.HoldsText()) {  // emptied texts keep their places: nothing to move
      Permute(column.texts, firstRow, order);
      column.TextsMoved();
    }
    Permute(column.looks, firstRow, order);
    Permute(column.objects, firstRow, order);
    Permute(column.extras, firstRow, order);
  }
  Permute(fRowHeights, firstRow, order);
  RemapMerges(fMerges, firstRow, order, &TGridRect::top, &TGridRect::bottom);
  fMergeIndex.Rebuild(fMerges);
}

void TAdvStringGrid::PermuteCols(int firstCol, const std::vector<int>& order) {
  // Every column of the range needs a store before the stores can change places.
  Column(firstCol + int(order.size()) - 1);
  Permute(fColumns, firstCol, order);
  RemapMerges(fMerges, firstCol, order, &TGridRect::left, &TGridRect::right);
  fMergeIndex.Rebuild(fMerges);
}

namespace {

// The order that moves the element at from to to, over the range between them.
std::vector<int> MoveOrder(int from, int to) {
  // For 1 to 3 the places 0, 1, 2 become 1, 2, 0: the rows between move up one and the first goes
  // last. For 3 to 1 they become 2, 0, 1.
  const int n = std::abs(to - from) + 1;
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[size_t(i)] = i;
  if (from < to) std::rotate(order.begin(), order.begin() + 1, order.end());
  else std::rotate(order.begin(), order.end() - 1, order.end());
  return order;
}

std::vector<int> ExchangeOrder(int a, int b) {
  // Only the ends change places: for 2 and 5 the order is 3, 1, 2, 0. Either argument may be the
  // larger, and the range starts at the smaller.
  std::vector<int> order(static_cast<size_t>(std::abs(b - a) + 1));
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::swap(order.front(), order.back());
  return order;
}

}  // namespace

void TAdvStringGrid::ExchangeRows(int row1, int row2) {
  // A row outside the grid, or a row exchanged with itself, is passed over without a notice.
  if (row1 == row2 || row1 < 0 || row2 < 0 || row1 >= fRowCount || row2 >= fRowCount) return;
  PermuteRows(std::min(row1, row2), ExchangeOrder(row1, row2));
  fUnsortedOrigin.clear();
  NotifyShape();
}

void TAdvStringGrid::ExchangeCols(int col1, int col2) {
  if (col1 == col2 || col1 < 0 || col2 < 0 || col1 >= fColCount || col2 >= fColCount) return;
  PermuteCols(std::min(col1, col2), ExchangeOrder(col1, col2));
  NotifyShape();
}

void TAdvStringGrid::MoveRow(int fromRow, int toRow) {
  if (fromRow == toRow || fromRow < 0 || toRow < 0 || fromRow >= fRowCount || toRow >= fRowCount) return;
  PermuteRows(std::min(fromRow, toRow), MoveOrder(fromRow, toRow));
  fUnsortedOrigin.clear();
  NotifyShape();
}

void TAdvStringGrid::ReorderRows(int firstRow, const std::vector<int>& order) {
  const int n = int(order.size());
  if (firstRow < 0 || n == 0 || firstRow + n > fRowCount) return;
  // The order is checked in full before anything moves, so a bad one leaves the grid untouched.
  // For three rows {2, 0, 1} is accepted, while {0, 0, 1} names a place twice and {1, 2, 3} goes
  // past the end.
  std::vector<bool> seen(size_t(n), false);
  for (int place : order) {
    if (place < 0 || place >= n || seen[size_t(place)]) return;
    seen[size_t(place)] = true;
  }
  PermuteRows(firstRow, order);
  fUnsortedOrigin.clear();
  NotifyShape();
}

void TAdvStringGrid::MoveColumn(int fromCol, int toCol) {
  if (fromCol == toCol || fromCol < 0 || toCol < 0 || fromCol >= fColCount || toCol >= fColCount) return;
  // The column's width, hidden state and extras go along with its texts, as they are all in its
  // store. The fixed count stays, so a column moved across that border changes between fixed and
  // normal.
  PermuteCols(std::min(fromCol, toCol), MoveOrder(fromCol, toCol));
  NotifyShape();
}

// --- Look -----------------------------------------------------------------------------------------

TColor TAdvStringGrid::Colors(int col, int row) const {
  // This is the cell's own colour only; clDefault means it has none. What is really painted comes
  // from CellAppearance.
  const TCellLook* look = LookIfAny(col, row);
  return look ? look->brush : clDefault;
}

void TAdvStringGrid::SetColors(int col, int row, TColor color) {
  if (TCellLook* look = Look(col, row)) {
    look->brush = color;
    NotifyCells({col, row, col, row});
  }
}

TColor TAdvStringGrid::FontColors(int col, int row) const {
  const TCellLook* look = LookIfAny(col, row);
  return look ? look->fontColor : clDefault;
}

void TAdvStringGrid::SetFontColors(int col, int row, TColor color) {
  if (TCellLook* look = Look(col, row)) {
    look->fontColor = color;
    NotifyCells({col, row, col, row});
  }
}

TFontStyles TAdvStringGrid::FontStyles(int col, int row) const {
  const TCellLook* look = LookIfAny(col, row);
  return look ? look->style : TFontStyles(0);
}

void TAdvStringGrid::SetFontStyles(int col, int row, TFontStyles styles) {
  if (TCellLook* look = Look(col, row)) {
    look->style = styles;
    NotifyCells({col, row, col, row});
  }
}

TAlignment TAdvStringGrid::Alignments(int col, int row) const {
  const TCellLook* look = LookIfAny(col, row);
  // A negative value means that the cell has no alignment of its own and follows the grid's, even
  // when the grid's changes later.
  return look && look->hAlign >= 0 ? TAlignment(look->hAlign) : fDefaultAlignment;
}

void TAdvStringGrid::SetAlignments(int col, int row, TAlignment alignment) {
  if (TCellLook* look = Look(col, row)) {
    look->hAlign = qint8(alignment);
    NotifyCells({col, row, col, row});
  }
}

TVAlignment TAdvStringGrid::VAlignments(int col, int row) const {
  const TCellLook* look = LookIfAny(col, row);
  return look && look->vAlign >= 0 ? TVAlignment(look->vAlign) : fDefaultVAlignment;
}

void TAdvStringGrid::SetVAlignments(int col, int row, TVAlignment alignment) {
  if (TCellLook* look = Look(col, row)) {
    look->vAlign = qint8(alignment);
    NotifyCells({col, row, col, row});
  }
}

// Makes a setter that tells listeners to paint again only when the value really changes. These
// settings never alter sizes by themselves, so after a change of font the caller sizes columns and
// rows anew.
#define GRID_LOOK_SETTER(Setter, field, Type) \
  void TAdvStringGrid::Setter(Type value) {   \
    if (field == value) return;               \
    field = value;                            \
    NotifyLook();                             \
  }
GRID_LOOK_SETTER(SetColor, fColor, TColor)
GRID_LOOK_SETTER(SetFixedColor, fFixedColor, TColor)
GRID_LOOK_SETTER(SetFont, fFont, const TGridFont&)
GRID_LOOK_SETTER(SetFixedFont, fFixedFont, const TGridFont&)
GRID_LOOK_SETTER(SetActiveCellFont, fActiveCellFont, const TGridFont&)
GRID_LOOK_SETTER(SetActiveCellShow, fActiveCellShow, bool)
GRID_LOOK_SETTER(SetActiveCellColor, fActiveCellColor, TColor)
GRID_LOOK_SETTER(SetActiveRowShow, fActiveRowShow, bool)
GRID_LOOK_SETTER(SetActiveRowColor, fActiveRowColor, TColor)
GRID_LOOK_SETTER(SetShowSelection, fShowSelection, bool)
GRID_LOOK_SETTER(SetSelectionColor, fSelectionColor, TColor)
GRID_LOOK_SETTER(SetSelectionTextColor, fSelectionTextColor, TColor)
GRID_LOOK_SETTER(SetGridLineColor, fGridLineColor, TColor)
GRID_LOOK_SETTER(SetGridLineWidth, fGridLineWidth, int)
GRID_LOOK_SETTER(SetDefaultAlignment, fDefaultAlignment, TAlignment)
GRID_LOOK_SETTER(SetDefaultVAlignment, fDefaultVAlignment, TVAlignment)
GRID_LOOK_SETTER(SetMultiLineCells, fMultiLineCells, bool)
#undef GRID_LOOK_SETTER

void TAdvStringGrid::SetVisible(bool visible) {
  if (fVisible == visible) return;
  fVisible = visible;
  NotifyShape();
}

void TAdvStringGrid::Repaint() { NotifyLook(); }

// Builds the look in layers, each over the last: the grid's colours, the active row, the active
// cell, the cell's own look, the colour event, then the selection. Moving a step changes which one
// wins.
TCellAppearance TAdvStringGrid::CellAppearance(int col, int row) const {
  TCellAppearance look;
  if (!IsInGrid(col, row)) return look;
  const bool fixed = IsFixedCell(col, row);
  const TGridCoord current = BaseCell(fCol, fRow);
  // Base cells are compared, so when the current cell is in a merged block the whole block counts
  // as focused.
  const bool focused = BaseCell(col, row) == current;
  if (fixed) look.State |= gdFixed;
  if (focused && !fixed) look.State |= gdFocused;
  if (!fixed && fActiveRowShow && row == fRow) look.State |= gdActiveRow;
  if (IsMergedCell(col, row)) look.State |= gdMerged;
  // The focused cell is never marked as selected, so the active cell's colours are not covered by
  // those of the selection.
  const bool selected = !fixed && !focused && IsSelected(col, row);
  if (selected) look.State |= gdSelected;

  look.Brush = fixed ? fFixedColor : fColor;
  look.Font = fixed ? fFixedFont : fFont;
  if (!fixed && fActiveRowShow && row == fRow) look.Brush = fActiveRowColor;
  if (!fixed && focused && fActiveCellShow) {
    look.Brush = fActiveCellColor;
    look.Font = fActiveCellFont;
  }
  if (const TCellLook* own = LookIfAny(col, row)) {
    // clDefault and clNone both mean no colour of its own, and so does an empty style set: the
    // layer below shows through.
    if (own->brush != clDefault && own->brush != clNone) look.Brush = own->brush;
    if (own->fontColor != clDefault && own->fontColor != clNone) look.Font.Color = own->fontColor;
    if (own->style) look.Font.Style = own->style;
    if (own->hAlign >= 0) look.HAlign = TAlignment(own->hAlign);
    else look.HAlign = fDefaultAlignment;
    look.VAlign = own->vAlign >= 0 ? TVAlignment(own->vAlign) : fDefaultVAlignment;
  } else {
    look.HAlign = fDefaultAlignment;
    look.VAlign = fDefaultVAlignment;
  }
  if (OnGetCellColor) OnGetCellColor(col, row, look.State, look.Brush, look.Font);
  // This comes after the colour event, so selected cells look alike whatever the event chose. The
  // event can still tell them by gdSelected in the state it is given.
  if (selected && fShowSelection) {
    look.Brush = fSelectionColor;
    look.Font.Color = fSelectionTextColor;
  }
  if (OnGetAlignment) OnGetAlignment(col, row, look.HAlign, look.VAlign);
  if (OnGetCellRules) OnGetCellRules(col, row, look.Rules);
  return look;
}

// --- Sizes ----------------------------------------------------------------------------------------

int TAdvStringGrid::ColWidths(int col) const {
  if (col < 0 || col >= fColCount) return 0;
  // A hidden column still reports the width it will have when shown; VisibleWidthOf gives 0 for
  // it.
  const TColumnStore* column = ColumnIfStored(col);
  return column ? column->width : fDefaultColWidth;
}

void TAdvStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= fColCount) return;
  Column(col)->width = std::max(0, width);
  NotifySizes();
}

int TAdvStringGrid::RowHeights(int row) const {
  if (row < 0 || row >= fRowCount) return 0;
  const int height = row < int(fRowHeights.size()) ? fRowHeights[size_t(row)] : -1;
  return height < 0 ? fDefaultRowHeight : height;
}

void TAdvStringGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= fRowCount) return;
  if (int(fRowHeights.size()) <= row) fRowHeights.resize(size_t(row + 1), -1);
  fRowHeights[size_t(row)] = std::max(0, height);
  NotifySizes();
}

void TAdvStringGrid::SetDefaultColWidth(int width) {
  fDefaultColWidth = std::max(0, width);
  // Every column takes the new default, including those set or sized before, so widths of their
  // own have to be set after this call.
  for (TColumnStore& column : fColumns) column.width = fDefaultColWidth;
  NotifySizes();
}

void TAdvStringGrid::SetDefaultRowHeight(int height) {
  fDefaultRowHeight = std::max(0, height);
  // All rows lose heights of their own and follow the new default.
  std::fill(fRowHeights.begin(), fRowHeights.end(), -1);
  NotifySizes();
}

void TAdvStringGrid::HideColumn(int col) { HideColumns(col, col); }

void TAdvStringGrid::HideColumns(int fromCol, int toCol) {
  // The range is cut to the grid, and one notice covers all of it. Hiding only sets a mark: the
  // width stays in the store for UnHideColumn.
  fromCol = std::max(0, fromCol);
  toCol = std::min(toCol, fColCount - 1);
  if (toCol < fromCol) return;
  for (int col = fromCol; col <= toCol; ++col) Column(col)->hidden = true;
  NotifySizes();
}

void TAdvStringGrid::UnHideColumn(int col) {
  if (col < 0 || col >= int(fColumns.size())) return;
  fColumns[size_t(col)].hidden = false;
  NotifySizes();
}

void TAdvStringGrid::UnHideColumnsAll() {
  for (TColumnStore& column : fColumns) column.hidden = false;
  NotifySizes();
}

bool TAdvStringGrid::IsHiddenColumn(int col) const {
  if (col < 0 || col >= fColCount) return false;
  const TColumnStore* column = ColumnIfStored(col);
  return column && column->hidden;
}

int TAdvStringGrid::NumHiddenColumns() const {
  int count = 0;
  for (int col = 0; col < fColCount; ++col) count += IsHiddenColumn(col) ? 1 : 0;
  return count;
}

int TAdvStringGrid::VisibleWidthOf(int col) const { return IsHiddenColumn(col) ? 0 : ColWidths(col); }

// The grid keeps only the pointer, so the metrics must outlive its use; null brings back the
// default ones. AutoSizeCol tells metrics apart by address, and a new object makes it measure
// every text again.
void TAdvStringGrid::SetTextMetrics(const TGridTextMetrics* metrics) { fMetrics = metrics; }

const TGridTextMetrics& TAdvStringGrid::TextMetrics() const {
  return fMetrics ? *fMetrics : DefaultGridTextMetrics();
}

int TAdvStringGrid::TextWidth(const QString& text) const { return TextMetrics().TextWidth(text, fFont); }

int TAdvStringGrid::TextWidth(const QString& text, const TGridFont& font) const {
  return TextMetrics().TextWidth(text, font);
}

namespace {

// The lines a cell shows: split at CR when cells are multi-line, else one line with CR as a blank.
template <class Visit>
void ForEachLine(const QString& text, bool multiLine, Visit visit) {
  if (!text.contains(QChar('\r'))) {
    visit(text);
  } else if (multiLine) {
    for (QStringView line : QStringView(text).split(QChar('\r'))) visit(line.toString());
  } else {
    QString single = text;
    single.replace(QChar('\r'), QChar(' '));
    visit(single);
  }
}

}  // namespace

// The font a cell's text is drawn in: the grid's, the cell's own style, then the font event's say, or
// the colour event's when the grid has no font event.
TGridFont TAdvStringGrid::DrawnFont(int col, int row) const {
  const bool fixed = IsFixedCell(col, row);
  TGridFont font = fixed ? fFixedFont : fFont;
  if (const TCellLook* own = LookIfAny(col, row); own && own->style) font.Style = own->style;
  const TGridDrawState state = fixed ? TGridDrawState(gdFixed) : TGridDrawState(0);
  if (OnGetCellFont) {
    OnGetCellFont(col, row, state, font);
  } else if (OnGetCellColor) {
    // The colour event needs a brush to write to; this one is thrown away, as only the font
    // matters here.
    TColor brush = fixed ? fFixedColor : fColor;
    OnGetCellColor(col, row, state, brush, font);
  }
  return font;
}

// The width of the widest line, 0 if all are empty. With multi-line cells off, the text counts as
// one line with its CRs turned to blanks.
int TAdvStringGrid::LinesWidth(const QString& text, const TGridFont& font) const {
  const TGridTextMetrics& metrics = TextMetrics();
  int width = 0;
  ForEachLine(text, fMultiLineCells, [&](const QString& line) {
    if (!line.isEmpty()) width = std::max(width, metrics.TextWidth(line, font));
  });
  return width;
}

// A check box beside the lines, radio items and a picture.
int TAdvStringGrid::ExtrasWidth(int col, int row, const TGridFont& font, int linesWidth) const {
  // The check box adds to the width of the lines, while radio items and the picture only widen it
  // if they need more. For two items of 30 and 40, radios side by side need 2 * CheckBoxSize + 86,
  // and one under the other CheckBoxSize + 44.
  int width = linesWidth;
  if (const TCellExtra* extra = ExtraIfAny(col, row)) {
    if (extra->hasCheckBox) width += CheckBoxSize + 4;
    if (extra->hasRadio) {
      int radios = 0;
      for (const QString& item : extra->radioItems) {
        const int itemWidth = CheckBoxSize + 4 + TextMetrics().TextWidth(item, font);
        radios = extra->radioHorizontal ? radios + itemWidth + 4 : std::max(radios, itemWidth);
      }
      width = std::max(width, radios);
    }
    if (extra->picture) width = std::max(width, extra->picture->width());
  }
  return width;
}

int TAdvStringGrid::CellTextWidth(int col, int row) const {
  if (!IsInGrid(col, row)) return 0;
  const QString& text = CellRef(col, row);
  const bool extra = ExtraIfAny(col, row) != nullptr;
  if (text.isEmpty() && !extra) return 0;
  // With no text there is nothing to ask the font events about; the plain font serves for the
  // radio items.
  const TGridFont font = text.isEmpty() ? (IsFixedCell(col, row) ? fFixedFont : fFont) : DrawnFont(col, row);
  return ExtrasWidth(col, row, font, LinesWidth(text, font));
}

int TAdvStringGrid::CellTextHeight(int col, int row) const {
  if (!IsInGrid(col, row)) return 0;
  // Heights go by the grid's two fonts and not by the font each cell is drawn in, so AutoSizeRow
  // can work out both line heights once and pass them to the overload below.
  return CellTextHeight(col, row, TextMetrics().LineHeight(fFixedFont), TextMetrics().LineHeight(fFont));
}

int TAdvStringGrid::CellTextHeight(int col, int row, int fixedLine, int line) const {
  return TextHeight(CellRef(col, row), ExtraIfAny(col, row), IsFixedCell(col, row) ? fixedLine : line,
                    fMultiLineCells);
}

namespace {

// A CR at the end counts as one more, empty line: "a\rb\r" has 3, the same as ForEachLine visits.
int LineCount(const QString& text, bool multiLine) { return multiLine ? int(text.count(QChar('\r'))) + 1 : 1; }

}  // namespace

int TAdvStringGrid::TextHeight(const QString& text, const TCellExtra* extra, int line, bool multiLine) const {
  return TextHeightOfLines(text.isEmpty() ? 0 : LineCount(text, multiLine), extra, line);
}

int TAdvStringGrid::TextHeightOfLines(int lines, const TCellExtra* extra, int line) const {
  // A picture stands below the lines and adds its height: 2 lines of 15 with a picture of 40 make
  // 70. Radio items one under the other only set a least height; a check box adds none.
  int height = lines * line;
  if (extra) {
    if (extra->picture) height += extra->picture->height();
    if (extra->hasRadio && !extra->radioHorizontal)
      height = std::max(height, int(extra->radioItems.size()) * (CheckBoxSize + 4));
  }
  return height;
}

namespace {
// One more than CellTextFits takes off for the two insets, so a text that set its column's width
// also passes that test.
constexpr int kLeastTextPadding = 2 * TAdvStringGrid::CellTextInset + 1;
constexpr size_t kMemoFonts = 32;  // a column's memo starts again past so many fonts
// One pair of hooks for all grids, ready before any other static object is set up.
constinit TAdvStringGrid::TReadHooks gReadHooks;
}  // namespace

void TAdvStringGrid::SetReadHooks(TReadHooks hooks) { gReadHooks = hooks; }

TAdvStringGrid::TReading::TReading(TAdvStringGrid* grid) : fGrid(grid) {
  // Readings may nest, as when AutoSizeColumns calls AutoSizeCol. The depth makes started run for
  // the outermost one only and ended when that one goes, so a whole sizing counts as one reading.
  if (fGrid && fGrid->fReadDepth++ == 0 && gReadHooks.started) gReadHooks.started(fGrid);
}

TAdvStringGrid::TReading::~TReading() {
  if (fGrid && --fGrid->fReadDepth == 0 && gReadHooks.ended) gReadHooks.ended(fGrid);
}

bool TAdvStringGrid::CellTextFits(int col, int row) const {
  if (!IsInGrid(col, row) || IsHiddenColumn(col)) return true;
  const TGridCoord base = BaseCell(col, row);
  if (base.col != col || base.row != row) return true;  // a covered cell shows nothing of its own
  const TGridFont font = DrawnFont(col, row);
  int text = 0;
  ForEachLine(CellRef(col, row), fMultiLineCells, [&](const QString& line) {
    // Lines of blanks alone are left out, so a cell with nothing to see always fits.
    if (!line.trimmed().isEmpty()) text = std::max(text, TextMetrics().TextWidth(line, font));
  });
  if (text == 0) return true;
  const TCellSpan span = CellSpan(col, row);
  int width = 0;
  // A block may use the width of all its visible columns. Check boxes, radio items and pictures
  // are not counted here, only the text.
  for (int c = col; c < std::min(fColCount, col + std::max(1, span.cols)); ++c)
    if (!IsHiddenColumn(c)) width += ColWidths(c);
  return text <= width - 2 * CellTextInset;
}

namespace {

// A text written again from the same string shares its storage: equal without reading it.
bool SameText(const QString& a, const QString& b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

}  // namespace

void TAdvStringGrid::AutoSizeCol(int col, int padding) {
  if (col < 0 || col >= fColCount || IsHiddenColumn(col)) return;
  // The column's memo keeps, row by row, each text measured last time with its font, width and
  // line count. Only texts that are new or changed, or whose font changed, are measured again, so
  // sizing a long list after a few edits is mostly comparing.
  const TReading reading(this);
  TColumnStore* column = Column(col);
  const auto blank = [column](int row) {  // no text and nothing else: 0 wide
    return (int(column->texts.size()) <= row || column->texts[size_t(row)].isEmpty()) &&
           (int(column->extras.size()) <= row || !column->extras[size_t(row)]);
  };
  TWidthMemo& memo = column->sized;
  const TGridTextMetrics* metrics = &TextMetrics();
  // Stored widths hold only for the same metrics and the same treatment of CRs, so a change in
  // either starts the memo again.
  if (memo.metrics != metrics || memo.multiLine != fMultiLineCells || memo.fonts.size() > kMemoFonts)
    memo = TWidthMemo{metrics, fMultiLineCells, {}, {}};
  int lastFont = -1;
  const auto fontKey = [&](const TGridFont& font) {  // the font's place in the memo, added when new
    const auto same = [&](const TWidthMemo::TFontKey& key) {
      return key.size == font.Size && key.style == font.Style && SameText(key.name, font.Name);
    };
    // Neighbouring rows mostly share a font, so the last one found is tried before the list is
    // searched.
    if (lastFont >= 0 && same(memo.fonts[size_t(lastFont)])) return lastFont;
    lastFont = int(std::find_if(memo.fonts.begin(), memo.fonts.end(), same) - memo.fonts.begin());
    if (lastFont == int(memo.fonts.size())) memo.fonts.push_back({font.Name, font.Size, font.Style});
    return lastFont;
  };
  // The font of the run of rows last asked for: each cell down to runLast with no style of its own takes it.
  TGridFont runFont;
  int runLast = -1;
  // The run event gives one font for many rows and saves asking for each. Without it, or for a
  // cell with a style of its own, DrawnFont is asked for that cell.
  const auto fontOf = [&](int row) {
    const TCellLook* own = LookIfAny(col, row);
    if (!OnGetCellFontRun || (own && own->style)) return DrawnFont(col, row);
    if (row > runLast) {
      const bool fixed = IsFixedCell(col, row);
      runFont = fixed ? fFixedFont : fFont;
      // The event returns the last row that has this font. A run covers at least the row asked
      // for, even if the event returns a smaller number.
      runLast = std::max(row, OnGetCellFontRun(col, row, fixed ? TGridDrawState(gdFixed) : TGridDrawState(0), runFont));
      if (row < fFixedRows) runLast = std::min(runLast, fFixedRows - 1);  // the fixed rows start again below
    }
    return runFont;
  };
  // The last sizing's cells are walked beside the rows and written over in place as they are passed; only
  // when a new cell would overwrite one not yet passed are the rest moved aside.
  std::vector<TWidthMemo::TMeasured>& cells = memo.cells;
  std::vector<TWidthMemo::TMeasured> rest;
  bool movedAside = false;
  // next is the first old entry not yet passed and written the number of new ones. Both follow the
  // rows downwards, so the entries must stay sorted by row, which holds because rows are visited
  // from the top.
  size_t lastCount = cells.size(), next = 0, written = 0;
  const int stored = std::min(fRowCount, int(std::max(column->texts.size(), column->extras.size())));
  if (cells.empty()) cells.reserve(column->filledKnown ? column->FilledCount() : size_t(std::max(0, stored)));
  TWidthMemo::TMeasured* lastCells = cells.data();
  int width = 0;
  const auto size = [&](int row) {
    if (CellSpan(col, row).cols > 1) return;  // a block across columns does not size one of them
    const QString& text = column->texts.size() > size_t(row) ? column->texts[size_t(row)] : EmptyText();
    // A cell with extras only is sized each time and gets no entry in the memo.
    if (text.isEmpty()) {
      width = std::max(width, CellTextWidth(col, row));
      return;
    }
    const TGridFont font = fontOf(row);
    const int key = fontKey(font);
    while (next < lastCount && lastCells[next].row < row) ++next;
    const bool same =
        next < lastCount && lastCells[next].row == row && lastCells[next].font == key && SameText(lastCells[next].text, text);
    // The usual case in an unchanged column: the entry already stands where it belongs, so nothing
    // is moved or measured.
    if (same && !movedAside && next == written) {
      ++next;  // in its place already
    } else {
      TWidthMemo::TMeasured measured =
          same ? std::move(lastCells[next++])
               : TWidthMemo::TMeasured{text, row, key, LinesWidth(text, font), LineCount(text, fMultiLineCells)};
      // With old entries for rows 0, 2 and 5 and a new text in row 1, next and written are both 1
      // here, so writing would destroy the entry for row 2. The entries for rows 2 and 5 go to
      // rest, the list is cut to one, and the walk goes on from rest.
      if (!movedAside && written == next && next < lastCount) {
        rest.assign(std::make_move_iterator(cells.begin() + std::ptrdiff_t(next)), std::make_move_iterator(cells.end()));
        cells.resize(written);
        lastCount -= next;
        next = 0;
        movedAside = true;
        lastCells = rest.data();
      }
      if (written < cells.size()) cells[written] = std::move(measured);
      else cells.push_back(std::move(measured));
    }
    width = std::max(width, ExtrasWidth(col, row, font, cells[written].width));
    ++written;
  };
  // Without extras only filled rows can matter, so the empty ones are never visited. Otherwise
  // every stored row is looked at, because an extra may stand in a cell without text.
  if (column->extras.empty() && column->filledKnown) {
    column->ForEachFilled(0, fRowCount, size);
  } else {
    for (int row = 0; row < stored; ++row)
      if (!blank(row)) size(row);
  }
  // Cuts off old entries for rows that are now empty or gone. Memory is given back only when it is
  // far too large: with 100 entries, at a capacity over 264.
  cells.resize(written);
  if (memo.cells.capacity() > 2 * memo.cells.size() + 64) memo.cells.shrink_to_fit();
  column->width = width + std::max(padding, kLeastTextPadding);
  NotifySizes();
}

namespace {

// After a list is sized: the stores of columns past the grid that hold nothing, and emptied texts far below
// its last row, are let go; so are the width memos of columns past it.
template <class Store>
void ReleaseUnusedStore(std::vector<Store>& columns, int colCount, int rowCount) {
  for (size_t col = 0; col < columns.size(); ++col) {
    Store& column = columns[col];
    if (int(col) >= colCount) {
      // A column past the grid keeps its texts for when the grid grows, but its measured widths
      // can be worked out again.
      column.sized = {};
      if (!column.HoldsText() && column.looks.empty() && column.objects.empty() && column.extras.empty()) {
        Release(column.texts);
        Release(column.filled);
        Release(column.looks);
        Release(column.objects);
        Release(column.extras);
      }
      continue;
    }
    // Small surpluses are left, to avoid giving memory back and asking for it again: for 1000 rows
    // the list must be longer than that and have a capacity over 3024.
    if (column.texts.size() <= size_t(rowCount) || column.texts.capacity() <= 2 * size_t(rowCount) + 1024) continue;
    bool past = false;  // a text below the last row, kept for the grid to grow again
    column.ForEachFilled(rowCount, INT_MAX, [&past](int) { past = true; });
    if (past) continue;
    column.texts.resize(size_t(rowCount));
    column.texts.shrink_to_fit();
    // The record of filled rows has one bit for each row, 64 to a word: 1000 rows need (1000 + 63)
    // / 64 = 16 words.
    column.filled.resize(std::min(column.filled.size(), (size_t(rowCount) + 63) / 64));
    column.filled.shrink_to_fit();
  }
}

}  // namespace

void TAdvStringGrid::AutoSizeColumns(bool doFixedCols, int padding) {
  const TReading reading(this);
  // Holds back the notice of each AutoSizeCol; a single one goes out at the end.
  ++fUpdateCount;
  const int first = doFixedCols ? 0 : fFixedCols;
  for (int col = first; col < fColCount; ++col) AutoSizeCol(col, padding);
  ReleaseUnusedStore(fColumns, fColCount, fRowCount);
  // Blocks across columns: their columns share what the block's text needs more, row by row.
  std::vector<TGridCoord> bases;
  for (const TGridRect& merge : fMerges)
    if (merge.ColSpan() > 1 && merge.left >= first && merge.left < fColCount && merge.top >= 0 && merge.top < fRowCount)
      bases.push_back({merge.left, merge.top});
  // Widening for one block also makes room for later ones that share its columns, so the result
  // depends on the order. Going by row, then column, makes it independent of the order in which
  // the blocks were merged.
  std::sort(bases.begin(), bases.end(), [](TGridCoord a, TGridCoord b) { return std::pair(a.row, a.col) < std::pair(b.row, b.col); });
  bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
  for (const auto [col, row] : bases) {
    const TCellSpan span = CellSpan(col, row);
    if (span.cols <= 1 || !IsBaseCell(col, row) || col + span.cols > fColCount) continue;
    std::vector<int> sized;
    int width = 0;
    for (int c = col; c < col + span.cols; ++c)
      if (!IsHiddenColumn(c)) {
        sized.push_back(c);
        width += ColWidths(c);
      }
    // AutoSizeCol left the blocks out, so the columns are now as wide as their other cells need;
    // need is what the block's text lacks beyond that.
    const int need = CellTextWidth(col, row) + std::max(padding, kLeastTextPadding) - width;
    if (sized.empty() || need <= 0) continue;
    // The remainder goes to the first columns, one each: a need of 7 over 3 columns adds 3, 2 and
    // 2.
    const int each = need / int(sized.size()), rest = need % int(sized.size());
    for (int k = 0; k < int(sized.size()); ++k)
      Column(sized[std::size_t(k)])->width += each + (k < rest ? 1 : 0);
  }
  --fUpdateCount;
  NotifySizes();
}

void TAdvStringGrid::AutoSizeRow(int row, int padding) {
  if (row < 0 || row >= fRowCount) return;
  const int fixedLine = TextMetrics().LineHeight(fFixedFont), line = TextMetrics().LineHeight(fFont);
  int height = 0;
  for (int col = 0; col < fColCount; ++col) {
    // A block over several rows does not size one of them, and a hidden column has no say.
    if (IsHiddenColumn(col) || CellSpan(col, row).rows > 1) continue;
    // The cell paints its text inside its margins, so a row holds them as well as the lines.
    if (const int text = CellTextHeight(col, row, fixedLine, line); text > 0)
      height = std::max(height, text + 2 * kCellTextMarginV);
  }
  if (int(fRowHeights.size()) <= row) fRowHeights.resize(size_t(row + 1), -1);
  // The row never gets lower than the default height. The result is stored as its own height, so
  // it no longer follows the default by itself.
  fRowHeights[size_t(row)] = std::max(fDefaultRowHeight, height + padding);
  NotifySizes();
}

void TAdvStringGrid::AutoSizeRows(bool doFixedRows, int padding) {
  const int first = doFixedRows ? 0 : fFixedRows;
  // With blocks over several rows each cell has to be asked for its span, so the rows are sized
  // one at a time.
  if (std::any_of(fMerges.begin(), fMerges.end(), [](const TGridRect& merge) { return merge.RowSpan() > 1; })) {
    ++fUpdateCount;
    for (int row = first; row < fRowCount; ++row) AutoSizeRow(row, padding);
    --fUpdateCount;
    NotifySizes();
    return;
  }
  // No block spans rows: the columns are read in turn, each from its own store; a text its column's sizing
  // measured is not read again for its lines.
  const int fixedLine = TextMetrics().LineHeight(fFixedFont), line = TextMetrics().LineHeight(fFont);
  // The greatest height found so far for each row, counted from first; each column in turn raises
  // it where it needs more.
  std::vector<int> heights(size_t(std::max(0, fRowCount - first)), 0);
  for (int col = 0; col < std::min(fColCount, int(fColumns.size())); ++col) {
    TColumnStore& column = fColumns[size_t(col)];
    if (column.hidden) continue;
    // The line counts in the memo hold only for the same multi-line setting; otherwise the CRs are
    // counted anew.
    const TWidthMemo* memo = column.sized.multiLine == fMultiLineCells ? &column.sized : nullptr;
    size_t next = 0;  // the memo's first cell not passed
    const auto measure = [&](int row) {
      const QString& text = row < int(column.texts.size()) ? column.texts[size_t(row)] : EmptyText();
      const TCellExtra* extra = row < int(column.extras.size()) ? column.extras[size_t(row)].get() : nullptr;
      if (text.isEmpty() && !extra) return;
      int lines = 0;
      if (!text.isEmpty()) {
        // The memo's entry for a text of the same storage holds the same letters.
        const TWidthMemo::TMeasured* measured = nullptr;
        if (memo) {
          while (next < memo->cells.size() && memo->cells[next].row < row) ++next;
          if (next < memo->cells.size() && memo->cells[next].row == row) measured = &memo->cells[next];
        }
        lines = measured && measured->text.size() == text.size() && measured->text.constData() == text.constData()
                    ? measured->lines
                    : LineCount(text, fMultiLineCells);
      }
      if (const int height = TextHeightOfLines(lines, extra, IsFixedCell(col, row) ? fixedLine : line); height > 0) {
        int& most = heights[size_t(row - first)];
        most = std::max(most, height + 2 * kCellTextMarginV);
      }
    };
    if (column.extras.empty() && column.filledKnown) {
      column.ForEachFilled(first, fRowCount, measure);
    } else {
      const int stored = int(std::max(column.texts.size(), column.extras.size()));
      for (int row = first; row < std::min(fRowCount, stored); ++row) measure(row);
    }
  }
  if (int(fRowHeights.size()) < fRowCount) fRowHeights.resize(size_t(fRowCount), -1);
  for (int row = first; row < fRowCount; ++row)
    fRowHeights[size_t(row)] = std::max(fDefaultRowHeight, heights[size_t(row - first)] + padding);
  NotifySizes();
}

// --- Merged cells ---------------------------------------------------------------------------------

void TAdvStringGrid::MergeCells(int col, int row, int spanCols, int spanRows) {
  if (!IsInGrid(col, row) || spanCols < 1 || spanRows < 1) return;
  // A block reaching past the edge is cut to the grid: 4 columns from column 3 in a grid of 5
  // become columns 3 and 4.
  const TGridRect block{col, row, std::min(fColCount - 1, col + spanCols - 1),
                        std::min(fRowCount - 1, row + spanRows - 1)};
  // Older blocks in the way are split whole, before the new one is added, so that it shares no
  // cell with another and is not itself split. A span of 1 by 1 adds nothing and so only splits.
  SplitMergesOver(block);
  if (block.ColSpan() > 1 || block.RowSpan() > 1) {
    fMerges.push_back(block);
    // fMerges and fMergeIndex hold the same blocks and have to be changed together: cells are
    // looked up in the index, while sizing and moving go through the list.
    fMergeIndex.Add(block);
  }
  NotifyMerges();
}

void TAdvStringGrid::SplitCells(int col, int row) {
  const TGridRect* at = MergeAt(col, row);
  if (!at) return;
  // Copied first, because the pointer leads into the index that Remove is about to change.
  const TGridRect block = *at;
  fMerges.erase(std::find(fMerges.begin(), fMerges.end(), block));
  fMergeIndex.Remove(block);
  NotifyMerges();
}

void TAdvStringGrid::SplitAllCells() {
  if (fMerges.empty()) return;
  fMerges.clear();
  fMergeIndex.Clear();
  NotifyMerges();
}

const TGridRect* TAdvStringGrid::MergeAt(int col, int row) const {
  // The block holding the cell, whichever of its cells is asked for, or null. The pointer is into
  // the index, so it is read or copied before any merge changes.
  return IsInGrid(col, row) ? fMergeIndex.At(col, row) : nullptr;
}

bool TAdvStringGrid::IsMergedCell(int col, int row) const { return MergeAt(col, row) != nullptr; }

bool TAdvStringGrid::IsBaseCell(int col, int row) const {
  const TGridRect* at = MergeAt(col, row);
  return at && at->left == col && at->top == row;
}

TGridCoord TAdvStringGrid::BaseCell(int col, int row) const {
  const TGridRect* at = MergeAt(col, row);
  if (!at) return {col, row};
  return {at->left, at->top};
}

TCellSpan TAdvStringGrid::CellSpan(int col, int row) const {
  const TGridRect* at = MergeAt(col, row);
  if (!at) return {};
  return {at->ColSpan(), at->RowSpan()};
}

TGridRect TAdvStringGrid::MergedRect(int col, int row) const {
  const TGridRect* at = MergeAt(col, row);
  // A cell outside any block counts as a block of its own, so callers need no special case.
  return at ? *at : TGridRect{col, row, col, row};
}

void TAdvStringGrid::ShiftMergesForRows(int row, int delta) {
  ShiftGridBlocks(fMerges, row, delta, &TGridRect::top, &TGridRect::bottom);
  fMergeIndex.ShiftRows(row, delta);
}

void TAdvStringGrid::ShiftMergesForCols(int col, int delta) {
  ShiftGridBlocks(fMerges, col, delta, &TGridRect::left, &TGridRect::right);
  // Built anew from fMerges, which must therefore be shifted first.
  fMergeIndex.Rebuild(fMerges);
}

void TAdvStringGrid::SplitMergesInRows(int firstRow, int lastRow) {
  // INT_MAX - 1 stands for all columns, whatever the grid's width, and leaves room to add 1
  // without overflow.
  SplitMergesOver({0, firstRow, INT_MAX - 1, lastRow});
}

void TAdvStringGrid::SplitMergesInCols(int firstCol, int lastCol) {
  SplitMergesOver({firstCol, 0, lastCol, INT_MAX - 1});
}

// The blocks sharing a cell with cells are split.
void TAdvStringGrid::SplitMergesOver(const TGridRect& cells) {
  // The index finds the blocks quickly, and the usual case of none ends at once. No notice is
  // sent: the callers send theirs when their whole change is done.
  const std::vector<TGridRect> found = fMergeIndex.Over(cells);
  if (found.empty()) return;
  std::erase_if(fMerges, [&](const TGridRect& merge) { return Intersects(merge, cells); });
  if (found.size() > 16) {  // many at once: made again in one pass
    fMergeIndex.Rebuild(fMerges);
  } else {
    for (const TGridRect& block : found) fMergeIndex.Remove(block);
  }
}

// --- Cell extras ----------------------------------------------------------------------------------

void TAdvStringGrid::SetHighlightText(const QString& text, bool matchCase) {
  if (text == fHighlightText && matchCase == fHighlightMatchCase) return;
  fHighlightText = text;
  fHighlightMatchCase = matchCase;
  NotifyLook();
}

std::vector<std::pair<int, int>> TAdvStringGrid::HighlightRanges(int col, int row) const {
  std::vector<std::pair<int, int>> ranges;
  if (fHighlightText.isEmpty() || !IsInGrid(col, row) || IsFixedCell(col, row) || IsHiddenColumn(col)) return ranges;
  const QString& text = CellRef(col, row);
  const Qt::CaseSensitivity cs = fHighlightMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int length = int(fHighlightText.size());
  // The search goes on behind each match, so matches never overlap: "aa" in "aaaa" gives 0 and 2,
  // in "aaa" only 0. An empty search text was turned away above, otherwise the loop would not move
  // on.
  for (qsizetype at = text.indexOf(fHighlightText, 0, cs); at >= 0; at = text.indexOf(fHighlightText, at + length, cs))
    ranges.emplace_back(int(at), length);
  return ranges;
}

void TAdvStringGrid::AddComment(int col, int row, const QString& comment) {
  if (TCellExtra* extra = Extra(col, row)) {
    extra->comment = comment;
    // The mark and not the text says that there is a comment, so an empty one counts too.
    extra->hasComment = true;
    NotifyCells({col, row, col, row});
  }
}

void TAdvStringGrid::RemoveComment(int col, int row) {
  // Looked up without making an extra, so removing from a bare cell leaves it bare and sends no
  // notice.
  const TCellExtra* found = ExtraIfAny(col, row);
  if (!found || !found->hasComment) return;
  TCellExtra* extra = Extra(col, row);
  extra->hasComment = false;
  extra->comment.clear();
  DropExtraIfEmpty(col, row);
  NotifyCells({col, row, col, row});
}

void TAdvStringGrid::RemoveAllComments() {
  // Goes over all stored columns, those past the grid included, and sends one notice instead of
  // one for each cell.
  for (size_t col = 0; col < fColumns.size(); ++col) {
    auto& extras = fColumns[col].extras;
    for (auto& extra : extras) {
      if (!extra || !extra->hasComment) continue;
      extra->hasComment = false;
      extra->comment.clear();
      if (extra->Empty()) extra.reset();
    }
  }
  NotifyLook();
}

bool TAdvStringGrid::HasComment(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasComment;
}

QString TAdvStringGrid::Comment(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasComment ? extra->comment : QString();
}

void TAdvStringGrid::AddBalloon(int col, int row, const QString& title, const QString& text, int icon) {
  // A new balloon replaces the cell's old one. Adding or removing one sends no notice, unlike the
  // other extras.
  if (TCellExtra* extra = Extra(col, row)) {
    extra->balloon = {title, text, icon};
    extra->hasBalloon = true;
  }
}

void TAdvStringGrid::RemoveBalloon(int col, int row) {
  const TCellExtra* found = ExtraIfAny(col, row);
  if (!found || !found->hasBalloon) return;
  TCellExtra* extra = Extra(col, row);
  extra->hasBalloon = false;
  extra->balloon = {};
  DropExtraIfEmpty(col, row);
}

bool TAdvStringGrid::HasBalloon(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasBalloon;
}

TBalloon TAdvStringGrid::Balloon(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasBalloon ? extra->balloon : TBalloon{};
}

void TAdvStringGrid::AddPicture(int col, int row, const QImage& picture) {
  if (TCellExtra* extra = Extra(col, row)) {
    // The cell owns its picture. A pointer got from Picture ends when the picture is replaced or
    // removed or its cell is cleared.
    extra->picture = std::make_unique<QImage>(picture);
    NotifyCells({col, row, col, row});
  }
}

void TAdvStringGrid::RemovePicture(int col, int row) {
  const TCellExtra* found = ExtraIfAny(col, row);
  if (!found || !found->picture) return;
  Extra(col, row)->picture.reset();
  DropExtraIfEmpty(col, row);
  NotifyCells({col, row, col, row});
}

bool TAdvStringGrid::HasPicture(int col, int row) const { return Picture(col, row) != nullptr; }

const QImage* TAdvStringGrid::Picture(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra ? extra->picture.get() : nullptr;
}

void TAdvStringGrid::AddCheckBox(int col, int row, bool state, bool readOnly) {
  if (TCellExtra* extra = Extra(col, row)) {
    extra->hasCheckBox = true;
    extra->checkState = state;
    extra->checkReadOnly = readOnly;
    NotifyCells({col, row, col, row});
  }
}

void TAdvStringGrid::RemoveCheckBox(int col, int row) {
  const TCellExtra* found = ExtraIfAny(col, row);
  if (!found || !found->hasCheckBox) return;
  Extra(col, row)->hasCheckBox = false;
  DropExtraIfEmpty(col, row);
  NotifyCells({col, row, col, row});
}

bool TAdvStringGrid::HasCheckBox(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasCheckBox;
}

bool TAdvStringGrid::GetCheckBoxState(int col, int row, bool& state) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  // False means no check box, and state is then left as it was. CheckBoxState gives false both for
  // an unticked box and for none.
  if (!extra || !extra->hasCheckBox) return false;
  state = extra->checkState;
  return true;
}

bool TAdvStringGrid::CheckBoxState(int col, int row) const {
  bool state = false;
  return GetCheckBoxState(col, row, state) && state;
}

void TAdvStringGrid::SetCheckBoxState(int col, int row, bool state) {
  // Never makes a check box where there is none. The read-only mark is not looked at here, so code
  // can set the state of such a box.
  if (!HasCheckBox(col, row)) return;
  Extra(col, row)->checkState = state;
  NotifyCells({col, row, col, row});
}

void TAdvStringGrid::AddRadio(int col, int row, bool horizontal, const QStringList& items, int index) {
  if (TCellExtra* extra = Extra(col, row)) {
    extra->hasRadio = true;
    extra->radioHorizontal = horizontal;
    extra->radioItems = items;
    // An index outside the items becomes -1, none chosen: with 3 items, 0 to 2 are kept and 3
    // gives -1. SetRadioIdx keeps the same rule.
    extra->radioIndex = index >= 0 && index < items.size() ? index : -1;
    NotifyCells({col, row, col, row});
  }
}

void TAdvStringGrid::RemoveRadio(int col, int row) {
  const TCellExtra* found = ExtraIfAny(col, row);
  if (!found || !found->hasRadio) return;
  TCellExtra* extra = Extra(col, row);
  extra->hasRadio = false;
  extra->radioItems.clear();
  extra->radioIndex = -1;
  DropExtraIfEmpty(col, row);
  NotifyCells({col, row, col, row});
}

bool TAdvStringGrid::HasRadio(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasRadio;
}

bool TAdvStringGrid::RadioHorizontal(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasRadio && extra->radioHorizontal;
}

QStringList TAdvStringGrid::RadioItems(int col, int row) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  return extra && extra->hasRadio ? extra->radioItems : QStringList();
}

bool TAdvStringGrid::GetRadioIdx(int col, int row, int& index) const {
  const TCellExtra* extra = ExtraIfAny(col, row);
  if (!extra || !extra->hasRadio) return false;
  index = extra->radioIndex;
  return true;
}

int TAdvStringGrid::RadioIndex(int col, int row) const {
  int index = -1;
  return GetRadioIdx(col, row, index) ? index : -1;
}

void TAdvStringGrid::SetRadioIdx(int col, int row, int index) {
  if (!HasRadio(col, row)) return;
  TCellExtra* extra = Extra(col, row);
  extra->radioIndex = index >= 0 && index < extra->radioItems.size() ? index : -1;
  NotifyCells({col, row, col, row});
}

// --- Batches and listeners ------------------------------------------------------------------------

void TAdvStringGrid::BeginUpdate() { ++fUpdateCount; }

void TAdvStringGrid::EndUpdate() {
  // An end without a beginning is ignored, so the count never goes below 0. Nothing is recorded
  // during a batch; the notice of a changed shape at its end stands for whatever was held back,
  // even if nothing changed.
  if (fUpdateCount == 0) return;
  if (--fUpdateCount == 0) NotifyShape();
}

void TAdvStringGrid::AddListener(TGridListener* listener) {
  // Adding a listener twice has no effect, so it is told once and a single RemoveListener is
  // enough.
  if (listener && std::find(fListeners.begin(), fListeners.end(), listener) == fListeners.end())
    fListeners.push_back(listener);
}

void TAdvStringGrid::RemoveListener(TGridListener* listener) { std::erase(fListeners, listener); }

void TAdvStringGrid::NotifyShape() {
  // The version goes up even inside a batch, where listeners hear nothing, so code comparing
  // versions still sees the change.
  ++fShapeVersion;
  if (fUpdateCount > 0) return;
  const auto listeners = fListeners;
  for (TGridListener* listener : listeners) listener->GridShapeChanged();
}

// Each of these is silent inside a batch. They walk a copy of the listeners, so one may be added
// or removed during a call; an added one hears from the next notice on.
#define GRID_NOTIFY(Name, Call)                                     \
  void TAdvStringGrid::Name {                                       \
    if (fUpdateCount > 0) return;                                   \
    const auto listeners = fListeners;                              \
    for (TGridListener* listener : listeners) listener->Call;       \
  }
GRID_NOTIFY(NotifySizes(), GridSizesChanged())
GRID_NOTIFY(NotifyMerges(), GridMergesChanged())
GRID_NOTIFY(NotifyCells(const TGridRect& cells), GridCellsChanged(cells))
GRID_NOTIFY(NotifyLook(), GridLookChanged())
GRID_NOTIFY(NotifyScrolled(), GridScrolled())
#undef GRID_NOTIFY
