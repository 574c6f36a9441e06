/*
 * Hosts the string grid: the constructor makes the grid and its pop-up menu and wires their
 * events, while the view and the search panel are made later by CreateView. The grid handlers hold
 * little logic of their own and hand cell, key, colour and clipboard questions to the routing
 * functions, which often answer through reference parameters. Two drag routes exist side by side:
 * MouseDown and MouseUp report a start and an end cell to OnDrag, while DragStart, DragOver and
 * Drop go through copy and paste. Both routes write ColStartDrag, and the two forms share the drag
 * globals.
 */
#include "ui/grid/a_string_grid_form.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base_lists.h"
#include "core/list_kinds.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/grid_find_dialog.h"
#include "platform/grid/grid_search_panel.h"
#include "platform/modal_service.h"
#include "core/project.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace {

// The sort dialog for the module's students or teachers; the options module has no teachers to sort.
void SortStudents() {
  // The module is read when the item is chosen, so the menu, built once, serves whichever module
  // is current.
  const TModule module = ProjectModule();
  if (module == SO) Sort(srStudentsSO);
  else if (module == TD) Sort(srStudentsTD);
  else if (module == DOM) Sort(srStudentsDO);
}

void SortTeachers() {
  const TModule module = ProjectModule();
  if (module == TD) Sort(srTeachersTD);
  else if (module == DOM) Sort(srTeachersDO);
}

}  // namespace

TAStringGridF* asgF = nullptr;
TAStringGridF* asgF2 = nullptr;
// A RowStartDrag above 0 marks a mouse drag in progress, which MouseUp tests. ColStartDrag is also
// set by DragStart, which leaves the row alone.
int RowStartDrag = 0;
int ColStartDrag = 0;

QString TGridSearchFooter::Result(int index, int count) const { return SearchResultText(ResultFormat, index, count); }

TAStringGridF::TAStringGridF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  // asg only borrows what fGrid owns. It must be set before WireGrid, which assigns the handlers
  // through it.
  asg = fGrid.get();
  asg->SetFloatFormat("%.1f");
  CreateMenu();
  WireGrid();
}

TAdvStringGridView* TAStringGridF::CreateView() {
  // Later calls get the same view, so the panel, its connections and the layout are made once.
  if (fView) return fView;
  fView = new TAdvStringGridView(asg, this);
  fView->SetPopupMenu(pm1);
  fSearchPanel = new TGridSearchPanel(asg, this);
  // The captions are handed over only here, so a caption changed in SearchFooter after this call
  // does not reach the panel.
  fSearchPanel->SetCaptions(SearchFooter.FindNextCaption, SearchFooter.FindPrevCaption, SearchFooter.HighlightCaption,
                            SearchFooter.MatchCaseCaption, SearchFooter.ResultFormat);
  // A ShowSearchPanel call made before the view existed has only set this flag; it takes effect
  // here.
  fSearchPanel->setVisible(SearchFooter.Visible);
  connect(fSearchPanel->edSearch, &QLineEdit::textChanged, this, [this](const QString& text) { SearchFooter.Text = text; });
  connect(fSearchPanel->btnClose, &QPushButton::clicked, this, [this] { SearchFooter.Visible = false; });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(fView, 1);
  layout->addWidget(fSearchPanel);
  return fView;
}

// The view listens to the grid: it goes first.
TAStringGridF::~TAStringGridF() {
  // Qt would delete these children in the QWidget base destructor, which runs after fGrid is
  // destroyed, so they are deleted by hand while the grid still exists. Both are null if
  // CreateView was never called, and deleting null does nothing.
  delete fSearchPanel;
  delete fView;
}

