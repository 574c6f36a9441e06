#pragma once
// The string grid every display, print, sort dialog and export is built in, without a window. Cells are
// addressed column first, (col, row), both from 0; the first FixedCols columns and FixedRows rows are
// headings. A CR (character 13) is the only line break inside a cell. A read outside the grid answers
// empty, 0, false or -1; a write outside it does nothing. Every event is a callback; a view
// (adv_string_grid_view.h) paints the grid and turns mouse and key input into calls of the input section
// below, which run the events.
//
// Shrinking the grid keeps the cells beyond its new size, as the program's list routines expect: growing
// it again shows them unless they were cleared.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/grid/grid_merge_index.h"
#include "platform/grid/grid_types.h"

class QImage;
class TGridTextMetrics;

// Told of every change so that a view can follow. Between BeginUpdate and EndUpdate nothing is told;
// the last EndUpdate tells GridShapeChanged once.
class TGridListener {
public:
  virtual ~TGridListener() = default;
  virtual void GridShapeChanged() {}    // counts, fixed counts, rows or columns added, removed or moved
  virtual void GridSizesChanged() {}    // column widths, row heights, hidden columns
  virtual void GridMergesChanged() {}
  virtual void GridCellsChanged(const TGridRect& cells) { (void)cells; }
  virtual void GridLookChanged() {}     // anything that only needs a repaint
  virtual void GridScrolled() {}        // top row or left column
  virtual void GridEditorRequested(int col, int row) { (void)col; (void)row; }
  virtual void GridEditorHideRequested() {}  // the open editor closes, its text dropped
  virtual void GridEditorEndRequested() {}   // the open editor closes with its text committed
  virtual void GridDestroyed() {}
};

struct TCellSpan {
  int cols = 1;
  int rows = 1;
};

struct TBalloon {
  QString Title;
  QString Text;
  int Icon = 0;
};

class TAdvStringGrid {
public:
  TAdvStringGrid();
  ~TAdvStringGrid();
  TAdvStringGrid(const TAdvStringGrid&) = delete;
  TAdvStringGrid& operator=(const TAdvStringGrid&) = delete;

  // --- Size -------------------------------------------------------------------------------------
  int ColCount() const { return fColCount; }
  int RowCount() const { return fRowCount; }
  void SetColCount(int count);             // at least 1; fixed columns drop below it when needed
  void SetRowCount(int count);             // at least 1
  int FixedCols() const { return fFixedCols; }
  int FixedRows() const { return fFixedRows; }
  void SetFixedCols(int count);            // the grid grows to count + 1 columns when it has too few
  void SetFixedRows(int count);
  bool IsFixedCell(int col, int row) const { return col < fFixedCols || row < fFixedRows; }
  bool IsInGrid(int col, int row) const { return col >= 0 && row >= 0 && col < fColCount && row < fRowCount; }

  // A text or object written outside the grid is dropped; the hook (none by default) hears of each such
  // write, with the grid's size. The tests make it a failure.
  using TOutOfGridWrite = std::function<void(int col, int row, int colCount, int rowCount)>;
  static void SetOutOfGridWriteHook(TOutOfGridWrite hook);

  // --- Cells ------------------------------------------------------------------------------------
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  const QString& CellRef(int col, int row) const;  // no copy; the empty text outside the grid
  QString GetCellEx(int col, int row) const { return Cells(col, row); }
  void SetCellEx(int col, int row, const QString& text) { SetCells(col, row, text); }
  void* Objects(int col, int row) const;
  void SetObjects(int col, int row, void* object);
  int Ints(int col, int row) const;        // the trimmed text as an integer; 0 when it is none
  void SetInts(int col, int row, int value);
  double Floats(int col, int row) const;   // the trimmed text as a number; 0 when it is none
  void SetFloats(int col, int row, double value);  // written with FloatFormat
  QStringList Rows(int row) const;         // the ColCount texts of a row
  void SetRows(int row, const QStringList& texts);  // from column 0; texts beyond the last column dropped
  QStringList Cols(int col) const;
  void SetCols(int col, const QStringList& texts);
  // The column's texts from row 0 become texts, taken without copying; rows past them are emptied and
  // texts past the last row dropped. texts is left holding nothing of use.
  void TakeColTexts(int col, std::vector<QString>& texts);
  // The first visible column whose text in the heading row equals the text exactly; -1 when none.
  int ColumnByHeader(const QString& header, int headerRow = 0) const;

