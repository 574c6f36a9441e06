// Current cell, scrolling, geometry, selection, editing, clipboard and the input the view passes on.
#include <QClipboard>
#include <QGuiApplication>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_store.h"
#include "platform/gui_application.h"

namespace {

// The program's clipboard; without a GUI application a private one.
QString& PrivateClipboard() {
  // A function-local static is made on the first call and lives until the program ends, so text
  // copied in one grid can be pasted in another. The reference handed out is what SetClipboardText
  // assigns through.
  static QString text;
  return text;
}

QString ClipboardText() {
  // HasGuiApplication is asked first because Qt's clipboard needs a QGuiApplication.
  // SetClipboardText makes the same test, so a copy and a later paste reach the same store.
  if (HasGuiApplication() && QGuiApplication::clipboard()) return QGuiApplication::clipboard()->text();
  return PrivateClipboard();
}

void SetClipboardText(const QString& text) {
  if (HasGuiApplication() && QGuiApplication::clipboard()) QGuiApplication::clipboard()->setText(text);
  else PrivateClipboard() = text;
}

// The can-click and click events of a cell; true when the cell is still there and takes input.
bool CellClickEvents(TAdvStringGrid& grid, int col, int row) {
  if (!grid.IsInGrid(col, row)) return false;
  bool allow = true;
  if (grid.OnCanClickCell) grid.OnCanClickCell(col, row, allow);
  if (!allow) return false;
  if (grid.OnClickCell) grid.OnClickCell(col, row);
  // The cell is tested again because either event may have rebuilt the grid. A fixed cell gets
  // both events and still yields false, so ClickCell goes no further with it.
  return grid.IsInGrid(col, row) && !grid.IsFixedCell(col, row);
}

// Takes two corners in any order and returns an inclusive block: (5,2) and (3,7) give left 3, top
// 2, right 5, bottom 7.
TGridRect Normalised(TGridCoord a, TGridCoord b) {
  return {std::min(a.col, b.col), std::min(a.row, b.row), std::max(a.col, b.col), std::max(a.row, b.row)};
}

}  // namespace

// --- Current cell and scrolling ------------------------------------------------------------------

void TAdvStringGrid::ClampCurrent() {
  // std::clamp needs its lower bound not to exceed the upper one, so the grid must hold at least
  // one column and one row beyond the fixed ones here.
  fCol = std::clamp(fCol, fFixedCols, fColCount - 1);
  fRow = std::clamp(fRow, fFixedRows, fRowCount - 1);
  fTopRow = std::clamp(fTopRow, fFixedRows, fRowCount - 1);
  fLeftCol = std::clamp(fLeftCol, fFixedCols, fColCount - 1);
  ResetSelectionToCurrent();
}

// Leaves exactly one block: the merged block of the current cell, widened to all non-fixed columns
// under goRowSelect. It reads fCol and fRow, so set them first. It sends no notice; FocusCell and
// ClearSelection call NotifyLook after it.
void TAdvStringGrid::ResetSelectionToCurrent() {
  fSelectionAnchor = {fCol, fRow};
  TGridRect current = MergedRect(fCol, fRow);
  if (HasOption(goRowSelect)) {
    current.left = fFixedCols;
    current.right = fColCount - 1;
  }
  fSelections.assign(1, current);
}

void TAdvStringGrid::SetCol(int col) { FocusCell(col, fRow); }

void TAdvStringGrid::SetRow(int row) { FocusCell(fCol, row); }

// Moves the current cell from code: OnSelectCell is not asked, and a position out of range is
// pulled in rather than refused. With 10 columns, 1 of them fixed, column 0 becomes 1 and column
// 15 becomes 9.
void TAdvStringGrid::FocusCell(int col, int row) {
  fCol = std::clamp(col, fFixedCols, fColCount - 1);
  fRow = std::clamp(row, fFixedRows, fRowCount - 1);
  ResetSelectionToCurrent();
  ScrollInView(fCol, fRow);
  NotifyLook();
}

void TAdvStringGrid::SetTopRow(int row) {
  row = std::clamp(row, fFixedRows, fRowCount - 1);
  // Compared after clamping, so scrolling further at either end of the grid sends no notice.
  if (row == fTopRow) return;
  fTopRow = row;
  NotifyScrolled();
}

void TAdvStringGrid::SetLeftCol(int col) {
  col = std::clamp(col, fFixedCols, fColCount - 1);
  if (col == fLeftCol) return;
  fLeftCol = col;
  NotifyScrolled();
}

void TAdvStringGrid::SetClientSize(int width, int height) {
  // A size of 0 stands for an unknown size: VisibleRowCount and VisibleColCount then count through
  // to the end, and ScrollInView scrolls only backwards.
  fClientWidth = std::max(0, width);
  fClientHeight = std::max(0, height);
}