void TAStringGridF::CreateMenu() {
  // The menu has no parent widget, so the unique_ptr is its only owner; the actions belong to the
  // menu and go with it.
  fMenu = std::make_unique<QMenu>();
  pm1 = fMenu.get();
  pmFind = pm1->addAction("Find...");
  pmFindItem = pm1->addAction("Find Item ...");
  pmShowSearchPanel = pm1->addAction("Show Search Panel");
  pm1->addSeparator();
  pmRefresh = pm1->addAction("Refresh Display");
  pm1->addSeparator();
  pmDisplaySettings = pm1->addAction("Display");
  pm1->addSeparator();
  pmSortStudents = pm1->addAction("Sort Students...");
  pmSortTeachers = pm1->addAction("Sort Teachers...");
  pm1->addSeparator();
  Copy1 = pm1->addAction("Copy");
  Cut1 = pm1->addAction("Cut ");
  Paste1 = pm1->addAction("Paste");

  connect(pm1, &QMenu::aboutToShow, this, [this] { PreparePopupMenu(); });
  connect(pmFind, &QAction::triggered, this, [this] { pmFindClick(); });
  connect(pmFindItem, &QAction::triggered, this, [] { GetItemRow(); });
  connect(pmShowSearchPanel, &QAction::triggered, this, [this] { ShowSearchPanel(); });
  connect(pmRefresh, &QAction::triggered, this, [] { MainListColRow(); });
  connect(pmDisplaySettings, &QAction::triggered, this, [] { DisplaySettings(); });
  connect(pmSortStudents, &QAction::triggered, this, [] { SortStudents(); });
  connect(pmSortTeachers, &QAction::triggered, this, [] { SortTeachers(); });
  connect(Copy1, &QAction::triggered, this, [] { ClipBoardCut(false); });
  connect(Cut1, &QAction::triggered, this, [] { ClipBoardCut(true); });
  connect(Paste1, &QAction::triggered, this, [] {
    // AsgClipboardPaste does the paste itself and sets this to false to hold back the grid's own
    // paste. No grid paste is pending here, so the answer is dropped.
    bool allow = true;
    AsgClipboardPaste(allow);
  });
}

void TAStringGridF::pmFindClick() {
  // The dialog is kept between calls, so its labels are those FindDialog held the first time; the
  // text to find is read afresh below.
  if (!AdvGridFindDialog1) {
    AdvGridFindDialog1 = new TAdvGridFindDialog(asg, this);
    AdvGridFindDialog1->setWindowFlag(Qt::Tool);
    AdvGridFindDialog1->SetTexts(FindDialog.Caption, FindDialog.TextToFind, FindDialog.Direction, FindDialog.Scope,
                                 FindDialog.Options, FindDialog.NotFound, FindDialog.NoMore);
  }
  FindDialogText = asg->Cells(asg->Col(), asg->Row());
  AdvGridFindDialog1->Execute(FindDialogText);
}

void TAStringGridF::PreparePopupMenu() {
  const bool viewer = ProjectModule() == QV;
  for (QAction* item : {pmSortStudents, pmSortTeachers, Copy1, Cut1, Paste1}) item->setVisible(!viewer);
  if (viewer) return;
  // Cut depends on the task alone and Copy on whether the current cell can be edited. Paste
  // accepts either an editable cell or, in a cut-and-paste task, a filled list of selected cells.
  Cut1->setEnabled(CanCutCells());
  Copy1->setEnabled(CanCopyCell());
  Paste1->setEnabled(CanPasteCells());
}

void TAStringGridF::SetFindItemCaption() {
  // InitialiseGrid calls this at task set-up, so the caption holds until the next set-up.
  const bool hasKind = ListTypeFromTask() != ltNil;
  pmFindItem->setText(hasKind ? "Find " + ListTypeStrFromTask() + "..." : QString("Find Item ..."));
  pmFindItem->setEnabled(hasKind);
}

void TAStringGridF::ClearSearch() {
  // Works before CreateView too: the footer state is reset and the panel step is skipped.
  SearchFooter.Text.clear();
  SearchFooter.Visible = false;
  if (fSearchPanel) {
    fSearchPanel->Clear();
    fSearchPanel->hide();
  }
}

void TAStringGridF::ShowSearchPanel() {
  SearchFooter.Visible = true;
  if (!fSearchPanel) return;
  fSearchPanel->show();
  fSearchPanel->edSearch->setFocus();
}

// --- Grid events ----------------------------------------------------------------------------------

