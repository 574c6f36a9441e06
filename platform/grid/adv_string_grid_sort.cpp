// Sorting rows by columns, undoing it, and finding texts.
#include <QStringView>
#include <limits>
#include <numeric>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_store.h"

namespace {

// Only the ten ASCII digits count, so comparing two digits by character code in
// CompareAlphaNumeric also compares them by value. Digits of other scripts are compared there as
// plain characters.
bool IsAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Letter case ignored; runs of digits compare by value, leading zeros not counting.
int CompareAlphaNumeric(const QString& a, const QString& b) {
  const qsizetype na = a.size();
  const qsizetype nb = b.size();
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < na && j < nb) {
    if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
      while (i < na && a[i] == QChar('0')) ++i;
      while (j < nb && b[j] == QChar('0')) ++j;
      // Leading zeros are already skipped, so i to ei and j to ej span the significant digits, and
      // a run of zeros alone leaves an empty span.
      qsizetype ei = i;
      qsizetype ej = j;
      while (ei < na && IsAsciiDigit(a[ei])) ++ei;
      while (ej < nb && IsAsciiDigit(b[ej])) ++ej;
      // Without leading zeros the longer run is the larger number, and runs of equal length are
      // decided by their first differing digit. No number is ever built, so long runs can't
      // overflow: "a007" against "a12" compares lengths 1 and 2 and puts "a007" first.
      if (ei - i != ej - j) return ei - i < ej - j ? -1 : 1;
      for (; i < ei; ++i, ++j)
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
      continue;
    }
    const QChar ca = a[i].toCaseFolded();
    const QChar cb = b[j].toCaseFolded();
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  // One text ran out while all before it was equal, so the text with something left sorts later:
  // "item" comes before "item 2".
  if (i < na) return 1;
  if (j < nb) return -1;
  return 0;
}

bool ReadNumber(const QString& text, double& value) {
  bool ok = false;
  // Surrounding blanks are dropped and the rest must parse as a whole in the C locale, so "1.5" is
  // read but "1,5" and an empty text are not.
  value = QStringView(text).trimmed().toDouble(&ok);
  return ok;
}

bool TextMatches(const QString& cell, const QString& text, TFindParams params) {
  // An empty search text would otherwise be contained in every cell.
  if (text.isEmpty()) return false;
  const Qt::CaseSensitivity cs = (params & fnMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // A full match takes precedence over a match at the start when both flags are set.
  if (params & fnMatchFull) return cell.compare(text, cs) == 0;
  if (params & fnMatchStart) return cell.startsWith(text, cs);
  return cell.contains(text, cs);
}

}  // namespace

// The handler gets ssAutomatic as the starting value, so a handler that leaves it alone lets
// SortRows choose by the column's contents.
TSortStyle TAdvStringGrid::SortStyleOf(int col) const {
  TSortStyle style = ssAutomatic;
  if (col >= 0 && col < fColCount && OnGetFormat) OnGetFormat(col, style);
  return style;
}