// The last row is pinned only if another scrolling row remains above it. With 1 fixed row that
// takes 3 rows (2 >= 2); with 2 rows the footer scrolls like the others.
bool TAdvStringGrid::FooterPinned() const { return fFloatingFooterVisible && fRowCount - 1 >= fFixedRows + 1; }

// Gives 0 when nothing is pinned, so callers subtract it without asking first.
int TAdvStringGrid::FooterHeight() const { return FooterPinned() ? RowHeights(fRowCount - 1) : 0; }

void TAdvStringGrid::SetFloatingFooterVisible(bool visible) {
  if (fFloatingFooterVisible == visible) return;
  fFloatingFooterVisible = visible;
  NotifyShape();
}

int TAdvStringGrid::FixedWidth() const {
  int width = 0;
  for (int col = 0; col < fFixedCols; ++col) width += VisibleWidthOf(col);
  return width;
}

int TAdvStringGrid::FixedHeight() const {
  int height = 0;
  for (int row = 0; row < fFixedRows; ++row) height += RowHeights(row);
  return height;
}

// Counts the rows from fTopRow that fit whole. With a client height of 100, a fixed row and a
// pinned footer of 20 each, 60 remains; rows of 25 add up to 25, 50, 75, so the result is 2. It
// can be 0 when the top row alone is too tall.
int TAdvStringGrid::VisibleRowCount() const {
  // A pinned footer has its own place at the bottom, so it is neither counted nor given room among
  // the scrolling rows.
  const int last = FooterPinned() ? fRowCount - 2 : fRowCount - 1;
  if (fClientHeight <= 0) return std::max(0, last - fTopRow + 1);
  const int room = fClientHeight - FixedHeight() - FooterHeight();
  int count = 0;
  for (int row = fTopRow, used = 0; row <= last; ++row) {
    used += RowHeights(row);
    if (used > room) break;
    ++count;
  }
  return count;
}

int TAdvStringGrid::VisibleColCount() const {
  if (fClientWidth <= 0) return std::max(0, fColCount - fLeftCol);
  const int room = fClientWidth - FixedWidth();
  int count = 0;
  for (int col = fLeftCol, used = 0; col < fColCount; ++col) {
    used += VisibleWidthOf(col);
    if (used > room) break;
    ++count;
  }
  return count;
}

// Scrolls no further than needed to show the cell whole, rows and columns independently. Fixed
// cells and positions outside the grid cause no scrolling on their axis, nor does a pinned footer
// row, which is in view wherever the grid is scrolled.
void TAdvStringGrid::ScrollInView(int col, int row) {
  const bool footerRow = FooterPinned() && row == fRowCount - 1;
  if (row >= fFixedRows && row < fRowCount && !footerRow) {
    if (row < fTopRow) {
      SetTopRow(row);
    } else if (fClientHeight > 0) {
      const int room = fClientHeight - FixedHeight() - FooterHeight();
      int used = 0;
      // Stops adding once the room is exceeded, so a jump to a distant row does not sum all
      // heights on the way.
      for (int r = fTopRow; r <= row && used <= room; ++r) used += RowHeights(r);
      if (used > room) {  // the smallest top row from which the row shows whole
        // Walks up from the wanted row while the rows above still fit. With room 60, rows of 20,
        // fTopRow 1 and row 6, it takes in 5 and 4 (used 60) and stops, so 4 becomes the top row.
        // A row taller than the room becomes the top row itself.
        int top = row;
        used = RowHeights(row);
        while (top - 1 > fTopRow && used + RowHeights(top - 1) <= room) used += RowHeights(--top);
        SetTopRow(top);
      }
    }
  }
  if (col >= fFixedCols && col < fColCount) {
    if (col < fLeftCol) {
      SetLeftCol(col);
    } else if (fClientWidth > 0) {
      const int room = fClientWidth - FixedWidth();
      int used = 0;
      for (int c = fLeftCol; c <= col && used <= room; ++c) used += VisibleWidthOf(c);
      if (used > room) {
        // The same backward search for columns: it starts at the wanted one and takes in left
        // neighbours while they fit.
        int left = col;
        used = VisibleWidthOf(col);
        while (left - 1 > fLeftCol && used + VisibleWidthOf(left - 1) <= room) used += VisibleWidthOf(--left);
        SetLeftCol(left);
      }
    }
  }
}

// --- Geometry -------------------------------------------------------------------------------------

int TAdvStringGrid::ColumnLeft(int col) const {
  if (col < fFixedCols) {
    int x = 0;
    for (int c = 0; c < col; ++c) x += VisibleWidthOf(c);
    return x;
  }
  int x = FixedWidth();
  if (col >= fLeftCol) {
    for (int c = fLeftCol; c < col; ++c) x += VisibleWidthOf(c);
  } else {
    // A column scrolled out to the left gets its true position, which may be negative: with a
    // fixed width of 30, fLeftCol 3 and columns of 50, column 1 lies at -70. CellRect relies on
    // this for a merged block whose left part is scrolled away.
    for (int c = col; c < fLeftCol; ++c) x -= VisibleWidthOf(c);
  }
  return x;
}