void TAStringGridF::WireGrid() {
  asg->OnCanClickCell = [this](int col, int row, bool& allow) { allow = CanClickCell(asg, col, row); };
  asg->OnCanEditCell = [this](int col, int row, bool& canEdit) { canEdit = CanEdit(asg, col, row); };
  asg->OnCanSort = [](int, bool& allow) { allow = Project && Project->FindIfTaskUsesSort(); };
  asg->OnGetFormat = [](int, TSortStyle& style) { style = ssAlphaNumeric; };
  asg->OnClickSort = [this](int) {
    // The totals row of the developing grid stays at the bottom.
    if (!Project || Project->GetTaskSO() != SPDevelopGrid || asg->RowCount() <= asg->FixedRows() + 1) return;
    // The totals row is the one whose real index is the last row, wherever the sort has put it.
    // With 10 rows, if real index 9 now stands at row 4, row 4 is moved to row 9 and the search
    // ends.
    const int last = asg->RowCount() - 1;
    for (int row = asg->FixedRows(); row <= last; ++row)
      if (asg->RealRowIndex(row) == last) {
        asg->MoveRow(row, last);
        break;
      }
    // InitialiseGrid turns the floating footer off again for the next task.
    asg->SetFloatingFooterVisible(true);
  };
  asg->OnEditingDone = [](int col, int row) {
    if (CellHasComboBox(col, row)) CreateComboBox(col, row);
  };
  asg->OnCellValidate = [](int col, int row, QString& value, bool& valid) { AsgCellValidate(col, row, value, valid); };
  asg->OnClipboardAfterPasteCell = [](int col, int row, const QString& value) {
    AsgClipboardAfterPasteCell(col, row, value);
  };
  asg->OnCheckBoxClick = [](int col, int row, bool state) { AsgChkClick(col, row, state); };
  asg->OnRadioClick = [](int col, int row, int index) { AsgRadioClick(col, row, index); };
  asg->OnClickCell = [this](int col, int row) {
    if (asg->IsInGrid(col, row)) AsgCellClick(col, row);
  };
  asg->OnDblClickCell = [](int col, int row) { AsgDblClick(col, row); };
  asg->OnEllipsClick = [](int, int, QString& value) {
    const TModule module = ProjectModule();
    if (module != SO && module != TD) return;
    if (const auto& rule = GridRules(module).EllipsBtnClick) rule(value);
  };
  asg->OnGetAlignment = [this](int col, int row, TAlignment& hAlign, TVAlignment& vAlign) {
    if (asg->IsMergedCell(col, row)) {
      hAlign = taCenter;
      vAlign = TimetableTranspose() ? vtaCenter : vtaTop;
      return;
    }
    // Column 6 is centred whenever GlobalActiveEmail is set, whatever the task; photo tasks centre
    // all their unmerged cells.
    const bool centred = (col == 6 && GlobalActiveEmail) || (Project && Project->FindIfTaskeDisplayPhoto());
    hAlign = centred ? taCenter : taLeftJustify;
    vAlign = vtaTop;
  };
  asg->OnGetCellColor = [this](int col, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    // The active cell keeps its highlight: neither brush nor font is touched.
    if (asg->ActiveCellShow() && brush == asg->ActiveCellColor()) return;
    // The brush is settled first because the font colour rule is given the new brush, not the one
    // passed in.
    brush = BrushColor(asg, col, row, brush);
    font.Color = FontColor(asg, col, row, asg->Cells(col, row), brush, font.Color);
    font.Style = FontBold(asg, col, row) ? TFontStyles(fsBold) : TFontStyles(0);
  };
  // Measuring asks the font as the colour event sets it; the colours are left out when they are only that.
  // A run holds while the rules answer only colours and the weight rule says how far its answer goes.
  asg->OnGetCellFontRun = [this](int col, int row, TGridDrawState state, TGridFont& font) {
    TColor brush = (state & gdFixed) ? asg->FixedColor() : asg->Color();
    // Without the colours-only promise the full colour event must run, and its font answer is good
    // for this one row only.
    if (!LookColoursOnly()) {
      asg->OnGetCellColor(col, row, state, brush, font);
      return row;
    }
    // Here the colour event would return before touching the font, so the font stands to the last
    // row.
    if (asg->ActiveCellShow() && brush == asg->ActiveCellColor()) return asg->RowCount() - 1;
    bool bold = false;
    const int last = FontBoldRun(asg, col, row, bold);
    font.Style = bold ? TFontStyles(fsBold) : TFontStyles(0);
    return last;
  };
  asg->OnGetCellFont = [this](int col, int row, TGridDrawState state, TGridFont& font) {
    asg->OnGetCellFontRun(col, row, state, font);
  };
  asg->OnGetCellRules = [this](int col, int row, TCellRules& rules) {
    if (DrawCol(asg, col, row)) {
      // The line right of a column is one unit thicker in the heading rows than in the rows below.
      rules.RightWidth = row < asg->FixedRows() ? 4 : 3;
      rules.RightColor = clGray;
    }
    if (DrawRow(asg, col, row)) {
      rules.BottomWidth = 3;
      rules.BottomColor = clGray;
    }
  };
  asg->OnGetEditorType = [this](int col, int row, TEditorType& editor) { editor = CellEditorType(asg, col, row); };
  // The key handlers are given no grid and work on the one GetAsg returns, so SetAsg must have
  // chosen this form's grid.
  asg->OnKeyDown = [](int& key, TShiftState shift) { AsgKeyDown(key, shift); };
  asg->OnKeyPress = [](QChar& key) { AsgKeyPress(key); };
  asg->OnKeyUp = [](int& key, TShiftState shift) { AsgKeyUp(key, shift); };
  asg->OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) { MouseDown(button == mbLeft, x, y); };
  asg->OnMouseUp = [this](TMouseButton, TShiftState, int x, int y) { MouseUp(x, y); };
  asg->OnMouseEnter = [this] {
    if (!cbFindHasFocus) return;
    // Cleared at once, so the grid takes the focus back a single time and not on each later mouse
    // entry.
    cbFindHasFocus = false;
    if (fView) fView->setFocus();
  };
  const auto wheel = [this](TShiftState, bool&) {
    // In quick edit a turn of the wheel, either way, counts as a click on the current cell.
    if (QuickEditOn()) AsgCellClick(asg->Col(), asg->Row());
  };
  asg->OnMouseWheelDown = wheel;
  asg->OnMouseWheelUp = wheel;
  asg->OnClipboardPaste = [](bool& allow) { AsgClipboardPaste(allow); };
  asg->OnClipboardCut = [](bool& allow) { AsgClipboardCut(allow); };
  asg->OnOleDragStart = [this](int col, int row, bool& allow) { allow = DragStart(col, row); };
  asg->OnOleDragOver = [this](int col, int row, bool& allow) { allow = DragOver(col, row); };
  asg->OnOleDrop = [this](int, int, const QString&) { Drop(); };
}

