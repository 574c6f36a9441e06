/*
 * Shows one grid as table views laid out two across and three down: fixed, body and footer rows
 * against fixed and body columns. Input reaching a band goes to the Band methods, which turn it
 * into view coordinates and the program's key and button codes and pass it to the grid. The grid
 * answers through the Grid callbacks, which bring models, sizes, spans, scroll place and painting
 * into line, in that order when the shape changes. The fGrid pointer turns null when the grid
 * goes, and fSyncing keeps scrolling set from the grid from being written back to it.
 */
#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/key_down_text.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolTip>

#include "platform/grid/grid_cell_delegate.h"
#include "platform/grid/grid_table_model.h"

// One band: a table view whose input goes to the grid window, never to Qt's own selection or editing.
class TGridTableView : public QTableView {
public:
  // The headers are hidden but still hold the row and column sizes that ApplySizes sets, so they
  // must stay in place.
  TGridTableView(TAdvStringGridView* owner) : QTableView(owner), fOwner(owner) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
      // The style's own minimum section size must not apply to sizes the grid chooses.
      header->setMinimumSectionSize(0);
      header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    // Per-item scrolling makes a scroll bar value a count of rows or showing columns, not pixels;
    // ApplyScroll relies on this.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    // The bars are not drawn but still keep range and value. The owner's outer bars mirror those
    // of the body.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
  }

  // AllEditTriggers forces the edit past the NoEditTriggers set above, so an editor opens only
  // when the owner asks for one. Qt still checks that the model's item is editable.
  void EditAt(const QModelIndex& index, QEvent* event) {
    if (index.isValid()) edit(index, AllEditTriggers, event);
  }
  // Runs the pending layout at once, so that the scroll ranges are worked out from the new sizes.
  // Left to the event loop, a scroll value set right after a size change would be cut to the old
  // range.
  void Relayout() {
    executeDelayedItemsLayout();
    updateGeometries();
  }

protected:
  void mousePressEvent(QMouseEvent* event) override { fOwner->BandMousePress(this, event); }
  void mouseMoveEvent(QMouseEvent* event) override { fOwner->BandMouseMove(this, event); }
  void mouseReleaseEvent(QMouseEvent* event) override { fOwner->BandMouseRelease(this, event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { fOwner->BandDoubleClick(this, event); }
  void wheelEvent(QWheelEvent* event) override {
    fOwner->BandWheel(event);
    // Accepted in every case, so that the wheel does not go on to scroll a parent widget.
    event->accept();
  }
  void keyPressEvent(QKeyEvent* event) override {
    // BandKeyPress returns false only when there is no grid; the key then goes on to the parent.
    if (fOwner->BandKeyPress(event)) event->accept();
    else event->ignore();
  }
  void keyReleaseEvent(QKeyEvent* event) override { fOwner->BandKeyRelease(event); }
  // With goTabs the grid takes Tab itself; otherwise it moves the focus on.
  bool focusNextPrevChild(bool next) override {
    if (fOwner->Grid() && fOwner->Grid()->HasOption(goTabs)) return false;
    return QTableView::focusNextPrevChild(next);
  }
  void contextMenuEvent(QContextMenuEvent* event) override { fOwner->BandContextMenu(event); }
  bool viewportEvent(QEvent* event) override {
    // Handled before the base class, which would otherwise ask the model for the tip.
    if (event->type() == QEvent::ToolTip) return fOwner->BandToolTip(this, static_cast<QHelpEvent*>(event));
    return QTableView::viewportEvent(event);
  }
  // The band's cells are painted in one read of the grid.
  void paintEvent(QPaintEvent* event) override {
    const TAdvStringGrid::TReading reading(fOwner->Grid());
    QTableView::paintEvent(event);
  }
  void dragEnterEvent(QDragEnterEvent* event) override {
    // Entering checks only for text; whether a particular cell takes the drop is asked again on
    // each move.
    if (event->mimeData()->hasText()) event->acceptProposedAction();
    else event->ignore();
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (event->mimeData()->hasText() && fOwner->BandDragMove(this, event->position().toPoint()))
      event->acceptProposedAction();
    else event->ignore();
  }
  void dropEvent(QDropEvent* event) override {
    fOwner->BandDrop(this, event->position().toPoint(), event->mimeData()->text());
    event->acceptProposedAction();
  }

private:
  // Also the Qt parent, which deletes the bands in its QWidget base destructor, after the owner's
  // own destructor body has run.
  TAdvStringGridView* fOwner;
};

namespace {

// Key and wheel callers leave the buttons out. A mouse move with Ctrl and the left button held
// gives ssCtrl | ssLeft.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

TMouseButton ButtonOf(Qt::MouseButton button) {
  return button == Qt::RightButton ? mbRight : button == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// The program's key code of a Qt key; 0 for keys it has none for.
int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // Both code ranges run in letter order, so Key_C gives vkA + 2.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vkA + (key - Qt::Key_A);
  // Qt uses the same key for both sets of digits and tells them apart by modifier: 5 gives
  // vkNumpad0 + 5 on the keypad and vk0 + 5 elsewhere.
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return (event.modifiers() & Qt::KeypadModifier) ? vkNumpad0 + (key - Qt::Key_0) : vk0 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vkF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own. Both become vkTab, and the direction stays in the
    // ssShift flag from ShiftOf.
    case Qt::Key_Backtab: return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Shift: return vkShift;
    case Qt::Key_Control: return vkControl;
    case Qt::Key_Alt: return vkMenu;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_PageUp: return vkPrior;
    case Qt::Key_PageDown: return vkNext;
    case Qt::Key_End: return vkEnd;
    case Qt::Key_Home: return vkHome;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    case Qt::Key_Insert: return vkInsert;
    case Qt::Key_Delete: return vkDelete;
    // Such a key skips KeyDown in BandKeyPress, but its text still reaches KeyPress.
    default: return 0;
  }
}

}  // namespace