int TAdvStringGrid::RowTop(int row) const {
  if (row < fFixedRows) {
    int y = 0;
    for (int r = 0; r < row; ++r) y += RowHeights(r);
    return y;
  }
  // The pinned footer's position does not depend on fTopRow. Without a client height there is no
  // bottom edge to measure from, and the plain sum below is used.
  if (FooterPinned() && row == fRowCount - 1 && fClientHeight > 0) return fClientHeight - FooterHeight();
  int y = FixedHeight();
  if (row >= fTopRow) {
    for (int r = fTopRow; r < row; ++r) y += RowHeights(r);
  } else {
    for (int r = row; r < fTopRow; ++r) y -= RowHeights(r);
  }
  return y;
}

QRect TAdvStringGrid::CellRect(int col, int row) const {
  if (!IsInGrid(col, row)) return {};
  // A cell within a merged block yields the rectangle of the whole block, whichever of its cells
  // is asked for.
  const TGridRect block = MergedRect(col, row);
  int width = 0;
  for (int c = block.left; c <= block.right; ++c) width += VisibleWidthOf(c);
  int height = 0;
  for (int r = block.top; r <= block.bottom; ++r) height += RowHeights(r);
  return {ColumnLeft(block.left), RowTop(block.top), width, height};
}

// Returns the cell actually under the point, which may be a covered one of a merged block; callers
// that need the block's data go through BaseCell. A miss on either axis gives the default
// coordinate, which callers test with IsValid.
TGridCoord TAdvStringGrid::MouseToCell(int x, int y) const {
  if (x < 0 || y < 0) return {};
  int col = -1;
  const int fixedWidth = FixedWidth();
  if (x < fixedWidth) {
    for (int c = 0, right = 0; c < fFixedCols; ++c) {
      right += VisibleWidthOf(c);
      // The comparison is strict, so an edge belongs to the next cell: with columns of 50, x 49 is
      // in the first and x 50 in the second.
      if (x < right) { col = c; break; }
    }
  } else {
    for (int c = fLeftCol, right = fixedWidth; c < fColCount; ++c) {
      right += VisibleWidthOf(c);
      if (x < right) { col = c; break; }
      if (fClientWidth > 0 && right >= fClientWidth) break;
    }
  }
  int row = -1;
  const int fixedHeight = FixedHeight();
  const int last = FooterPinned() ? fRowCount - 2 : fRowCount - 1;
  if (y < fixedHeight) {
    for (int r = 0, bottom = 0; r < fFixedRows; ++r) {
      bottom += RowHeights(r);
      if (y < bottom) { row = r; break; }
    }
  } else if (FooterPinned() && fClientHeight > 0 && y >= fClientHeight - FooterHeight()) {
    // A point below the client area hits no row, even though it lies past the footer's upper edge.
    if (y < fClientHeight) row = fRowCount - 1;
  } else {
    for (int r = fTopRow, bottom = fixedHeight; r <= last; ++r) {
      bottom += RowHeights(r);
      if (y < bottom) { row = r; break; }
      // Rows starting beyond the client's lower edge cannot be hit, so the search ends there.
      if (fClientHeight > 0 && bottom >= fClientHeight) break;
    }
  }
  if (col < 0 || row < 0) return {};
  return {col, row};
}

QRect TAdvStringGrid::CheckBoxRect(int col, int row) const {
  if (!HasCheckBox(col, row)) return {};
  const QRect cell = CellRect(col, row);
  // The box sits 2 from the left edge and is centred over the height of the whole merged block.
  // MouseUp tests clicks against this same rectangle.
  return {cell.x() + 2, cell.y() + (cell.height() - CheckBoxSize) / 2, CheckBoxSize, CheckBoxSize};
}

// Gives the area in which a click picks the item; MouseUp tries each index in turn. Vertical items
// are stacked from the top of the cell, horizontal ones follow one another by text width.
QRect TAdvStringGrid::RadioItemRect(int col, int row, int index) const {
  const QStringList items = RadioItems(col, row);
  if (index < 0 || index >= items.size()) return {};
  const QRect cell = CellRect(col, row);
  const int itemHeight = CheckBoxSize + 4;
  if (!RadioHorizontal(col, row)) return {cell.x() + 2, cell.y() + 2 + index * itemHeight, cell.width() - 4, itemHeight};
  TGridFont font = IsFixedCell(col, row) ? fFixedFont : fFont;
  int x = cell.x() + 2;
  // Each step is 4 wider than the item's own rectangle below, which leaves a gap between
  // neighbours where a click picks neither.
  for (int i = 0; i < index; ++i) x += CheckBoxSize + 8 + TextWidth(items[i], font);
  return {x, cell.y() + (cell.height() - itemHeight) / 2, CheckBoxSize + 4 + TextWidth(items[index], font), itemHeight};
}