// The grid hears of the press before it moves its cursor, and a drag moves only the selection: the
// drag starts at the cell pressed and ends at the cell released, wherever the cursor stands.
TGridCoord TAStringGridF::CellAt(int x, int y) const {
  // A point inside a merged block gives the block's base cell, so a drag names the same cell
  // wherever in the block it begins or ends.
  const TGridCoord cell = asg->MouseToCell(x, y);
  return cell.IsValid() ? asg->BaseCell(cell.col, cell.row) : TGridCoord{asg->Col(), asg->Row()};
}

void TAStringGridF::MouseDown(bool leftButton, int x, int y) {
  if (!leftButton) return;
  const TGridCoord start = CellAt(x, y);
  // No end yet: end row and column 0.
  if (OnDrag(true, start.row, 0, 0, start.col)) {
    // Kept only when the rule accepts the start. An ordinary press leaves RowStartDrag as it was,
    // normally 0, and MouseUp then does nothing.
    RowStartDrag = start.row;
    ColStartDrag = start.col;
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
  }
  SetCursorPoints(x, y);
}

void TAStringGridF::MouseUp(int x, int y) {
  if (RowStartDrag <= 0) return;
  const TGridCoord end = CellAt(x, y);
  // The start is copied and cleared before OnDrag runs, so a rule that lets further mouse events
  // in does not find the old drag still open.
  const int rowStart = RowStartDrag, colStart = ColStartDrag;
  RowStartDrag = 0;
  ColStartDrag = 0;
  // Qt stacks override cursors, so the one set in MouseDown has to be taken off again.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  OnDrag(false, rowStart, end.row, end.col, colStart);
}

bool TAStringGridF::DragStart(int col, int row) {
  (void)row;
  const TGridRect sel = asg->Selection();
  if (asg->RowCount() < 2 || asg->ColCount() <= 1 || sel.left != sel.right) {
    ShowInfo("Block names in one column only to drag and drop.");
    return false;
  }
  // DragOver compares against this column, and the copy made next supplies what Drop pastes.
  ColStartDrag = col;
  ClipBoardCut(false);
  return true;
}

// The drag's own column is ruled out first, so AllowDrop, which also records the source column, is
// not called for it.
bool TAStringGridF::DragOver(int col, int row) { return col != ColStartDrag && AllowDrop(ColStartDrag, col, row); }

void TAStringGridF::Drop() { ClipBoardPaste(); }