TAdvStringGridView::TAdvStringGridView(TAdvStringGrid* grid, QWidget* parent) : QWidget(parent), fGrid(grid) {
  fLayout = new QGridLayout(this);
  fLayout->setContentsMargins(0, 0, 0, 0);
  fLayout->setSpacing(0);
  using M = TGridTableModel;
  // The two arrays are read in parallel by band number, so their order must match TBand. Entry 3,
  // for instance, is rbBody with cbBody and lands in layout row 1, column 1.
  const M::TRowBand rows[bnCount] = {M::rbFixed, M::rbFixed, M::rbBody, M::rbBody, M::rbFooter, M::rbFooter};
  const M::TColBand cols[bnCount] = {M::cbFixed, M::cbBody, M::cbFixed, M::cbBody, M::cbFixed, M::cbBody};
  for (int band = 0; band < bnCount; ++band) {
    fModels[band] = new TGridTableModel(grid, rows[band], cols[band], this);
    fBands[band] = new TGridTableView(this);
    fBands[band]->setModel(fModels[band]);
    fDelegates[band] = new TGridCellDelegate(this);  // one each: a delegate's signals reach every view it serves
    fBands[band]->setItemDelegate(fDelegates[band]);
    fLayout->addWidget(fBands[band], rows[band] == M::rbFixed ? 0 : rows[band] == M::rbBody ? 1 : 2,
                       cols[band] == M::cbFixed ? 0 : 1);
  }
  // Without tracking Qt sends moves only while a button is down. These two bands hold the fixed
  // rows, the only place where ColumnEdgeAt finds an edge.
  for (TBand band : {bnCorner, bnTop}) fBands[band]->setMouseTracking(true);  // the sizing cursor
  TGridTableView* body = fBands[bnBody];
  body->setFocusPolicy(Qt::StrongFocus);
  // Focus given to the whole view lands on the body, the one band that accepts it and so the one
  // that gets the keys.
  setFocusProxy(body);
  fVBar = new QScrollBar(Qt::Vertical, this);
  fHBar = new QScrollBar(Qt::Horizontal, this);
  // The outer bars stand beside and below the body, outside the cells the bands use.
  fLayout->addWidget(fVBar, 1, 2);
  fLayout->addWidget(fHBar, 3, 1);
  // Only the body's row and column stretch; the other bands get fixed sizes from ApplySizes.
  fLayout->setRowStretch(1, 1);
  fLayout->setColumnStretch(1, 1);
  connect(fModels[bnBody], &QAbstractItemModel::modelReset, this, [this] { ++fModelResets; });

  connect(body->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this, body] { SyncScrollBar(fVBar, body->verticalScrollBar()); });
  connect(body->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          [this, body] { SyncScrollBar(fHBar, body->horizontalScrollBar()); });
  // A move of an outer bar sets the body's hidden bar, whose handler below moves the other bands
  // and tells the grid. That handler also sets the outer bar, with its signals blocked so that the
  // change does not go round again.
  connect(fVBar, &QScrollBar::valueChanged, body->verticalScrollBar(), &QScrollBar::setValue);
  connect(fHBar, &QScrollBar::valueChanged, body->horizontalScrollBar(), &QScrollBar::setValue);
  connect(body->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, body](int value) {
    const QSignalBlocker blocker(fVBar);
    fVBar->setValue(value);
    fBands[bnLeft]->verticalScrollBar()->setValue(value);
    // The body's top row, or -1 if it shows none. With FirstRow() at 1 and rowAt(0) at 4, the
    // grid's top row becomes 5.
    const int row = body->rowAt(0);
    if (!fSyncing && fGrid && row >= 0) fGrid->SetTopRow(fModels[bnBody]->FirstRow() + row);
  });
  connect(body->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, body](int value) {
    const QSignalBlocker blocker(fHBar);
    fHBar->setValue(value);
    fBands[bnTop]->horizontalScrollBar()->setValue(value);
    fBands[bnFoot]->horizontalScrollBar()->setValue(value);
    // Unlike the bar's value, columnAt gives an index that counts hidden columns too, so adding
    // FirstCol() is enough.
    const int col = body->columnAt(0);
    if (!fSyncing && fGrid && col >= 0) fGrid->SetLeftCol(fModels[bnBody]->FirstCol() + col);
  });
  // Comes after the bands, models and bars are made, since the grid's callbacks use them all.
  if (fGrid) fGrid->AddListener(this);
  ResyncAll();
}