// --- Selection ------------------------------------------------------------------------------------

TGridRect TAdvStringGrid::Selection() const {
  // The last block is the active one: it is what Shift and mouse dragging reshape, and its top
  // left cell is where a paste starts.
  return fSelections.empty() ? TGridRect{fCol, fRow, fCol, fRow} : fSelections.back();
}

// Cuts the block to the non-fixed cells: with 5 columns, 1 of them fixed, columns 0 to 9 become 1
// to 4. If nothing is left, the selection falls back to the current cell. Otherwise the top left
// cell becomes current and the anchor.
void TAdvStringGrid::SetSelection(const TGridRect& cells) {
  const TGridRect clipped{std::max(fFixedCols, cells.left), std::max(fFixedRows, cells.top),
                          std::min(fColCount - 1, cells.right), std::min(fRowCount - 1, cells.bottom)};
  if (clipped.IsEmpty()) {
    ResetSelectionToCurrent();
  } else {
    fCol = clipped.left;
    fRow = clipped.top;
    fSelectionAnchor = {fCol, fRow};
    fSelections.assign(1, clipped);
  }
  NotifyLook();
}

void TAdvStringGrid::AddSelection(const TGridRect& cells) {
  const TGridRect clipped{std::max(fFixedCols, cells.left), std::max(fFixedRows, cells.top),
                          std::min(fColCount - 1, cells.right), std::min(fRowCount - 1, cells.bottom)};
  // A block with nothing inside the non-fixed area leaves the selection as it was, unlike
  // SetSelection, which resets it.
  if (clipped.IsEmpty()) return;
  fCol = clipped.left;
  fRow = clipped.top;
  fSelectionAnchor = {fCol, fRow};
  // Blocks may overlap, since no merging is done here; SelectedCells sorts out the duplicates.
  fSelections.push_back(clipped);
  NotifyLook();
}

void TAdvStringGrid::ClearSelection() {
  ResetSelectionToCurrent();
  NotifyLook();
}

bool TAdvStringGrid::IsSelected(int col, int row) const {
  if (!IsInGrid(col, row)) return false;
  for (const TGridRect& block : fSelections)
    if (block.Contains(col, row)) return true;
  return false;
}

// Lists cells block by block and, within a block, column by column. Each cell appears once:
// {1,1,2,2} and {2,2,3,3} share cell (2,2) and give 7 cells, not 8.
std::vector<TGridCoord> TAdvStringGrid::SelectedCells() const {
  std::vector<TGridCoord> cells;
  for (size_t i = 0; i < fSelections.size(); ++i) {
    const TGridRect& block = fSelections[i];
    for (int col = block.left; col <= block.right; ++col)
      for (int row = block.top; row <= block.bottom; ++row) {
        bool seen = false;
        // Only earlier blocks need a look, because a block cannot hold the same cell twice.
        for (size_t j = 0; j < i && !seen; ++j) seen = fSelections[j].Contains(col, row);
        if (!seen && IsInGrid(col, row)) cells.push_back({col, row});
      }
  }
  return cells;
}

int TAdvStringGrid::SelectedCellsCount() const { return int(SelectedCells().size()); }

TGridCoord TAdvStringGrid::SelectedCell(int index) const {
  // The whole list is built anew on each call, so a loop over many indexes does better to take
  // SelectedCells once.
  const std::vector<TGridCoord> cells = SelectedCells();
  if (index < 0 || index >= int(cells.size())) return {};
  return cells[size_t(index)];
}

// The route for keys and plain or Shift clicks. OnSelectCell may refuse, and it is asked before
// anything changes, so a refusal leaves current cell and selection alone. Fixed cells are refused
// without asking, and a covered cell stands for the base of its merged block.
bool TAdvStringGrid::SelectCellByUser(int col, int row, TShiftState shift) {
  if (!IsInGrid(col, row) || IsFixedCell(col, row)) return false;
  const TGridCoord base = BaseCell(col, row);
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(base.col, base.row, canSelect);
  if (!canSelect) return false;
  fCol = base.col;
  fRow = base.row;
  if ((shift & ssShift) && HasOption(goRangeSelect)) {
    // The anchor stays put while Shift is held, so the block can grow and shrink again: from
    // anchor row 2, going to row 5 and back to row 3 leaves rows 2 to 3.
    TGridRect block = Normalised(fSelectionAnchor, base);
    if (HasOption(goRowSelect)) {
      block.left = fFixedCols;
      block.right = fColCount - 1;
    }
    if (fSelections.empty()) fSelections.push_back(block);
    else fSelections.back() = block;
  } else {
    ResetSelectionToCurrent();
  }
  ScrollInView(fCol, fRow);
  NotifyLook();
  return true;
}

