#pragma once
// The window of a string grid: six table views over the grid's bands (headings and heading columns stay
// put while the rest scrolls; a pinned totals row stays at the bottom), a delegate that paints each cell
// from the grid's look and opens the in-place editor of the cell's editor kind, comment and balloon
// tooltips, and mouse and key input handed to the grid, which runs the events. The grid stays the only
// owner of the cells, the current cell, the selection and the scroll position.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/grid/adv_string_grid.h"

class QGridLayout;
class QHelpEvent;
class QMenu;
class QScrollBar;
class QTableView;
class TGridCellDelegate;
class TGridTableModel;
class TGridTableView;

class TAdvStringGridView : public QWidget, private TGridListener {
  Q_OBJECT
public:
  explicit TAdvStringGridView(TAdvStringGrid* grid, QWidget* parent = nullptr);
  ~TAdvStringGridView() override;

  TAdvStringGrid* Grid() const { return fGrid; }
  void SetPopupMenu(QMenu* menu) { fPopupMenu = menu; }  // the grid's and its editors' pop-up menu
  QMenu* PopupMenu() const { return fPopupMenu; }

  // Drawn over a cell after the grid has painted it (rectangle in the painter's coordinates). Without
  // default drawing the grid paints nothing itself and the event draws the whole cell.
  std::function<void(int col, int row, QPainter& painter, const QRect& rect)> OnDrawCell;
  bool DefaultDrawing() const { return fDefaultDrawing; }
  void SetDefaultDrawing(bool value);

  QRect VisualCellRect(int col, int row) const;  // in this widget's coordinates; empty when not shown
  QWidget* EditorWidget() const;                 // the open in-place editor, or null
  QString LastInvalidEntryShown() const { return fLastInvalidEntry; }
  QTableView* BodyView() const;                  // the scrolling band
  int ModelResets() const { return fModelResets; }

  // Called by the bands and the delegate.
  void BandMousePress(TGridTableView* band, QMouseEvent* event);
  void BandMouseMove(TGridTableView* band, QMouseEvent* event);
  void BandMouseRelease(TGridTableView* band, QMouseEvent* event);
  void BandDoubleClick(TGridTableView* band, QMouseEvent* event);
  void BandWheel(QWheelEvent* event);
  bool BandKeyPress(QKeyEvent* event);            // true when used up
  void BandKeyRelease(QKeyEvent* event);
  bool BandToolTip(TGridTableView* band, QHelpEvent* event);
  void BandContextMenu(QContextMenuEvent* event);
  bool BandDragMove(TGridTableView* band, const QPoint& pos);
  void BandDrop(TGridTableView* band, const QPoint& pos, const QString& text);
  void CommitFromEditor(int col, int row, const QString& text);
  void EditorKey(int key, TShiftState shift);     // a key the editor passed on after closing
  void EditorOpened(QWidget* editor, TGridCellDelegate* delegate);
  void EditorClosed();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  enum TBand { bnCorner, bnTop, bnLeft, bnBody, bnFootLeft, bnFoot, bnCount };

  void GridShapeChanged() override;
  void GridSizesChanged() override;
  void GridMergesChanged() override;
  void GridCellsChanged(const TGridRect& cells) override;
  void GridLookChanged() override;
  void GridScrolled() override;
  void GridEditorRequested(int col, int row) override;
  void GridEditorHideRequested() override;
  void GridEditorEndRequested() override;
  void GridDestroyed() override;

  void ResyncAll();
  void ApplySizes();
  void ApplySpans();
  void ApplyScroll();
  void CloseOpenEditor(bool commit);
  void UpdateAll();
  void UpdateClientSize();
  void SyncScrollBar(QScrollBar* outer, QScrollBar* inner);
  QPoint GridPoint(TGridTableView* band, const QPoint& viewportPos) const;
  TGridTableView* BandOf(int col, int row) const;
  int ColumnEdgeAt(const QPoint& point) const;  // a heading column whose right edge is under the point
  TGridTableModel* ModelOf(TGridTableView* band) const;

  TAdvStringGrid* fGrid;
  std::array<TGridTableModel*, bnCount> fModels{};
  std::array<TGridTableView*, bnCount> fBands{};
  std::array<TGridCellDelegate*, bnCount> fDelegates{};
  TGridCellDelegate* fEditorDelegate = nullptr;  // of the band the editor is open in
  QGridLayout* fLayout = nullptr;
  QScrollBar* fVBar = nullptr;
  QScrollBar* fHBar = nullptr;
  QMenu* fPopupMenu = nullptr;
  QPointer<QWidget> fEditor;
  QString fLastInvalidEntry;
  bool fSyncing = false;
  bool fDefaultDrawing = true;
  bool fHiddenByGrid = false;
  int fModelResets = 0;
  QPoint fPressPoint;
  bool fDragArmed = false;
  int fSizingCol = -1;        // the column whose width the mouse is dragging
  int fSizingStartWidth = 0;
};