TAdvStringGridView::~TAdvStringGridView() {
  // Drops the text being edited. This has to come before Detach, while the delegate can still
  // close its editor through this view.
  CloseOpenEditor(false);
  for (TGridCellDelegate* delegate : fDelegates) delegate->Detach();  // the bands outlive this part
  if (fGrid) fGrid->RemoveListener(this);
}

void TAdvStringGridView::SetDefaultDrawing(bool value) {
  fDefaultDrawing = value;
  UpdateAll();
}

QTableView* TAdvStringGridView::BodyView() const { return fBands[bnBody]; }

QWidget* TAdvStringGridView::EditorWidget() const { return fEditor; }

TGridTableModel* TAdvStringGridView::ModelOf(TGridTableView* band) const {
  return static_cast<TGridTableModel*>(band->model());
}

// Takes grid coordinates, not band ones, and returns null when no band holds the cell.
TGridTableView* TAdvStringGridView::BandOf(int col, int row) const {
  for (int band = 0; band < bnCount; ++band)
    if (fModels[band]->Holds(col, row)) return fBands[band];
  return nullptr;
}

// Returns the column whose right edge lies within 3 pixels of the point, or -1. A column at 40
// that is 60 wide has its edge at 100 and matches x from 97 to 103. If two edges are in reach, the
// lower column number wins.
int TAdvStringGridView::ColumnEdgeAt(const QPoint& point) const {
  if (!fGrid || !fGrid->HasOption(goColSizing) || point.y() < 0 || point.y() >= fGrid->FixedHeight()) return -1;
  for (int col = 0; col < fGrid->ColCount(); ++col) {
    if (fGrid->IsHiddenColumn(col) || fGrid->ColWidths(col) == 0) continue;
    // Columns between the fixed ones and LeftCol are scrolled out of sight and have no edge to
    // grab.
    if (col >= fGrid->FixedCols() && col < fGrid->LeftCol()) continue;
    const int right = fGrid->ColumnLeft(col) + fGrid->ColWidths(col);
    if (std::abs(point.x() - right) <= 3) return col;
  }
  return -1;
}

// The grid's hit tests count from the corner of the whole view, while events count from the band's
// viewport.
QPoint TAdvStringGridView::GridPoint(TGridTableView* band, const QPoint& viewportPos) const {
  return band->viewport()->mapTo(this, viewportPos);
}