// dRow counts rows, while the sign of dCol picks a side and its size is the stride over hidden
// columns, so callers pass 1 or -1 there.
void TAdvStringGrid::MoveCurrentBy(int dCol, int dRow, TShiftState shift) {
  const TGridRect block = MergedRect(fCol, fRow);
  int col = fCol;
  int row = fRow;
  // Starts from the block's edge, not from fCol. In a block over columns 2 to 4, a step right from
  // 2 must reach 5; column 3 would lead back to the base, and the current cell would be stuck.
  if (dCol > 0) col = block.right + 1;
  if (dCol < 0) col = block.left - 1;
  while (col >= fFixedCols && col < fColCount && IsHiddenColumn(col)) col += dCol;
  if (dRow > 0) row = block.bottom + dRow;
  if (dRow < 0) row = block.top + dRow;
  // With no visible column left in that direction the column stays as it is. Rows are clamped
  // instead, so a page step near the end still reaches the last row.
  if (col < fFixedCols || col >= fColCount) col = fCol;
  row = std::clamp(row, fFixedRows, fRowCount - 1);
  if (col != fCol || row != fRow) SelectCellByUser(col, row, shift);
}

// --- Editing --------------------------------------------------------------------------------------

void TAdvStringGrid::SetOptions(TGridOptions options) {
  if (fOptions == options) return;
  fOptions = options;
  // Without goRangeSelect several blocks or a wide one must not linger, so the selection shrinks
  // to the current cell.
  if (!HasOption(goRangeSelect)) ResetSelectionToCurrent();
  NotifyLook();
}

bool TAdvStringGrid::CanEditCell(int col, int row) const {
  if (!IsInGrid(col, row) || IsFixedCell(col, row) || !HasOption(goEditing)) return false;
  bool canEdit = true;
  // The event can only withdraw permission: it is not asked about fixed cells or when goEditing is
  // off.
  if (OnCanEditCell) OnCanEditCell(col, row, canEdit);
  return canEdit;
}

TEditorType TAdvStringGrid::EditorTypeOf(int col, int row) const {
  TEditorType editor = fDefaultEditor;
  if (IsInGrid(col, row) && OnGetEditorType) OnGetEditorType(col, row, editor);
  return editor;
}

QString TAdvStringGrid::EditTextOf(int col, int row) const {
  QString text = CellRef(col, row);
  // The event works on a copy, so the editor may show a different text while the cell keeps its
  // own.
  if (IsInGrid(col, row) && OnGetEditText) OnGetEditText(col, row, text);
  return text;
}

bool TAdvStringGrid::CommitEdit(int col, int row, const QString& value) {
  if (!IsInGrid(col, row)) return false;
  // An unchanged value counts as success without validation, unless fAlwaysValidate is set;
  // OnEditingDone is still told.
  if (!fAlwaysValidate && value == CellRef(col, row)) {
    if (OnEditingDone) OnEditingDone(col, row);
    return true;
  }
  QString result = value;
  bool valid = true;
  // The cell's text and fShapeVersion are kept from before the event, to tell afterwards whether
  // the handler stored something or rebuilt the grid.
  const QString before = CellRef(col, row);
  const int version = fShapeVersion;
  if (OnCellValidate) {
    const auto validate = OnCellValidate;  // the event may set the grid's events anew
    validate(col, row, result, valid);
  }
  // What the handler did itself wins. If the cell held 5, the user typed 7 and the handler wrote 8
  // into the cell, the text now differs from 5 and the 7 is not stored over it.
  const bool handled = version != fShapeVersion || !IsInGrid(col, row) || CellRef(col, row) != before;
  if (!valid) {
    if (!handled && result != value) SetCells(col, row, result);  // the event put in a value of its own
    // The caller learns of the refusal even if a replacement was stored, and OnEditingDone is not
    // raised.
    return false;
  }
  if (!handled) SetCells(col, row, result);
  if (OnEditingDone && IsInGrid(col, row)) OnEditingDone(col, row);
  return true;
}

void TAdvStringGrid::ShowInplaceEdit() {
  if (!CanEditCell(fCol, fRow) || EditorTypeOf(fCol, fRow) == edDataCheckBox) return;
  // The loop runs over a copy, so a listener that adds or removes listeners during the call does
  // not upset it. The editor itself is the listeners' business; the grid only asks for it.
  const auto listeners = fListeners;
  for (TGridListener* listener : listeners) listener->GridEditorRequested(fCol, fRow);
}

void TAdvStringGrid::HideInplaceEdit() {
  const auto listeners = fListeners;
  for (TGridListener* listener : listeners) listener->GridEditorHideRequested();
}

void TAdvStringGrid::EndInplaceEdit() {
  const auto listeners = fListeners;
  for (TGridListener* listener : listeners) listener->GridEditorEndRequested();
}

// --- Input ----------------------------------------------------------------------------------------