  void Clear();                            // every cell and cell property, merges split
  void ClearNormalCells();                 // the same for the cells outside the fixed rows and columns
  void ClearRect(const TGridRect& cells);  // texts, objects and properties of the block
  void ClearRows(int row, int count);
  void ClearCols(int col, int count);

  void InsertRows(int row, int count);     // row may be RowCount (append)
  void RemoveRows(int row, int count);
  void InsertCols(int col, int count);
  void RemoveCols(int col, int count);
  void ExchangeRows(int row1, int row2);
  void ExchangeCols(int col1, int col2);
  void MoveRow(int fromRow, int toRow);
  // Rows firstRow.. in a new order: order[i] is the place, counted from firstRow, of the row that goes
  // to firstRow + i. Nothing unless order holds each place once and the rows lie in the grid.
  void ReorderRows(int firstRow, const std::vector<int>& order);
  void MoveColumn(int fromCol, int toCol);

  // --- Look -------------------------------------------------------------------------------------
  // Per cell; clDefault (and style 0) means none of its own.
  TColor Colors(int col, int row) const;
  void SetColors(int col, int row, TColor color);
  TColor FontColors(int col, int row) const;
  void SetFontColors(int col, int row, TColor color);
  TFontStyles FontStyles(int col, int row) const;
  void SetFontStyles(int col, int row, TFontStyles styles);
  TAlignment Alignments(int col, int row) const;   // the default alignment when the cell has none
  void SetAlignments(int col, int row, TAlignment alignment);
  TVAlignment VAlignments(int col, int row) const;
  void SetVAlignments(int col, int row, TVAlignment alignment);

  TColor Color() const { return fColor; }
  void SetColor(TColor color);
  TColor FixedColor() const { return fFixedColor; }
  void SetFixedColor(TColor color);
  const TGridFont& Font() const { return fFont; }
  void SetFont(const TGridFont& font);
  const TGridFont& FixedFont() const { return fFixedFont; }
  void SetFixedFont(const TGridFont& font);
  const TGridFont& ActiveCellFont() const { return fActiveCellFont; }
  void SetActiveCellFont(const TGridFont& font);
  bool ActiveCellShow() const { return fActiveCellShow; }
  void SetActiveCellShow(bool show);
  TColor ActiveCellColor() const { return fActiveCellColor; }
  void SetActiveCellColor(TColor color);
  bool ActiveRowShow() const { return fActiveRowShow; }
  void SetActiveRowShow(bool show);
  TColor ActiveRowColor() const { return fActiveRowColor; }
  void SetActiveRowColor(TColor color);
  bool ShowSelection() const { return fShowSelection; }
  void SetShowSelection(bool show);
  TColor SelectionColor() const { return fSelectionColor; }
  void SetSelectionColor(TColor color);
  TColor SelectionTextColor() const { return fSelectionTextColor; }
  void SetSelectionTextColor(TColor color);
  TColor GridLineColor() const { return fGridLineColor; }
  void SetGridLineColor(TColor color);
  int GridLineWidth() const { return fGridLineWidth; }
  void SetGridLineWidth(int width);
  TAlignment DefaultAlignment() const { return fDefaultAlignment; }
  void SetDefaultAlignment(TAlignment alignment);
  TVAlignment DefaultVAlignment() const { return fDefaultVAlignment; }
  void SetDefaultVAlignment(TVAlignment alignment);
  bool MultiLineCells() const { return fMultiLineCells; }
  void SetMultiLineCells(bool multiLine);
  bool Visible() const { return fVisible; }
  void SetVisible(bool visible);
  QString Hint() const { return fHint; }
  void SetHint(const QString& hint) { fHint = hint; }
  QString FloatFormat() const { return fFloatFormat; }    // printf style, "%.1f" by default
  void SetFloatFormat(const QString& format) { fFloatFormat = format; }