void TAdvStringGrid::SortRows(const std::vector<TSortIndex>& indexes) {
  const int first = fFixedRows;
  const int n = fRowCount - first;
  if (n < 2) return;

  // One sort column. Positions in texts and numbers count from the first row below the fixed ones;
  // numbers stays empty for styles that compare text. The texts are pointers to the cells, so they
  // must be used before PermuteRows moves anything.
  struct TKey {
    TSortStyle style;
    bool descending;
    std::vector<const QString*> texts;
    std::vector<double> numbers;
  };
  std::vector<TKey> keys;
  for (const TSortIndex& index : indexes) {
    if (index.col < 0 || index.col >= fColCount) continue;
    TKey key{SortStyleOf(index.col), index.direction == sdDescending, {}, {}};
    key.texts.reserve(size_t(n));
    for (int row = first; row < fRowCount; ++row) key.texts.push_back(&CellRef(index.col, row));
    if (key.style == ssAutomatic || key.style == ssNumeric) {
      key.numbers.resize(size_t(n));
      bool allNumbers = true;
      bool anyNumber = false;
      for (int i = 0; i < n; ++i) {
        const QString& text = *key.texts[size_t(i)];
        double value = 0;
        if (ReadNumber(text, value)) {
          key.numbers[size_t(i)] = value;
          anyNumber = true;
        } else {
          // A text that is no number ranks below the finite ones, first when ascending and last
          // when descending. A blank one doesn't stop an automatic column from being numeric:
          // "10", "", "9" sorts as "", "9", "10", while adding "n/a" makes the column
          // alphanumeric.
          key.numbers[size_t(i)] = -std::numeric_limits<double>::infinity();
          if (!QStringView(text).trimmed().isEmpty()) allNumbers = false;
        }
      }
      if (key.style == ssAutomatic) key.style = allNumbers && anyNumber ? ssNumeric : ssAlphaNumeric;
    }
    keys.push_back(std::move(key));
  }
  if (keys.empty()) return;

  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  // Later keys are consulted only on a tie. Rows equal in all keys keep their present order, in
  // descending sorts too, because the sign of the result is turned rather than the finished list.
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    for (const TKey& key : keys) {
      int result = 0;
      if (key.style == ssNumeric) {
        const double x = key.numbers[size_t(a)];
        const double y = key.numbers[size_t(b)];
        result = x < y ? -1 : (y < x ? 1 : 0);
      } else if (key.style == ssAlphabetic) {
        result = QString::compare(*key.texts[size_t(a)], *key.texts[size_t(b)], Qt::CaseInsensitive);
      } else {
        result = CompareAlphaNumeric(*key.texts[size_t(a)], *key.texts[size_t(b)]);
      }
      if (result != 0) return key.descending ? result > 0 : result < 0;
    }
    return false;
  });

  // fUnsortedOrigin[i] is the place row i had before the first sort. It is kept across repeated
  // sorts and starts afresh when its length no longer fits the row count.
  if (int(fUnsortedOrigin.size()) != n) {
    fUnsortedOrigin.resize(size_t(n));
    std::iota(fUnsortedOrigin.begin(), fUnsortedOrigin.end(), 0);
  }
  std::vector<int> origin(static_cast<size_t>(n));
  // Chains this sort onto the earlier ones. Rows C, A, B sorted ascending give order 1, 2, 0, and
  // the origin becomes 1, 2, 0 as well; sorting again looks up each moved row's origin, not its
  // latest place.
  for (int i = 0; i < n; ++i) origin[size_t(i)] = fUnsortedOrigin[size_t(order[size_t(i)])];
  fUnsortedOrigin.swap(origin);
  PermuteRows(first, order);
  NotifySizes();
  NotifyMerges();
  NotifyCells({0, 0, fColCount - 1, fRowCount - 1});
}

void TAdvStringGrid::SortByColumn(int col, TSortDirection direction) { SortByColumns({{col, direction}}); }

void TAdvStringGrid::SortByColumns(const std::vector<TSortIndex>& indexes) {
  if (indexes.empty()) return;
  SortRows(indexes);
  fSortIndexes = indexes;
  SortSettings.Column = indexes.front().col;
  SortSettings.Direction = indexes.front().direction;
}

void TAdvStringGrid::UnSort() {
  SortSettings.Column = -1;
  fSortIndexes.clear();
  const int n = int(fUnsortedOrigin.size());
  if (n == 0) return;
  // With a different number of rows the map can't be applied, so it is dropped and the rows stay
  // where they are.
  if (n != fRowCount - fFixedRows) {
    fUnsortedOrigin.clear();
    return;
  }
  std::vector<int> order(static_cast<size_t>(n));
  // Inverts the map, since order names the source of each target place. Origin 1, 2, 0 for A, B, C
  // yields order 2, 0, 1, which brings back C, A, B.
  for (int i = 0; i < n; ++i) order[size_t(fUnsortedOrigin[size_t(i)])] = i;
  fUnsortedOrigin.clear();
  PermuteRows(fFixedRows, order);
  NotifySizes();
  NotifyMerges();
  NotifyCells({0, 0, fColCount - 1, fRowCount - 1});
}

int TAdvStringGrid::RealRowIndex(int row) const {
  const int index = row - fFixedRows;
  // Fixed rows, rows past the map and an unsorted grid give the row itself.
  if (index < 0 || index >= int(fUnsortedOrigin.size())) return row;
  return fFixedRows + fUnsortedOrigin[size_t(index)];
}