void TAdvStringGrid::KeyDown(int& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(key, shift);
  // A handler swallows the key by setting it to 0.
  if (key == 0) return;
  const bool ctrl = shift & ssCtrl;
  if (ctrl && fAllowClipboardShortCuts) {
    // These shortcuts end the handling even when the copy, cut or paste was refused.
    if (key == 'C' || key == vkInsert) { CopySelectionToClipboard(); return; }
    if (key == 'X') { CutSelectionToClipboard(); return; }
    if (key == 'V') { PasteSelectionFromClipboard(); return; }
  }
  // At least 1, so that Page Up and Page Down still move when not even one row fits whole.
  const int page = std::max(1, VisibleRowCount());
  switch (key) {
    case vkLeft: MoveCurrentBy(-1, 0, shift); break;
    case vkRight: MoveCurrentBy(1, 0, shift); break;
    case vkUp: MoveCurrentBy(0, -1, shift); break;
    case vkDown: MoveCurrentBy(0, 1, shift); break;
    case vkPrior: MoveCurrentBy(0, -page, shift); break;
    case vkNext: MoveCurrentBy(0, page, shift); break;
    case vkHome: SelectCellByUser(fFixedCols, ctrl ? fFixedRows : fRow, shift); break;
    case vkEnd: SelectCellByUser(fColCount - 1, ctrl ? fRowCount - 1 : fRow, shift); break;
    case vkTab:
      if (!HasOption(goTabs)) break;
      if (shift & ssShift) {
        // The moves under Tab pass 0 instead of shift: Shift means backwards here and must not
        // extend the selection. At the row's start the move wraps to the last column of the row
        // above.
        if (fCol > fFixedCols) MoveCurrentBy(-1, 0, 0);
        else if (fRow > fFixedRows) SelectCellByUser(fColCount - 1, fRow - 1, 0);
      } else {
        // Judged by the right edge of the merged block. With 5 columns and a block over 3 and 4,
        // the current column is 3 but nothing follows it, so Tab goes to the next row.
        if (MergedRect(fCol, fRow).right < fColCount - 1) MoveCurrentBy(1, 0, 0);
        else if (fRow < fRowCount - 1) SelectCellByUser(fFixedCols, fRow + 1, 0);
      }
      break;
    case vkF2: ShowInplaceEdit(); break;
    case vkSpace:
      if (HasCheckBox(fCol, fRow)) ToggleCheckBox(fCol, fRow);
      break;
    default: break;
  }
}

void TAdvStringGrid::KeyPress(QChar& key) {
  if (OnKeyPress) OnKeyPress(key);
}

void TAdvStringGrid::KeyUp(int& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(key, shift);
}

void TAdvStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y, bool select) {
  if (OnMouseDown) OnMouseDown(button, shift, x, y);
  // Read after the event, since the handler may have scrolled or rebuilt the grid. It is kept even
  // when select is false, because MouseUp compares with it to recognise a click.
  fMouseDownCell = MouseToCell(x, y);
  fMouseSelecting = false;
  if (!select || button != mbLeft || !fMouseDownCell.IsValid()) return;
  const TGridCoord cell = fMouseDownCell;
  if (IsFixedCell(cell.col, cell.row)) return;
  // Ctrl adds a block to the selection. SelectCellByUser would replace the existing blocks, so
  // OnSelectCell is asked here directly.
  if ((shift & ssCtrl) && HasOption(goRangeSelect)) {
    bool canSelect = true;
    const TGridCoord base = BaseCell(cell.col, cell.row);
    if (OnSelectCell) OnSelectCell(base.col, base.row, canSelect);
    if (canSelect) AddSelection(MergedRect(base.col, base.row));
  } else {
    SelectCellByUser(cell.col, cell.row, shift);
  }
  fMouseSelecting = HasOption(goRangeSelect);
}

void TAdvStringGrid::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(shift, x, y);
  if (!fMouseSelecting) return;
  const TGridCoord cell = MouseToCell(x, y);
  if (!cell.IsValid() || IsFixedCell(cell.col, cell.row)) return;
  // Dragging spans from the anchor to the cell under the mouse and reshapes the last block only.
  // The current cell does not move, and OnSelectCell is not asked for the cells passed over.
  TGridRect block = Normalised(fSelectionAnchor, cell);
  if (HasOption(goRowSelect)) {
    block.left = fFixedCols;
    block.right = fColCount - 1;
  }
  // Small movements within one cell give the same block again and return without a notice.
  if (fSelections.empty()) fSelections.push_back(block);
  else if (fSelections.back() == block) return;
  else fSelections.back() = block;
  NotifyLook();
}

void TAdvStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(button, shift, x, y);
  fMouseSelecting = false;
  const TGridCoord cell = MouseToCell(x, y);
  // A left click counts only if the button is released over the cell where it was pressed; a drag
  // to another cell ends here.
  if (button != mbLeft || !cell.IsValid() || !(cell == fMouseDownCell)) return;
  const TGridCoord base = BaseCell(cell.col, cell.row);
  bool itemHit = false;
  if (HasCheckBox(base.col, base.row) && CheckBoxRect(base.col, base.row).contains(x, y)) {
    itemHit = true;
    ToggleCheckBox(base.col, base.row);
  } else if (HasRadio(base.col, base.row)) {
    const int items = int(RadioItems(base.col, base.row).size());
    for (int i = 0; i < items; ++i)
      if (RadioItemRect(base.col, base.row, i).contains(x, y)) {
        itemHit = true;
        RadioClick(base.col, base.row, i);
      }
  }
  if (!IsInGrid(base.col, base.row)) return;  // an event rebuilt the grid
  // A box or radio item took the click: the cell's events hear of it, but it neither toggles the box a
  // second time nor opens an editor over it.
  if (itemHit) CellClickEvents(*this, base.col, base.row);
  else ClickCell(base.col, base.row, shift);
  if (base.row < fFixedRows) HeadingClick(base.col, shift);
}

void TAdvStringGrid::ClickCell(int col, int row, TShiftState shift) {
  (void)shift;
  if (!CellClickEvents(*this, col, row)) return;
  // A check box cell toggles on a click anywhere in it and gets no text editor, which
  // ShowInplaceEdit refuses for this type too.
  if (EditorTypeOf(col, row) == edDataCheckBox) {
    if (HasCheckBox(col, row)) ToggleCheckBox(col, row);
  } else if (fDirectEdit && col == fCol && row == fRow) {
    // ShowInplaceEdit works on the current cell, not on col and row, hence the comparison before
    // it. If OnSelectCell refused the clicked cell, another one is still current and no editor
    // opens.
    ShowInplaceEdit();
  }
}

void TAdvStringGrid::DblClick(int x, int y) {
  const TGridCoord cell = MouseToCell(x, y);
  if (!cell.IsValid()) return;
  const TGridCoord base = BaseCell(cell.col, cell.row);
  if (OnDblClickCell) OnDblClickCell(base.col, base.row);
  if (IsInGrid(base.col, base.row) && !IsFixedCell(base.col, base.row) && base.col == fCol && base.row == fRow)
    ShowInplaceEdit();
}

void TAdvStringGrid::MouseWheel(bool down, TShiftState shift) {
  bool handled = false;
  if (down && OnMouseWheelDown) OnMouseWheelDown(shift, handled);
  if (!down && OnMouseWheelUp) OnMouseWheelUp(shift, handled);
  // Moves 3 rows per call and leaves the current cell alone. SetTopRow clamps the result, so from
  // row 2 upwards it stops at the first non-fixed row.
  if (!handled) SetTopRow(fTopRow + (down ? 3 : -3));
}

void TAdvStringGrid::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}

void TAdvStringGrid::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

void TAdvStringGrid::ToggleCheckBox(int col, int row) {
  const TCellExtra* extra = ExtraIfAny(col, row);
  if (!extra || !extra->hasCheckBox || extra->checkReadOnly) return;
  bool canEdit = true;
  // The event is asked directly rather than through CanEditCell, so a box can be toggled without
  // goEditing and in a fixed cell as well.
  if (OnCanEditCell) OnCanEditCell(col, row, canEdit);
  if (!canEdit) return;
  const bool state = !extra->checkState;
  SetCheckBoxState(col, row, state);
  // Raised after SetCheckBoxState and given the new state.
  if (OnCheckBoxClick) OnCheckBoxClick(col, row, state);
}

void TAdvStringGrid::RadioClick(int col, int row, int index) {
  if (index < 0 || index >= RadioItems(col, row).size()) return;
  bool canEdit = true;
  if (OnCanEditCell) OnCanEditCell(col, row, canEdit);
  if (!canEdit) return;
  SetRadioIdx(col, row, index);
  // Also raised when the item clicked was already the chosen one, as no comparison is made.
  if (OnRadioClick) OnRadioClick(col, row, index);
}

void TAdvStringGrid::EllipsClick(int col, int row, QString& value) {
  if (IsInGrid(col, row) && OnEllipsClick) OnEllipsClick(col, row, value);
}

// --- Clipboard and drag and drop ------------------------------------------------------------------

bool TAdvStringGrid::PasteAllowed() const { return HasOption(goEditing) || fAllowClipboardAlways; }