  // The look a cell is painted with: the grid's and the cell's own colours and fonts, the active cell
  // and row, then the colour, alignment and rule events.
  TCellAppearance CellAppearance(int col, int row) const;
  void Repaint();

  // --- Sizes ------------------------------------------------------------------------------------
  int ColWidths(int col) const;            // 0 outside the grid
  void SetColWidths(int col, int width);   // width 0 hides the column in the view
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  int DefaultColWidth() const { return fDefaultColWidth; }
  void SetDefaultColWidth(int width);      // every column takes it
  int DefaultRowHeight() const { return fDefaultRowHeight; }
  void SetDefaultRowHeight(int height);    // every row takes it

  void HideColumn(int col);
  void HideColumns(int fromCol, int toCol);
  void UnHideColumn(int col);
  void UnHideColumnsAll();
  bool IsHiddenColumn(int col) const;
  int NumHiddenColumns() const;

  // Text measuring; the grid does not own the metrics. Null restores the default metrics.
  void SetTextMetrics(const TGridTextMetrics* metrics);
  const TGridTextMetrics& TextMetrics() const;
  int TextWidth(const QString& text) const;                        // in the grid's font
  int TextWidth(const QString& text, const TGridFont& font) const;
  int CellTextWidth(int col, int row) const;  // widest line in the cell's font, check box included
  int CellTextHeight(int col, int row) const; // its lines and picture
  // Whether the cell's text shows whole: its widest line, in the font it is drawn with, no wider than its
  // column (a merged block: its columns together) less the text inset either side.
  bool CellTextFits(int col, int row) const;
  // A column is its widest text and the padding, never less than the text inset either side; a merged
  // block across sized columns widens them, evenly, until its text fits. Hidden columns are left alone.
  void AutoSizeColumns(bool doFixedCols = true, int padding = 2 * CellTextInset + 1);
  void AutoSizeCol(int col, int padding = 2 * CellTextInset + 1);
  void AutoSizeRows(bool doFixedRows = true, int padding = 0);
  void AutoSizeRow(int row, int padding = 0);   // never below the default row height
  // Told as a column sizing or a paint of the grid starts and ends (the outermost one of a grid), while
  // cells' looks are asked and nothing but widths changes: a layer above may keep what its look rules find
  // for that time.
  struct TReadHooks {
    void (*started)(const TAdvStringGrid* grid) = nullptr;
    void (*ended)(const TAdvStringGrid* grid) = nullptr;
  };
  static void SetReadHooks(TReadHooks hooks);
  // A sizing or a paint of the grid, told to the hooks while it lasts.
  class TReading {
  public:
    explicit TReading(TAdvStringGrid* grid);
    ~TReading();
    TReading(const TReading&) = delete;
    TReading& operator=(const TReading&) = delete;

  private:
    TAdvStringGrid* fGrid;
  };

  // --- Merged cells -----------------------------------------------------------------------------
  // A merged block shows its base (top-left) cell over the whole block; the covered cells keep their
  // own texts. Merging over an existing block splits that block first.
  void MergeCells(int col, int row, int spanCols, int spanRows);
  void SplitCells(int col, int row);       // splits the block the cell belongs to
  void SplitAllCells();
  bool IsMergedCell(int col, int row) const;
  bool IsBaseCell(int col, int row) const;
  TGridCoord BaseCell(int col, int row) const;   // the cell itself when not merged
  TCellSpan CellSpan(int col, int row) const;    // of the block the cell belongs to; 1 x 1 when none
  TGridRect MergedRect(int col, int row) const;
  const std::vector<TGridRect>& Merges() const { return fMerges; }