QRect TAdvStringGridView::VisualCellRect(int col, int row) const {
  if (!fGrid) return {};
  // A cell inside a merge gives the rectangle of the whole merge, which Qt keeps under its base
  // cell.
  const TGridCoord base = fGrid->BaseCell(col, row);
  TGridTableView* band = BandOf(base.col, base.row);
  if (!band || band->isHidden()) return {};
  const QRect rect = band->visualRect(ModelOf(band)->IndexOf(base.col, base.row));
  if (!rect.isValid()) return {};
  return {band->viewport()->mapTo(this, rect.topLeft()), rect.size()};
}

// --- Following the grid ---------------------------------------------------------------------------

void TAdvStringGridView::ResyncAll() {
  if (!fGrid) return;
  // The models come first: sizes and spans below read their row and column counts and their first
  // row and column.
  for (TGridTableModel* model : fModels) model->Resync();
  ApplySizes();
  ApplySpans();
  if (!fGrid->Visible()) {
    fHiddenByGrid = true;
    hide();
  } else if (fHiddenByGrid) {
    // Only a hide done here is undone, so a view hidden by its host stays hidden when the grid is
    // visible.
    fHiddenByGrid = false;
    show();
  }
  // Must follow ApplySizes, which refreshes the scroll ranges and the set of hidden columns.
  ApplyScroll();
  UpdateAll();
}

void TAdvStringGridView::ApplySizes() {
  if (!fGrid) return;
  for (int band = 0; band < bnCount; ++band) {
    TGridTableView* view = fBands[band];
    const TGridTableModel* model = fModels[band];
    // A header repaints the part a resized section moves, finding its place by adding up the sections
    // before it; held back, it sizes every section in one pass and repaints once. Its resize signals
    // would have the band repaint what lies past each resized section once more, later, on a timer: the
    // band is laid out here and repainted whole by the callers.
    QHeaderView* across = view->horizontalHeader();
    QHeaderView* down = view->verticalHeader();
    const QSignalBlocker acrossQuiet(across);
    const QSignalBlocker downQuiet(down);
    across->setUpdatesEnabled(false);
    down->setUpdatesEnabled(false);
    for (int col = 0; col < model->columnCount(); ++col) {
      const int gridCol = model->FirstCol() + col;
      const int width = fGrid->IsHiddenColumn(gridCol) ? 0 : fGrid->ColWidths(gridCol);
      // A column of width 0 is hidden rather than made empty, so the scroll bar does not count it;
      // ApplyScroll uses the same test. Showing comes before resizing, because a hidden section
      // reports size 0.
      view->setColumnHidden(col, width == 0);
      if (width > 0 && across->sectionSize(col) != width) across->resizeSection(col, width);
    }
    // Set before the loop, so that rows of the default height need no resize of their own.
    if (down->defaultSectionSize() != fGrid->DefaultRowHeight()) down->setDefaultSectionSize(fGrid->DefaultRowHeight());
    for (int row = 0; row < model->rowCount(); ++row) {
      const int height = fGrid->RowHeights(model->FirstRow() + row);
      if (down->sectionSize(row) != height) down->resizeSection(row, height);
    }
    across->setUpdatesEnabled(true);
    down->setUpdatesEnabled(true);
  }
  const int fixedWidth = fGrid->FixedWidth();
  const int fixedHeight = fGrid->FixedHeight();
  const int footerHeight = fGrid->FooterHeight();
  for (TBand band : {bnCorner, bnLeft, bnFootLeft}) fBands[band]->setFixedWidth(fixedWidth);
  for (TBand band : {bnCorner, bnTop}) fBands[band]->setFixedHeight(fixedHeight);
  for (TBand band : {bnFootLeft, bnFoot}) fBands[band]->setFixedHeight(footerHeight);
  // A band with no width or no height is hidden; the corner needs both fixed columns and fixed
  // rows.
  fBands[bnCorner]->setVisible(fixedWidth > 0 && fixedHeight > 0);
  fBands[bnTop]->setVisible(fixedHeight > 0);
  fBands[bnLeft]->setVisible(fixedWidth > 0);
  fBands[bnFootLeft]->setVisible(fixedWidth > 0 && footerHeight > 0);
  fBands[bnFoot]->setVisible(footerHeight > 0);
  // Done once sizes and visibility are final, so that the callers' ApplyScroll works with
  // up-to-date ranges.
  for (TGridTableView* view : fBands) view->Relayout();
  UpdateClientSize();
}