// Covers the smallest rectangle around all selected cells, with tabs between columns and a line
// per row. Cells in it that are not selected become empty fields so that columns stay aligned: a
// at (1,1) and b at (3,2) give a and two tabs, then two tabs and b.
QString TAdvStringGrid::SelectionAsText() const {
  const std::vector<TGridCoord> cells = SelectedCells();
  if (cells.empty()) return QString();
  TGridRect bounds{cells.front().col, cells.front().row, cells.front().col, cells.front().row};
  for (const TGridCoord& cell : cells) {
    bounds.left = std::min(bounds.left, cell.col);
    bounds.top = std::min(bounds.top, cell.row);
    bounds.right = std::max(bounds.right, cell.col);
    bounds.bottom = std::max(bounds.bottom, cell.row);
  }
  QStringList lines;
  for (int row = bounds.top; row <= bounds.bottom; ++row) {
    QStringList texts;
    for (int col = bounds.left; col <= bounds.right; ++col)
      texts.append(IsSelected(col, row) ? CellRef(col, row) : QString());
    lines.append(texts.join(QChar('\t')));
  }
  return lines.join(QStringLiteral("\r\n"));
}

bool TAdvStringGrid::CopySelectionToClipboard() {
  bool allow = true;
  if (OnClipboardCopy) OnClipboardCopy(allow);
  if (!allow) return false;
  SetClipboardText(SelectionAsText());
  return true;
}

bool TAdvStringGrid::CutSelectionToClipboard() {
  // Cutting changes cells, so it needs the same permission as pasting; copying does not.
  if (!PasteAllowed()) return false;
  bool allow = true;
  if (OnClipboardCut) OnClipboardCut(allow);
  if (!allow) return false;
  // Must come before the cells are emptied, or the clipboard would receive blanks.
  SetClipboardText(SelectionAsText());
  ++fUpdateCount;
  for (const TGridCoord& cell : SelectedCells())
    if (!IsFixedCell(cell.col, cell.row)) SetCells(cell.col, cell.row, QString());
  --fUpdateCount;
  // One notice for the whole grid, sent once fUpdateCount is back to its former value. The
  // increment and decrement must stay paired.
  NotifyCells({0, 0, fColCount - 1, fRowCount - 1});
  return true;
}

bool TAdvStringGrid::PasteSelectionFromClipboard() {
  if (!PasteAllowed()) return false;
  bool allow = true;
  if (OnClipboardPaste) OnClipboardPaste(allow);
  if (!allow) return false;
  // Only the top left corner of the last block matters; how far the paste reaches depends on the
  // text, not on the selection.
  const TGridRect target = Selection();
  PasteText(target.left, target.top, ClipboardText());
  return true;
}

void TAdvStringGrid::PasteText(int col, int row, const QString& text) {
  // Splitting an empty string still yields one empty piece, which would blank the target cell.
  if (text.isEmpty()) return;
  QStringList lines = text.split(QChar('\n'));
  // A closing line break would otherwise count as an extra empty line and blank a cell in the row
  // below.
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  std::vector<std::pair<TGridCoord, QString>> pasted;
  ++fUpdateCount;
  for (int j = 0; j < lines.size(); ++j) {
    QString line = lines[j];
    // Dropping the carriage return makes both kinds of line ending work, including the one
    // SelectionAsText writes.
    if (line.endsWith(QChar('\r'))) line.chop(1);
    const QStringList texts = line.split(QChar('\t'));
    for (int i = 0; i < texts.size(); ++i) {
      const int c = col + i;
      const int r = row + j;
      // The grid does not grow to take the text: pieces that land outside it or on fixed cells are
      // dropped, and the rest keep their places.
      if (!IsInGrid(c, r) || IsFixedCell(c, r)) continue;
      SetCells(c, r, texts[i]);
      pasted.push_back({{c, r}, texts[i]});
    }
  }
  --fUpdateCount;
  NotifyCells({0, 0, fColCount - 1, fRowCount - 1});
  // Runs after all cells are stored and the notice is sent, so a handler sees the finished paste.
  // It walks the list of pasted pieces, not the grid, and so does not depend on what a handler
  // does to the cells.
  if (OnClipboardAfterPasteCell)
    for (const auto& [cell, value] : pasted) OnClipboardAfterPasteCell(cell.col, cell.row, value);
}

bool TAdvStringGrid::BeginDrag(int col, int row) {
  if (!fOleDragSource || !IsInGrid(col, row)) return false;
  bool allow = true;
  // Asked only when fOleDragSource is set and the cell exists; without a handler the drag is
  // allowed.
  if (OnOleDragStart) OnOleDragStart(col, row, allow);
  return allow;
}

bool TAdvStringGrid::DragOver(int col, int row) {
  if (!fOleDropTarget || !IsInGrid(col, row)) return false;
  bool allow = true;
  if (OnOleDragOver) OnOleDragOver(col, row, allow);
  return allow;
}

void TAdvStringGrid::DropText(int col, int row, const QString& text) {
  if (!fOleDropTarget || !IsInGrid(col, row)) return;
  FocusCell(col, row);  // the drop cell becomes current, as a paste there expects
  // A handler takes over the drop entirely, and the grid then pastes nothing itself. Otherwise the
  // text spreads from this cell as in a paste, tabs going to the right and lines downwards.
  if (OnOleDrop) OnOleDrop(col, row, text);
  else PasteText(col, row, text);
}