  // --- Cell extras ------------------------------------------------------------------------------
  // Text marked wherever it stands in a cell outside the headings and hidden columns (the search
  // footer's highlight); empty marks nothing.
  void SetHighlightText(const QString& text, bool matchCase);
  QString HighlightText() const { return fHighlightText; }
  // The marked stretches of the cell's text as (start, length), in order and not overlapping.
  std::vector<std::pair<int, int>> HighlightRanges(int col, int row) const;

  void AddComment(int col, int row, const QString& comment);
  void RemoveComment(int col, int row);
  void RemoveAllComments();
  bool HasComment(int col, int row) const;
  QString Comment(int col, int row) const;

  bool BalloonEnable() const { return fBalloonEnable; }
  void SetBalloonEnable(bool enable) { fBalloonEnable = enable; }
  void AddBalloon(int col, int row, const QString& title, const QString& text, int icon = 0);
  void RemoveBalloon(int col, int row);
  bool HasBalloon(int col, int row) const;
  TBalloon Balloon(int col, int row) const;

  // A picture drawn above the cell's text, centred and not stretched.
  void AddPicture(int col, int row, const QImage& picture);
  void RemovePicture(int col, int row);
  bool HasPicture(int col, int row) const;
  const QImage* Picture(int col, int row) const;  // null when none

  void AddCheckBox(int col, int row, bool state, bool readOnly = false);
  void RemoveCheckBox(int col, int row);
  bool HasCheckBox(int col, int row) const;
  bool GetCheckBoxState(int col, int row, bool& state) const;  // false when the cell has none
  bool CheckBoxState(int col, int row) const;
  void SetCheckBoxState(int col, int row, bool state);

  void AddRadio(int col, int row, bool horizontal, const QStringList& items, int index = -1);
  void RemoveRadio(int col, int row);
  bool HasRadio(int col, int row) const;
  bool RadioHorizontal(int col, int row) const;
  QStringList RadioItems(int col, int row) const;
  bool GetRadioIdx(int col, int row, int& index) const;  // false when the cell has none
  int RadioIndex(int col, int row) const;                // -1 when none chosen or no radio
  void SetRadioIdx(int col, int row, int index);

  // Where the check box and the radio items sit, in the coordinates of CellRect.
  QRect CheckBoxRect(int col, int row) const;
  QRect RadioItemRect(int col, int row, int index) const;
  static constexpr int CheckBoxSize = 13;
  static constexpr int CellTextInset = 3;  // blank left of a cell's text and right of it

  // --- Editing ----------------------------------------------------------------------------------
  TGridOptions Options() const { return fOptions; }
  void SetOptions(TGridOptions options);
  bool HasOption(TGridOption option) const { return (fOptions & option) != 0; }
  void AddOption(TGridOption option) { SetOptions(fOptions | option); }
  void RemoveOption(TGridOption option) { SetOptions(fOptions & ~TGridOptions(option)); }
  bool AlwaysValidate() const { return fAlwaysValidate; }     // validate also an unchanged text
  void SetAlwaysValidate(bool value) { fAlwaysValidate = value; }
  bool DirectEdit() const { return fDirectEdit; }             // a click opens the editor
  void SetDirectEdit(bool value) { fDirectEdit = value; }
  TEditorType DefaultEditor() const { return fDefaultEditor; }
  void SetDefaultEditor(TEditorType editor) { fDefaultEditor = editor; }
  QString DateFormat() const { return fDateFormat; }          // "dd/MM/yyyy" by default
  void SetDateFormat(const QString& format) { fDateFormat = format; }
  QString InvalidEntryText() const { return fInvalidEntryText; }
  void SetInvalidEntryText(const QString& text) { fInvalidEntryText = text; }
  QString InvalidEntryTitle() const { return fInvalidEntryTitle; }
  void SetInvalidEntryTitle(const QString& title) { fInvalidEntryTitle = title; }