void TAdvStringGridView::ApplySpans() {
  if (!fGrid) return;
  for (int band = 0; band < bnCount; ++band) {
    TGridTableView* view = fBands[band];
    const TGridTableModel* model = fModels[band];
    // Spans are rebuilt from nothing, so merges that were undone leave none behind.
    view->clearSpans();
    for (const TGridRect& merge : fGrid->Merges()) {
      // A merge belongs to the band that holds its top left cell.
      if (!model->Holds(merge.left, merge.top)) continue;
      const int row = merge.top - model->FirstRow();
      const int col = merge.left - model->FirstCol();
      // A span cannot reach past its band. A merge of 5 rows starting at row 8 of a band with 10
      // rows gets min(5, 2) = 2.
      const int rows = std::min(merge.RowSpan(), model->rowCount() - row);
      const int cols = std::min(merge.ColSpan(), model->columnCount() - col);
      // Qt does not take a span of a single cell.
      if (rows > 1 || cols > 1) view->setSpan(row, col, rows, cols);
    }
  }
}

void TAdvStringGridView::ApplyScroll() {
  if (!fGrid || fSyncing) return;
  TGridTableView* body = fBands[bnBody];
  // With one fixed column, LeftCol 4 and column 2 hidden, columns 1 and 3 count and the value is
  // 2.
  int shownBefore = 0;  // the scroll position counts the columns that show
  for (int col = fGrid->FixedCols(); col < fGrid->LeftCol(); ++col)
    if (!fGrid->IsHiddenColumn(col) && fGrid->ColWidths(col) > 0) ++shownBefore;
  // While this is set, the bars' handlers still move the other bands but do not write TopRow or
  // LeftCol back to the grid.
  fSyncing = true;
  // The body counts from its own first row: TopRow 7 with 2 fixed rows gives 5.
  body->verticalScrollBar()->setValue(fGrid->TopRow() - fGrid->FixedRows());
  body->horizontalScrollBar()->setValue(shownBefore);
  fSyncing = false;
  // Before the view is shown its layout has no settled size, so the place it shows must not
  // replace the grid's.
  if (!isVisible()) return;
  // The view stops at its last page; the grid takes the place it shows.
  const int row = body->rowAt(0);
  const int col = body->columnAt(0);
  if (row >= 0) fGrid->SetTopRow(fModels[bnBody]->FirstRow() + row);
  if (col >= 0) fGrid->SetLeftCol(fModels[bnBody]->FirstCol() + col);
}

void TAdvStringGridView::UpdateAll() {
  for (TGridTableView* view : fBands) view->viewport()->update();
}

void TAdvStringGridView::UpdateClientSize() {
  if (!fGrid) return;
  // Asks isHidden, which tells of an explicit hide, so the answer also holds before the window is
  // shown. A width of 400 with a bar of 15 leaves the grid 385.
  const int width = this->width() - (fVBar->isHidden() ? 0 : fVBar->sizeHint().width());
  const int height = this->height() - (fHBar->isHidden() ? 0 : fHBar->sizeHint().height());
  fGrid->SetClientSize(width, height);
}

void TAdvStringGridView::SyncScrollBar(QScrollBar* outer, QScrollBar* inner) {
  // A new range can cut the outer bar's value; unblocked, that change would scroll the body in the
  // middle of its layout.
  const QSignalBlocker blocker(outer);
  outer->setRange(inner->minimum(), inner->maximum());
  outer->setPageStep(inner->pageStep());
  outer->setSingleStep(inner->singleStep());
  // Follows setRange, since a value is cut to the range in force.
  outer->setValue(inner->value());
  // An empty range means that everything fits. Showing or hiding the bar changes the room left for
  // cells, so the grid is told its new client size.
  const bool hide = inner->maximum() <= inner->minimum();
  if (outer->isHidden() != hide) {
    outer->setHidden(hide);
    UpdateClientSize();
  }
}

void TAdvStringGridView::GridShapeChanged() { ResyncAll(); }

void TAdvStringGridView::GridSizesChanged() {
  // Sizes come before scrolling, because widths decide both the ranges and which columns are
  // counted.
  ApplySizes();
  ApplyScroll();
  UpdateAll();
}