void TAdvStringGrid::HeadingClick(int col, TShiftState shift) {
  if (!SortSettings.Show || col < 0 || col >= fColCount) return;
  bool allow = true;
  if (OnCanSort) OnCanSort(col, allow);
  if (!allow) return;
  // With Shift, the clicked column joins the existing sort as its last key, or flips its direction
  // in place if it is already one.
  if ((shift & ssShift) && !SortSettings.SortSingleColumn && !fSortIndexes.empty()) {
    std::vector<TSortIndex> indexes = fSortIndexes;
    auto found = std::find_if(indexes.begin(), indexes.end(), [col](const TSortIndex& i) { return i.col == col; });
    if (found == indexes.end()) indexes.push_back({col, sdAscending});
    else found->direction = found->direction == sdAscending ? sdDescending : sdAscending;
    SortByColumns(indexes);
  } else if (col == SortSettings.Column && SortSettings.Direction == sdAscending) {
    // Repeated plain clicks go ascending, descending, then back to the unsorted order if UndoSort
    // is set, else ascending again. UnSort sets the column to -1, so the click after it starts
    // with ascending.
    SortByColumn(col, sdDescending);
  } else if (col == SortSettings.Column && SortSettings.UndoSort) {
    UnSort();
  } else {
    SortByColumn(col, sdAscending);
  }
  if (OnClickSort) OnClickSort(col);
}

// --- Find -----------------------------------------------------------------------------------------

TGridCoord TAdvStringGrid::FindFirst(const QString& text, TFindParams params) {
  fFindText = text;
  fFindParams = params;
  fFindLast = {};
  return FindFrom({}, true);
}

// Continues past the last hit with the text and flags FindFirst stored. A search that finds
// nothing leaves fFindLast as it was.
TGridCoord TAdvStringGrid::FindNext() { return FindFrom(fFindLast, false); }

TGridCoord TAdvStringGrid::FindFrom(TGridCoord start, bool inclusive) {
  const TFindParams params = fFindParams;
  const bool withFixed = params & fnIncludeFixed;
  int c0 = withFixed ? 0 : fFixedCols;
  int c1 = fColCount - 1;
  int r0 = withFixed ? 0 : fFixedRows;
  int r1 = fRowCount - 1;
  if (params & fnFindInCurrentCol) c0 = c1 = fCol;
  if (params & fnFindInCurrentRow) r0 = r1 = fRow;
  const qint64 nc = c1 - c0 + 1;
  const qint64 nr = r1 - r0 + 1;
  // Besides ending an empty search, this guarantees c0 <= c1 and r0 <= r1, which std::clamp needs
  // below.
  if (nc <= 0 || nr <= 0 || fFindText.isEmpty()) return {};
  const bool byRows = params & fnDirectionLeftRight;
  const int step = (params & fnBackward) ? -1 : 1;
  const qint64 total = nc * nr;
  qint64 k = step > 0 ? 0 : total - 1;
  if (start.IsValid()) {
    const int col = std::clamp(start.col, c0, c1);
    const int row = std::clamp(start.row, r0, r1);
    // Cells are numbered along the search direction, so one counter serves both orders. By rows,
    // with c0 = r0 = 1 and 4 columns, column 3 of row 2 is k = 1 * 4 + 2 = 6; the loop turns it
    // back with 6 % 4 = 2 and 6 / 4 = 1.
    k = byRows ? (row - r0) * nc + (col - c0) : (col - c0) * nr + (row - r0);
    if (!inclusive) k += step;
  }
  // Running off either end stops the search; it doesn't wrap around.
  for (; k >= 0 && k < total; k += step) {
    const TGridCoord cell = byRows ? TGridCoord{int(c0 + k % nc), int(r0 + k / nc)}
                                   : TGridCoord{int(c0 + k / nr), int(r0 + k % nr)};
    if (!(params & fnIncludeHiddenColumns) && IsHiddenColumn(cell.col)) continue;
    if (!TextMatches(CellRef(cell.col, cell.row), fFindText, params)) continue;
    fFindLast = cell;
    // A hit in a fixed cell is returned and remembered but doesn't move the focus.
    if ((params & fnAutoGoto) && !IsFixedCell(cell.col, cell.row)) FocusCell(cell.col, cell.row);
    return cell;
  }
  return {};
}