  // The items of the combo editors, refilled by the editor-kind event for each cell it opens on.
  QStringList ComboItems() const { return fComboItems; }
  void SetComboItems(const QStringList& items) { fComboItems = items; }
  void ClearComboString() { fComboItems.clear(); }
  void AddComboString(const QString& item) { fComboItems.append(item); }
  bool ComboSorted() const { return fComboSorted; }
  void SetComboSorted(bool sorted) { fComboSorted = sorted; }
  bool ComboAutoComplete() const { return fComboAutoComplete; }
  void SetComboAutoComplete(bool value) { fComboAutoComplete = value; }
  int ComboDropDownCount() const { return fComboDropDownCount; }
  void SetComboDropDownCount(int count) { fComboDropDownCount = count; }

  // Whether the cell may be edited now: editing on, not fixed, and the may-edit event agrees.
  bool CanEditCell(int col, int row) const;
  TEditorType EditorTypeOf(int col, int row) const;   // asks the editor-kind event
  QString EditTextOf(int col, int row) const;         // asks the edit-text event
  // An editor closes with a value: validated (also when unchanged with AlwaysValidate), written when
  // valid, followed by the editing-done event. A refused value leaves the cell as it was unless the
  // validate event replaced the value, and answers false; InvalidEntryText then says why. When the
  // validate event wrote the cell or rebuilt the grid itself, the value is not written over it.
  bool CommitEdit(int col, int row, const QString& value);
  void ShowInplaceEdit();                  // asks the view to open the editor on the current cell
  void HideInplaceEdit();                  // drops what the open editor holds
  void EndInplaceEdit();                   // commits what it holds, as leaving the editor does
  bool IsEditing() const { return fEditing; }
  void SetEditing(bool editing) { fEditing = editing; }  // kept by the view

  // --- Current cell, scrolling, geometry --------------------------------------------------------
  int Col() const { return fCol; }
  int Row() const { return fRow; }
  int ColEx() const { return fCol; }
  int RowEx() const { return fRow; }
  int GetColEx() const { return fCol; }
  int GetRowEx() const { return fRow; }
  void SetCol(int col);                    // clamped to the non-fixed columns; scrolls it into view
  void SetRow(int row);                    // clamped to the non-fixed rows
  void FocusCell(int col, int row);
  int TopRow() const { return fTopRow; }
  void SetTopRow(int row);
  int LeftCol() const { return fLeftCol; }
  void SetLeftCol(int col);
  void ScrollInView(int col, int row);
  // Client area in pixels, kept by the view; 0 x 0 (no view) counts every row and column as visible.
  int ClientWidth() const { return fClientWidth; }
  int ClientHeight() const { return fClientHeight; }
  void SetClientSize(int width, int height);
  int VisibleRowCount() const;             // non-fixed rows fully visible from the top row
  int VisibleColCount() const;
  QRect CellRect(int col, int row) const;  // in client pixels; a merged block's whole rectangle
  int ColumnLeft(int col) const;           // in client pixels, scrolled columns counted
  int RowTop(int row) const;
  TGridCoord MouseToCell(int x, int y) const;  // (-1, -1) outside the cells
  int FixedHeight() const;                 // the heading rows
  int FixedWidth() const;                  // the heading columns

  // The totals row: the last row stays visible at the bottom while the other rows scroll.
  bool FloatingFooterVisible() const { return fFloatingFooterVisible; }
  void SetFloatingFooterVisible(bool visible);
  bool FooterPinned() const;               // shown: there is a row between the headings and the last
  int FooterHeight() const;

  // --- Selection --------------------------------------------------------------------------------
  // Blocks in the order the user made them; the last is the primary one. Without goRangeSelect the
  // selection is the current cell.
  TGridRect Selection() const;
  const std::vector<TGridRect>& SelectionRects() const { return fSelections; }
  void SetSelection(const TGridRect& cells);   // the current cell moves to its top-left
  void AddSelection(const TGridRect& cells);
  void ClearSelection();                       // back to the current cell
  bool IsSelected(int col, int row) const;
  int SelectedCellsCount() const;
  TGridCoord SelectedCell(int index) const;    // block by block, each column by column
  std::vector<TGridCoord> SelectedCells() const;