void TAdvStringGridView::GridMergesChanged() {
  ApplySpans();
  UpdateAll();
}

void TAdvStringGridView::GridCellsChanged(const TGridRect&) { UpdateAll(); }

void TAdvStringGridView::GridLookChanged() { UpdateAll(); }

void TAdvStringGridView::GridScrolled() {
  ApplyScroll();
  UpdateAll();
}

void TAdvStringGridView::GridEditorRequested(int col, int row) {
  // One editor at a time: a request made while one is open is ignored.
  if (fEditor) return;
  if (TGridTableView* band = BandOf(col, row)) band->EditAt(ModelOf(band)->IndexOf(col, row), nullptr);
}

// With commit the delegate is first told to store the text; without it the text is dropped. Does
// nothing if no editor is open.
void TAdvStringGridView::CloseOpenEditor(bool commit) {
  if (!fEditor || !fEditorDelegate) return;
  // Kept in locals because storing the text can run EditorClosed, which clears both members.
  QWidget* editor = fEditor;
  TGridCellDelegate* delegate = fEditorDelegate;
  if (commit) emit delegate->commitData(editor);
  // Storing may already have closed this editor or opened another; only the one this call began
  // with is closed.
  if (fEditor == editor) delegate->CloseEditor(editor);
}

void TAdvStringGridView::GridEditorHideRequested() { CloseOpenEditor(false); }

void TAdvStringGridView::GridEditorEndRequested() { CloseOpenEditor(true); }

void TAdvStringGridView::GridDestroyed() {
  // The editor goes first, while fGrid is still set. After that the null pointer makes the input
  // handlers return early, and the detached models no longer reach the grid.
  CloseOpenEditor(false);
  fGrid = nullptr;
  for (TGridTableModel* model : fModels) model->Detach();
}

// --- Input ----------------------------------------------------------------------------------------

void TAdvStringGridView::BandMousePress(TGridTableView* band, QMouseEvent* event) {
  if (!fGrid) return;
  CloseOpenEditor(true);  // a click elsewhere ends the edit, as leaving the editor does
  // Storing the edit runs grid code, which can end in GridDestroyed, so the pointer is checked
  // again.
  if (!fGrid) return;
  // Whichever band is clicked, the keys that follow go to the body.
  fBands[bnBody]->setFocus(Qt::MouseFocusReason);
  const QPoint point = GridPoint(band, event->position().toPoint());
  // A left press on a column edge starts sizing and is kept from the grid. On a miss the
  // assignment leaves fSizingCol at -1.
  if (event->button() == Qt::LeftButton && (fSizingCol = ColumnEdgeAt(point)) >= 0) {
    fPressPoint = point;
    fSizingStartWidth = fGrid->ColWidths(fSizingCol);
    return;
  }
  const TGridCoord cell = fGrid->MouseToCell(point.x(), point.y());
  fPressPoint = point;
  // A press on a selected cell may become a drag, which starts only once the mouse has moved far
  // enough.
  fDragArmed = event->button() == Qt::LeftButton && fGrid->OleDragSource() && cell.IsValid() &&
               fGrid->IsSelected(cell.col, cell.row);
  // Passing false as the last argument keeps a selection of several cells through the press, so
  // that it can be dragged as a whole.
  const bool keepSelection = fDragArmed && fGrid->SelectedCellsCount() > 1;
  fGrid->MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), point.x(), point.y(),
                   !keepSelection);
}