  // --- Sorting ----------------------------------------------------------------------------------
  TSortSettings SortSettings;
  TSortStyle SortStyleOf(int col) const;       // asks the sort-format event; automatic otherwise
  // Stable sorts of the non-fixed rows; rows move whole, with their properties and heights.
  void SortByColumn(int col, TSortDirection direction = sdAscending);
  void SortByColumns(const std::vector<TSortIndex>& indexes);
  bool IsSorted() const { return !fUnsortedOrigin.empty(); }
  void UnSort();                               // back to the order before the first sort
  int RealRowIndex(int row) const;             // the row's place before the sorts; itself when unsorted

  // --- Find -------------------------------------------------------------------------------------
  TGridCoord FindFirst(const QString& text, TFindParams params);  // (-1, -1) when not found
  TGridCoord FindNext();

  // --- Clipboard and drag and drop --------------------------------------------------------------
  bool AllowClipboardShortCuts() const { return fAllowClipboardShortCuts; }
  void SetAllowClipboardShortCuts(bool value) { fAllowClipboardShortCuts = value; }
  bool AllowClipboardAlways() const { return fAllowClipboardAlways; }  // also without goEditing
  void SetAllowClipboardAlways(bool value) { fAllowClipboardAlways = value; }
  bool OleDragSource() const { return fOleDragSource; }
  void SetOleDragSource(bool value) { fOleDragSource = value; }
  bool OleDropTarget() const { return fOleDropTarget; }
  void SetOleDropTarget(bool value) { fOleDropTarget = value; }
  // Tab between columns, new line between rows; cells outside the selection empty.
  QString SelectionAsText() const;
  bool CopySelectionToClipboard();
  bool CutSelectionToClipboard();          // copies, then empties the selected non-fixed cells
  bool PasteSelectionFromClipboard();      // from the top-left selected cell; clipped to the grid
  void PasteText(int col, int row, const QString& text);
  bool BeginDrag(int col, int row);        // drag-start event; false when refused
  bool DragOver(int col, int row);         // drag-over event
  void DropText(int col, int row, const QString& text);  // drop event, or a paste at the cell

  // --- Input, as the view passes it on ----------------------------------------------------------
  void KeyDown(int& key, TShiftState shift);
  void KeyPress(QChar& key);
  void KeyUp(int& key, TShiftState shift);
  // select false: only the event (the view is about to drag the selection away).
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y, bool select = true);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void DblClick(int x, int y);
  void MouseWheel(bool down, TShiftState shift);
  void MouseEnter();
  void MouseLeave();
  void ClickCell(int col, int row, TShiftState shift = 0);  // a click that hit no box or radio item
  void ToggleCheckBox(int col, int row);   // when the cell may be edited and the box is not read-only
  void RadioClick(int col, int row, int index);
  void EllipsClick(int col, int row, QString& value);
  void HeadingClick(int col, TShiftState shift = 0);  // sorts by the column when allowed

  // --- Batches and listeners --------------------------------------------------------------------
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return fUpdateCount; }
  void AddListener(TGridListener* listener);
  void RemoveListener(TGridListener* listener);

  // --- Events -----------------------------------------------------------------------------------
  std::function<void(int col, int row, TGridDrawState state, TColor& brush, TGridFont& font)> OnGetCellColor;
  // The font alone, where a cell's text is measured (column sizing, fit tests): a grid whose colour event
  // is dear sets it to answer the font as that event would; unset, the colour event is asked.
  std::function<void(int col, int row, TGridDrawState state, TGridFont& font)> OnGetCellFont;
  // The same answer for a run of a column's cells: set alongside OnGetCellFont, it sets the font of the cell
  // handed in and answers the last row down to which every cell of the column with no style of its own
  // takes that font. Column sizing asks it once a run; unset, each cell is asked.
  std::function<int(int col, int row, TGridDrawState state, TGridFont& font)> OnGetCellFontRun;
  std::function<void(int col, int row, TAlignment& hAlign, TVAlignment& vAlign)> OnGetAlignment;
  std::function<void(int col, int row, TCellRules& rules)> OnGetCellRules;  // heavy rules
  std::function<void(int col, int row, bool& canEdit)> OnCanEditCell;
  std::function<void(int col, int row, QString& value, bool& valid)> OnCellValidate;
  std::function<void(int col, int row)> OnEditingDone;
  std::function<void(int col, int row, TEditorType& editor)> OnGetEditorType;
  std::function<void(int col, int row, QString& text)> OnGetEditText;
  std::function<void(int col, int row, bool& allow)> OnCanClickCell;
  std::function<void(int col, int row)> OnClickCell;
  std::function<void(int col, int row)> OnDblClickCell;
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  std::function<void(int& key, TShiftState shift)> OnKeyDown;
  std::function<void(QChar& key)> OnKeyPress;
  std::function<void(int& key, TShiftState shift)> OnKeyUp;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseUp;
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  std::function<void(TShiftState shift, bool& handled)> OnMouseWheelDown;
  std::function<void(TShiftState shift, bool& handled)> OnMouseWheelUp;
  std::function<void(int col, int row, bool state)> OnCheckBoxClick;
  std::function<void(int col, int row, int index)> OnRadioClick;
  std::function<void(int col, int row, QString& value)> OnEllipsClick;
  std::function<void(int col, bool& allow)> OnCanSort;
  std::function<void(int col, TSortStyle& style)> OnGetFormat;
  std::function<void(int col)> OnClickSort;   // after a heading click sorted the rows
  std::function<void(bool& allow)> OnClipboardCopy;
  std::function<void(bool& allow)> OnClipboardCut;
  std::function<void(bool& allow)> OnClipboardPaste;
  std::function<void(int col, int row, const QString& value)> OnClipboardAfterPasteCell;
  std::function<void(int col, int row, bool& allow)> OnOleDragStart;
  std::function<void(int col, int row, bool& allow)> OnOleDragOver;
  std::function<void(int col, int row, const QString& text)> OnOleDrop;