void TAdvStringGridView::BandMouseMove(TGridTableView* band, QMouseEvent* event) {
  if (!fGrid) return;
  const QPoint point = GridPoint(band, event->position().toPoint());
  if (fSizingCol >= 0) {
    // Worked out from the width and place at the press, so rounding or limits do not add up.
    // Starting at 80 with the press at x 200, x 150 gives 30 and x 100 gives max(4, -20) = 4. The
    // minimum of 4 keeps a column from reaching 0, where it would be hidden with no edge to pull.
    fGrid->SetColWidths(fSizingCol, std::max(4, fSizingStartWidth + point.x() - fPressPoint.x()));
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    if (ColumnEdgeAt(point) >= 0) band->viewport()->setCursor(Qt::SplitHCursor);
    else band->viewport()->unsetCursor();
  }
  if (fDragArmed && (event->buttons() & Qt::LeftButton) &&
      (point - fPressPoint).manhattanLength() >= QApplication::startDragDistance()) {
    // Cleared before exec, which runs its own event loop, so that one press starts at most one
    // drag.
    fDragArmed = false;
    // The drag belongs to the cell that was pressed, not to the one the mouse has reached since.
    const TGridCoord cell = fGrid->MouseToCell(fPressPoint.x(), fPressPoint.y());
    if (fGrid->BeginDrag(cell.col, cell.row)) {
      auto* drag = new QDrag(this);
      auto* data = new QMimeData;
      data->setText(fGrid->SelectionAsText());
      // The drag takes ownership of the data.
      drag->setMimeData(data);
      drag->exec(Qt::CopyAction | Qt::MoveAction);
    }
    return;
  }
  fGrid->MouseMove(ShiftOf(event->modifiers(), event->buttons()), point.x(), point.y());
}

void TAdvStringGridView::BandMouseRelease(TGridTableView* band, QMouseEvent* event) {
  if (!fGrid) return;
  fDragArmed = false;
  if (fSizingCol >= 0) {
    // The grid did not see the press that began the sizing, so it does not get the release either.
    fSizingCol = -1;
    return;
  }
  const QPoint point = GridPoint(band, event->position().toPoint());
  fGrid->MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers(), event->buttons()), point.x(), point.y());
}

void TAdvStringGridView::BandDoubleClick(TGridTableView* band, QMouseEvent* event) {
  // Qt sends the second press of a double click as this event, so the grid gets DblClick for it
  // and no second MouseDown.
  if (!fGrid || event->button() != Qt::LeftButton) return;
  const QPoint point = GridPoint(band, event->position().toPoint());
  fGrid->DblClick(point.x(), point.y());
}

void TAdvStringGridView::BandWheel(QWheelEvent* event) {
  if (!fGrid) return;
  const int delta = event->angleDelta().y();
  // A usual wheel notch is 120. A delta of -240 gives two steps down, and 30 from a fine-grained
  // wheel still gives one. Purely sideways movement has delta 0 and gives none.
  const int notches = std::max(1, std::abs(delta) / 120);
  // Each step runs grid code that may end the grid, hence the check in the loop condition.
  for (int i = 0; delta != 0 && i < notches && fGrid; ++i)
    fGrid->MouseWheel(delta < 0, ShiftOf(event->modifiers()));
}