private:
  TGridFont DrawnFont(int col, int row) const;
  int LinesWidth(const QString& text, const TGridFont& font) const;  // the widest line
  int ExtrasWidth(int col, int row, const TGridFont& font, int linesWidth) const;
  int CellTextHeight(int col, int row, int fixedLine, int line) const;  // given the fonts' line heights
  struct TWidthMemo;
  struct TCellLook;
  struct TCellExtra;
  int TextHeight(const QString& text, const TCellExtra* extra, int line, bool multiLine) const;  // given the line
  int TextHeightOfLines(int lines, const TCellExtra* extra, int line) const;
  struct TColumnStore;

  TColumnStore* Column(int col);             // storage, grown to hold the column; null for col < 0
  const TColumnStore* ColumnIfStored(int col) const;
  TCellLook* Look(int col, int row);          // created on demand
  const TCellLook* LookIfAny(int col, int row) const;
  TCellExtra* Extra(int col, int row);
  const TCellExtra* ExtraIfAny(int col, int row) const;
  void DropExtraIfEmpty(int col, int row);
  void ClearCellsOf(int firstCol, int lastCol, int firstRow, int lastRow);
  void PermuteRows(int firstRow, const std::vector<int>& order);
  void PermuteCols(int firstCol, const std::vector<int>& order);
  void SortRows(const std::vector<TSortIndex>& indexes);
  void ShiftMergesForRows(int row, int delta);
  void ShiftMergesForCols(int col, int delta);
  void SplitMergesInRows(int firstRow, int lastRow);
  void SplitMergesInCols(int firstCol, int lastCol);
  void SplitMergesOver(const TGridRect& cells);
  const TGridRect* MergeAt(int col, int row) const;  // the block holding the cell; null when none
  void ClampCurrent();
  void ResetSelectionToCurrent();
  void MoveCurrentBy(int dCol, int dRow, TShiftState shift);
  bool SelectCellByUser(int col, int row, TShiftState shift);
  int VisibleWidthOf(int col) const;          // 0 for hidden columns
  TGridCoord FindFrom(TGridCoord start, bool inclusive);
  bool PasteAllowed() const;

  void NotifyShape();
  void NotifySizes();
  void NotifyMerges();
  void NotifyCells(const TGridRect& cells);
  void NotifyLook();
  void NotifyScrolled();

  int fColCount = 5;
  int fRowCount = 5;
  int fFixedCols = 1;
  int fFixedRows = 1;
  std::vector<TColumnStore> fColumns;
  std::vector<int> fRowHeights;   // -1: the default height; kept beyond the row count like the cells
  std::vector<TGridRect> fMerges;  // in the order they were made
  TGridMergeIndex fMergeIndex;     // the same blocks by the cells they cover

  TColor fColor = clWindow;
  TColor fFixedColor = clBtnFace;
  TGridFont fFont;
  TGridFont fFixedFont;
  TGridFont fActiveCellFont;
  bool fActiveCellShow = false;
  TColor fActiveCellColor = clHighlight;
  bool fActiveRowShow = false;
  TColor fActiveRowColor = clInfoBk;
  bool fShowSelection = true;
  TColor fSelectionColor = clHighlight;
  TColor fSelectionTextColor = clHighlightText;
  TColor fGridLineColor = clSilver;
  int fGridLineWidth = 1;
  TAlignment fDefaultAlignment = taLeftJustify;
  TVAlignment fDefaultVAlignment = vtaTop;
  bool fMultiLineCells = false;
  bool fVisible = true;
  QString fHint;
  QString fFloatFormat = QStringLiteral("%.1f");
  int fDefaultColWidth = 64;
  int fDefaultRowHeight = 22;
  const TGridTextMetrics* fMetrics = nullptr;
  bool fBalloonEnable = false;

  TGridOptions fOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                          goDrawFocusSelected | goColSizing;
  bool fAlwaysValidate = false;
  bool fDirectEdit = false;
  TEditorType fDefaultEditor = edNormal;
  QString fDateFormat = QStringLiteral("dd/MM/yyyy");
  QString fInvalidEntryText;
  QString fInvalidEntryTitle;
  QStringList fComboItems;
  bool fComboSorted = false;
  bool fComboAutoComplete = true;
  int fComboDropDownCount = 8;
  bool fEditing = false;

  int fCol = 1;
  int fRow = 1;
  int fTopRow = 1;
  int fLeftCol = 1;
  int fClientWidth = 0;
  int fClientHeight = 0;
  bool fFloatingFooterVisible = false;
  std::vector<TGridRect> fSelections;
  TGridCoord fSelectionAnchor{1, 1};

  std::vector<int> fUnsortedOrigin;  // for each non-fixed row, its place before the first sort
  std::vector<TSortIndex> fSortIndexes;

  QString fHighlightText;
  bool fHighlightMatchCase = false;

  QString fFindText;
  TFindParams fFindParams = 0;
  TGridCoord fFindLast;

  bool fAllowClipboardShortCuts = false;
  bool fAllowClipboardAlways = false;
  bool fOleDragSource = false;
  bool fOleDropTarget = false;

  TGridCoord fMouseDownCell;
  bool fMouseSelecting = false;

  int fUpdateCount = 0;
  int fReadDepth = 0;  // sizings and paints open, the outermost told to the read hooks
  int fShapeVersion = 0;  // counts rebuilds, so that an event that rebuilt the grid is noticed
  std::vector<TGridListener*> fListeners;
};