// A key passes through up to three stages: KeyDown with its code, KeyPress with its character,
// then opening an editor. Each stage can end the handling.
bool TAdvStringGridView::BandKeyPress(QKeyEvent* event) {
  if (!fGrid) return false;
  int key = VirtualKeyOf(*event);
  const TShiftState shift = ShiftOf(event->modifiers());
  if (key != 0) {
    // The text is on hand only while KeyDown runs and is cleared right after, so that no later
    // call sees a stale one.
    SetKeyDownText(event->text());
    fGrid->KeyDown(key, shift);
    SetKeyDownText(QString());
    // KeyDown sets the key to 0 when it has used it up. Space also stops here, so it never opens
    // an editor by typing.
    if (key == 0 || key == vkSpace || !fGrid) return true;
  }
  const QString text = event->text();
  // Keys such as the arrows carry no text and end here.
  if (text.isEmpty()) return true;
  QChar typed = text.at(0);
  fGrid->KeyPress(typed);
  // KeyPress can swallow the character by making it null. Control characters such as Return, and
  // Ctrl or Alt combinations, do not start an edit.
  if (!fGrid || typed.isNull() || !typed.isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return true;
  // Typing over a cell opens its editor with what was typed.
  const int col = fGrid->Col();
  const int row = fGrid->Row();
  // A check box cell has no text to type over.
  if (!fEditor && fGrid->CanEditCell(col, row) && fGrid->EditorTypeOf(col, row) != edDataCheckBox)
    if (TGridTableView* band = BandOf(col, row)) band->EditAt(ModelOf(band)->IndexOf(col, row), event);
  return true;
}

void TAdvStringGridView::BandKeyRelease(QKeyEvent* event) {
  int key = VirtualKeyOf(*event);
  if (fGrid && key != 0) fGrid->KeyUp(key, ShiftOf(event->modifiers()));
}

bool TAdvStringGridView::BandToolTip(TGridTableView* band, QHelpEvent* event) {
  if (!fGrid) return false;
  const QPoint point = GridPoint(band, event->pos());
  const TGridCoord cell = fGrid->MouseToCell(point.x(), point.y());
  QString tip;
  if (cell.IsValid()) {
    // Comments and balloons of a merged cell are looked up at its base cell.
    const TGridCoord base = fGrid->BaseCell(cell.col, cell.row);
    if (fGrid->HasComment(base.col, base.row)) {
      tip = fGrid->Comment(base.col, base.row);
    } else if (fGrid->BalloonEnable() && fGrid->HasBalloon(base.col, base.row)) {
      const TBalloon balloon = fGrid->Balloon(base.col, base.row);
      tip = balloon.Title.isEmpty() ? balloon.Text : balloon.Title + QChar('\n') + balloon.Text;
    }
  }
  // The order is the cell's comment, then its balloon, then the hint of the whole grid.
  if (tip.isEmpty()) tip = fGrid->Hint();
  tip.replace(QChar('\r'), QChar('\n'));
  if (tip.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(event->globalPos(), tip, band);
  // Counts as handled even with no tip, so Qt does not go on to look for one itself.
  return true;
}

void TAdvStringGridView::BandContextMenu(QContextMenuEvent* event) {
  if (fPopupMenu) fPopupMenu->popup(event->globalPos());
}

bool TAdvStringGridView::BandDragMove(TGridTableView* band, const QPoint& pos) {
  if (!fGrid) return false;
  const QPoint point = GridPoint(band, pos);
  const TGridCoord cell = fGrid->MouseToCell(point.x(), point.y());
  // The grid decides for each cell, through DragOver, whether it takes the drop.
  return cell.IsValid() && fGrid->DragOver(cell.col, cell.row);
}

void TAdvStringGridView::BandDrop(TGridTableView* band, const QPoint& pos, const QString& text) {
  if (!fGrid) return;
  const QPoint point = GridPoint(band, pos);
  const TGridCoord cell = fGrid->MouseToCell(point.x(), point.y());
  if (cell.IsValid()) fGrid->DropText(cell.col, cell.row, text);
}

void TAdvStringGridView::CommitFromEditor(int col, int row, const QString& text) {
  // Nothing more to do if the grid takes the text. The second check of fGrid runs after
  // CommitEdit, which may have ended the grid.
  if (!fGrid || fGrid->CommitEdit(col, row, text) || !fGrid) return;
  fLastInvalidEntry = fGrid->InvalidEntryText();
  // A refusal without a message shows nothing, and fLastInvalidEntry is then empty.
  if (fLastInvalidEntry.isEmpty()) return;
  const QString title = fGrid->InvalidEntryTitle();
  const QRect cell = VisualCellRect(col, row);
  QToolTip::showText(mapToGlobal(cell.bottomLeft()),
                     title.isEmpty() ? fLastInvalidEntry : title + QChar('\n') + fLastInvalidEntry, this);
}

void TAdvStringGridView::EditorKey(int key, TShiftState shift) {
  if (!fGrid) return;
  // Focus returns to the body before the grid acts on the key, so that the keys after it arrive
  // there too.
  fBands[bnBody]->setFocus();
  fGrid->KeyDown(key, shift);
}

// Pairs with EditorClosed. Between the two, fEditor blocks a second editor and lets
// CloseOpenEditor find this one.
void TAdvStringGridView::EditorOpened(QWidget* editor, TGridCellDelegate* delegate) {
  fEditor = editor;
  fEditorDelegate = delegate;
  if (fGrid) fGrid->SetEditing(true);
}

void TAdvStringGridView::EditorClosed() {
  fEditor = nullptr;
  fEditorDelegate = nullptr;
  if (fGrid) fGrid->SetEditing(false);
}

void TAdvStringGridView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The grid learns its new client size before the scroll place is set again. A taller view can
  // reach its last page sooner, and ApplyScroll then gives the grid the top row really shown.
  UpdateClientSize();
  ApplyScroll();
}

void TAdvStringGridView::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (fGrid) fGrid->MouseEnter();
}

void TAdvStringGridView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (fGrid) fGrid->MouseLeave();
}
