/*
 * Paints the main string grid and answers its clicks, keys and searches. The window owns the grid
 * sg and gives it callbacks; the colour and line rules come from free functions that look at the
 * grid, the current task and the timetable data. The constructor publishes the window in
 * AStringGridF and the destructor withdraws it, so the free functions that use the pointer test it
 * for null first. Highlighted is shared: GridClick and the two Clamp functions move it, and the
 * painting reads it. SelectItem stores the picked number in the data class of its kind before it
 * refreshes the display.
 */
#include "viewers/version81/ui/grid_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/grid/adv_string_grid_view.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_settings.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/item_navigation.h"
#include "viewers/version81/ui/name_picker.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TAStringGridF* AStringGridF = nullptr;

namespace {

using T = TTaskQV;

// NilG stands in for a missing project, so the task tests below fail quietly and need no null
// check of their own.
TTaskQV Task() { return Prjct ? Prjct->TaskQV() : T::NilG; }

bool CycleTimetableTask() {
  const TTaskQV task = Task();
  return task == T::TeacherTT || task == T::RoomTT || task == T::StudentTT;
}

// In these tasks row 1 of a column holds a class name; GridClick reads the class from that row and
// ClampColumn searches it.
bool ClassListColumnsTask() {
  switch (Task()) {
    case T::TeacherCL:
    case T::TeacherCLD:
    case T::RoomCL:
    case T::RoomCLD:
    case T::RCCL:
    case T::RCCLD: return true;
    default: return false;
  }
}

// A caller can hold the colour and line rules back by turning DrawGrid off, as sgMouseDown does
// between its two moves. A grid of a single row or column is left to its own painting as well.
bool Paints(const TAdvStringGrid& grid) {
  return Prjct && Prjct->DrawGrid() && grid.ColCount() > 1 && grid.RowCount() > 1;
}

bool HasDataCells(const TAdvStringGrid& grid) {
  return grid.ColCount() > grid.FixedCols() && grid.RowCount() > grid.FixedRows();
}

// The row of the grid whose student is that student: its name, and its code where the list shows one.
int RowOfStudent(const TAdvStringGrid& grid, int student) {
  // A negative answer means the list has no code column. The first row with the name then wins;
  // with the column, two students of the same name are told apart by their codes.
  const int codeCol = grid.ColumnByHeader("Code");
  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
    if (grid.Cells(1, row) != StdntG->Name(student)) continue;
    if (codeCol < 0 || grid.Cells(codeCol, row) == StdntG->Code(student)) return row;
  }
  return -1;
}

}  // namespace

// The find dialog.

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setWindowTitle("Find");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* what = new QHBoxLayout;
  what->addWidget(new QLabel("Fi&nd what:", this));
  FindText = new QLineEdit(this);
  what->addWidget(FindText);
  left->addLayout(what);
  auto* options = new QHBoxLayout;
  auto* boxes = new QVBoxLayout;
  WholeWord = new QCheckBox("Match &whole word only", this);
  MatchCase = new QCheckBox("Match &case", this);
  boxes->addWidget(WholeWord);
  boxes->addWidget(MatchCase);
  options->addLayout(boxes);
  auto* direction = new QGroupBox("Direction", this);
  auto* directions = new QHBoxLayout(direction);
  Up = new QRadioButton("&Up", direction);
  Down = new QRadioButton("&Down", direction);
  Down->setChecked(true);
  directions->addWidget(Up);
  directions->addWidget(Down);
  options->addWidget(direction);
  left->addLayout(options);
  layout->addLayout(left);
  auto* buttons = new QVBoxLayout;
  auto* findNext = new QPushButton("&Find Next", this);
  findNext->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  buttons->addWidget(findNext);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // Find Next does not close the dialog, so the search can be repeated with the same settings.
  connect(findNext, &QPushButton::clicked, this, [this] {
    if (OnFind) OnFind();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Cancel and the window's close box both end here, so OnClose runs for either, after the base
// class has hidden the dialog.
void TFindDialog::done(int result) {
  QDialog::done(result);
  if (OnClose) OnClose();
}

// The window.

TAStringGridF::TAStringGridF(QWidget* parent) : QWidget(parent) {
  setObjectName("AStringGridF");
  QFont font("Segoe UI", 9);
  setFont(font);
  fLayout = new QHBoxLayout(this);
  fLayout->setContentsMargins(0, 0, 0, 0);
  fLayout->setSpacing(0);
  sg.SetColCount(2);
  sg.SetRowCount(2);
  sg.SetDefaultRowHeight(16);
  sg.SetGridLineWidth(0);
  sg.SetShowSelection(false);
  sgView = new TAdvStringGridView(&sg, this);
  sgView->setObjectName("sg");
  sgView->setFocusPolicy(Qt::ClickFocus);
  fLayout->addWidget(sgView, 1);

  pm1 = new QMenu(this);
  pmFind = pm1->addAction("Find...");
  pmFind->setShortcut(QKeySequence("Ctrl+F"));
  pmFindItem = pm1->addAction("Find Item ...");
  pmFindItem->setShortcut(QKeySequence("Ctrl+Alt+F"));
  // While the action is disabled its shortcut does nothing either. FindItem still checks the task
  // for itself when it runs.
  pmFindItem->setEnabled(false);
  pmShowNumberColumn = pm1->addAction("Show Number Column");
  pmShowCodeColumn = pm1->addAction("Show Code Column");
  for (QAction* hidden : {pmShowNumberColumn, pmShowCodeColumn}) {
    hidden->setVisible(false);
    hidden->setEnabled(false);
  }
  pm1->addSeparator();
  pmRefresh = pm1->addAction("Refresh display");
  pm1->addSeparator();
  pmStudentNameTrailors = pm1->addAction("Student Name Details");
  pm1->addSeparator();
  pmSortStudents = pm1->addAction("Sort Students...");
  pmSortTeachers = pm1->addAction("Sort Teachers...");
  sgView->SetPopupMenu(pm1);
  connect(pmFind, &QAction::triggered, this, [] { OpenFindDialog(); });
  connect(pmFindItem, &QAction::triggered, this, [] { FindItem(); });
  connect(pmRefresh, &QAction::triggered, this, [] { RefreshDisplay(); });
  connect(pmStudentNameTrailors, &QAction::triggered, this, [] { ShowStudentNameDetails(); });

  FindDialog1 = new TFindDialog(this);
  FindDialog1->OnFind = [this] { FindDialog1Find(); };
  // The dialog is a tool window of its own and takes the activation, so the home page has to be
  // activated again once it closes.
  FindDialog1->OnClose = [] {
    if (AHomePageQVF) AHomePageQVF->activateWindow();
  };

  // The callbacks may hold this because sg is a member and cannot outlive the window.
  sg.OnGetCellColor = [this](int col, int row, TGridDrawState, TColor& brush, TGridFont& cellFont) {
    sgGetCellColor(col, row, brush, cellFont);
  };
  sg.OnGetCellRules = [this](int col, int row, TCellRules& rules) { sgGetCellRules(col, row, rules); };
  sg.OnClickCell = [](int, int) { GridClick(); };
  sg.OnKeyDown = [](int& key, TShiftState) {
    if (key == vkSpace && ATaskTreeF && ATaskTreeF->isVisible()) ATaskTreeF->tv->setFocus();
  };
  sg.OnKeyPress = [](QChar& key) {
    if (key == QChar(27)) {
      key = QChar(0);
    } else if (key == u' ') {
      key = QChar(0);
      // Only the pane is told to close: unlike ShowSuppList, this does not write Reg->SuppListShow
      // or update the menu's check mark.
      const auto& setVisible = DisplayConnections().SetSuppListVisible;
      if (setVisible) setVisible(false);
    }
  };
  sg.OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) { sgMouseDown(button, x, y); };
  sg.OnMouseUp = [this](TMouseButton, TShiftState, int, int) {
    fLastClick = {sg.Col(), sg.Row()};
    fPreviousSelection = fLastSelection;
    fLastSelection = sg.Selection();
  };
  // The view takes focus by click only, so this lets the arrow keys work on hovering, but just for
  // tasks that show a selectable kind of item.
  sg.OnMouseEnter = [this] {
    if (Prjct && Prjct->SelectType() != TSelectType::SelectNil) FocusGrid();
  };

  // Creation: the View menu's check marks follow the display options.
  if (AHomePageQVF && Reg) {
    AHomePageQVF->mmTaskTreeShow->setChecked(Reg->TaskTreeShow);
    AHomePageQVF->mmSelectItemShow->setChecked(Reg->SelectItemShow);
    AHomePageQVF->mmSuppListShow->setChecked(Reg->SuppListShow);
  }
  ClearRemembered();
  // Published last, when the grid, its view and its callbacks are ready, because other functions
  // reach them through this pointer.
  AStringGridF = this;
  SetMainGrid(&sg);
}

// A window created later may have taken over both registrations, so each is withdrawn only if it
// still belongs to this window.
TAStringGridF::~TAStringGridF() {
  if (IsMainGrid(sg)) SetMainGrid(nullptr);
  if (AStringGridF == this) AStringGridF = nullptr;
  // Left to the QWidget destructor, the view would be deleted as a child after the member sg had
  // already been destroyed, and would for a moment refer to a dead grid.
  delete sgView;  // the view goes before its grid
  sgView = nullptr;
}

void TAStringGridF::ClearRemembered() {
  Highlighted = {};
  // No column has the number -1, so the next click counts as a change of column and can refresh
  // the supplementary list.
  LastSuppListColumn = -1;
  fPreviousClick = fLastClick = fMouseDownCell = {};
  fPreviousSelection = fLastSelection = {};
}

// The window becomes the panel's parent and so its owner. The stretch equals the grid's, so the
// two share the width when both are shown.
void TAStringGridF::AddPanel(QWidget* panel) {
  panel->setParent(this);
  fLayout->addWidget(panel, 1);
}

void TAStringGridF::SetGridVisible(bool visible) { sgView->setVisible(visible); }
// Asks whether the view itself was hidden. The answer holds even before the window is on screen,
// when isVisible would still be false.
bool TAStringGridF::GridVisible() const { return !sgView->isHidden(); }
void TAStringGridF::FocusGrid() {
  if (sgView->BodyView()) sgView->BodyView()->setFocus();
}

// The base colour is set first and the highlight then overrides it. When Paints answers false,
// brush and font keep the values they came with.
void TAStringGridF::sgGetCellColor(int col, int row, TColor& brush, TGridFont& font) const {
  if (!Paints(sg)) return;
  brush = CellBrushColor(sg, col, row);
  font.Style &= TFontStyles(~fsBold);
  // Fixed cells are left out, so a click that lands on a heading does not paint it as highlighted.
  const bool highlighted = Highlighted.col == col && Highlighted.row == row && !sg.IsFixedCell(col, row);
  if (highlighted || (FindDialogSearchOn && col == sg.Col() && row == sg.Row())) {
    brush = clHighlight;
    font.Color = clWindow;
  }
}

// Last lines and heading lines come from DrawColumnLine and DrawRowLine, both two wide: black to
// the right of a cell, gray below it.
void TAStringGridF::sgGetCellRules(int col, int row, TCellRules& rules) const {
  if (!Paints(sg)) return;
  if (DrawColumnLine(sg, col)) {
    rules.RightWidth = 2;
    rules.RightColor = clBlack;
  }
  if (DrawRowLine(sg, row)) {
    rules.BottomWidth = 2;
    rules.BottomColor = clGray;
  }
}

// A right click moves the current cell to the one under the pointer before the pop-up menu acts,
// so the menu's commands see that cell. Other buttons only leave a note of where they went down.
void TAStringGridF::sgMouseDown(TMouseButton button, int x, int y) {
  if (button != mbRight) {
    fMouseDownCell = {sg.Col(), sg.Row()};
    fMouseDownPoint = QPoint(x, y);
    return;
  }
  sgView->setToolTip(QString());
  sg.SetHint(QString());
  const TGridCoord cell = sg.MouseToCell(x, y);
  if (cell.col > sg.FixedCols() && cell.row > sg.FixedRows()) {
    // The column and the row are set in two steps. With drawing off, the colour rules skip the
    // cell in between; the former state is put back, which may itself have been off.
    const bool drawing = Prjct && Prjct->DrawGrid();
    if (Prjct) Prjct->SetDrawGrid(false);
    GoToCol(sg, cell.col);
    GoToRow(sg, cell.row);
    if (Prjct) Prjct->SetDrawGrid(drawing);
  }
}

void TAStringGridF::FindDialogExecute() {
  // The search text starts as the current cell's text each time the dialog is opened, replacing
  // what was typed before.
  FindDialog1->FindText->setText(CurrentCellText(sg));
  FindDialog1->show();
  FindDialog1->raise();
}

void TAStringGridF::FindDialog1Find() {
  // While the flag is on, sgGetCellColor highlights the grid's current cell, whichever cell was
  // clicked last. It must go off again or the current cell would keep that colour beside
  // Highlighted.
  FindDialogSearchOn = true;
  FindInGrid(sg, {FindDialog1->FindText->text(), FindDialog1->Down->isChecked(), FindDialog1->WholeWord->isChecked(),
                  FindDialog1->MatchCase->isChecked()});
  FindDialogSearchOn = false;
}

// Module services.

TAdvStringGrid* CurrentGrid() { return AStringGridF ? &AStringGridF->sg : nullptr; }
TAStringGridF* CurrentGridForm() { return AStringGridF; }
void SetCurrentGrid(bool Second) { (void)Second; }  // the viewer has the one grid window

// Headings are gray, and in the cycle timetables so are the cells past the last period of a day,
// since days can differ in length.
TColor CellBrushColor(const TAdvStringGrid& grid, int col, int row) {
  if (row < grid.FixedRows() || col < grid.FixedCols()) return clBtnFace;
  if (CycleTimetableTask()) {
    const bool listing = ClssG->FindTTFullNamesListing();
    // The full names listing gives each day or period three rows, starting at row 1: rows 1 to 3
    // give slot 1, and row 4 gives (4 - 1) / 3 + 1 = 2.
    const int slot = listing ? (row - 1) / 3 + 1 : row;
    // Transposed, the columns are days and the slots periods; otherwise the other way round. With
    // six periods on day 2, untransposed, column 7 of slot 2 is beyond and turns gray.
    const bool beyond = RegG->Transpose() ? slot > PrdG->FindNoPeriodsInDay(col) : col > PrdG->FindNoPeriodsInDay(slot);
    if (beyond) return clBtnFace;
  }
  return clWhite;
}

bool DrawColumnLine(const TAdvStringGrid& grid, int col) {
  return col < grid.FixedCols() || col == grid.ColCount() - 1 || CycleTimetableTask();
}

// The last row always closes the grid. In the full names listing the lines fall under rows 3, 6, 9
// and so on, matching the three-row slots of CellBrushColor; in the plain cycle timetable each row
// has one.
bool DrawRowLine(const TAdvStringGrid& grid, int row) {
  if (row < grid.FixedRows() || row == grid.RowCount() - 1) return true;
  if (!CycleTimetableTask()) return false;
  return !ClssG->FindTTFullNamesListing() || row % 3 == 0;
}

// A click in a new column of a column-wise task refreshes the supplementary list; any other click
// may scroll that list to a match. Both ways end with the clicked cell highlighted.
void GridClick() {
  TAStringGridF* form = AStringGridF;
  if (!form || !Prjct) return;
  TAdvStringGrid& sg = form->sg;
  const int col = sg.Col();
  const int row = sg.Row();
  if (col != form->LastSuppListColumn && Prjct->FindIfTaskListsgCols()) {
    // The column's class has to become the current one before RefreshSuppList runs, so that the
    // list is built with it.
    if (ClassListColumnsTask()) ClssNmG->SetTheNumber(ClssNmG->FindNumberFromName(sg.Cells(col, 1), true));
    RefreshSuppList();
    // Remembered so that further clicks in this column do not refresh the list again.
    form->LastSuppListColumn = col;
  } else {
    const TTaskQV task = Task();
    TAdvStringGrid* supp = ConnectedSuppListGrid();
    if ((task == T::TeacherTTD || task == T::RoomTTD) && supp && ConnectedSuppListVisible() &&
        !sg.Cells(1, row).isEmpty()) {
      for (int c = 0; c < supp->ColCount(); ++c)
        if (supp->Cells(c, 4) == sg.Cells(0, row)) {
          GoToCol(*supp, c);
          break;
        }
    }
  }
  form->Highlighted = {col, row};
  sg.Repaint();
}

namespace {

// The picker of a kind of item into its data class; false for a cancelled pick.
bool PickInto(TSelectType type) {
  using S = TSelectType;
  switch (type) {
    case S::SelectTchrG: TchrG->SetTheNumber(PickTeacher()); break;
    case S::SelectRmG: RmG->SetTheNumber(PickRoom()); break;
    case S::SelectRCG: RCG->SetTheNumber(PickRollClass()); break;
    case S::SelectClssNmG: ClssNmG->SetTheNumber(PickClassName()); break;
    case S::SelectStdntG: StdntG->SetTheNumber(PickStudent()); break;
    case S::SelectCAG: CAG->SetTheNumber(PickActivity()); break;
    case S::SelectBlltnG: BlltnG->SetTheNumber(PickBulletin()); break;
    case S::SelectDyG: DyG->SetTheNumber(PickDay()); break;
    // A kind without a picker answers false, and SelectItem then stops before it refills or
    // refreshes anything.
    default: return false;
  }
  return true;
}

}  // namespace

void SelectItem() {
  if (!Prjct || !PickInto(Prjct->SelectType())) return;
  // The select-item list and the heading are brought up to date before the display is refreshed
  // for the new item.
  if (TaskUsesSelectItem()) {
    FillSelectItemList(true);
    ShowSelectedItemHeading();
  }
  RefreshDisplay();
}

// Answers whether the display can go ahead. It is false for no records, for a pick of zero or
// less, and for a kind without a picker; the current item then stays as it was.
bool PickItemAtStart(TSelectType SelectType) {
  // With the select-item pane showing, the choice is made there, so no picker is opened.
  if (Reg && Reg->SelectItemShow) return true;
  using S = TSelectType;
  // One row per kind lets the steps after the switch be written once. The setters are lambdas
  // without captures, which convert to plain function pointers.
  struct TKind {
    int records;
    const char* message;
    int (*pick)();
    void (*set)(int);
  };
  TKind kind{};
  switch (SelectType) {
    case S::SelectTchrG:
      kind = {TchrG->NoRecords(), "There are no teachers records to display", PickTeacher,
              [](int n) { TchrG->SetTheNumber(n); }};
      break;
    case S::SelectRmG:
      kind = {RmG->NoRecords(), "There are no rooms records to display", PickRoom, [](int n) { RmG->SetTheNumber(n); }};
      break;
    case S::SelectRCG:
      kind = {RCG->NoRecords(), "There are no roll classes records to display", PickRollClass,
              [](int n) { RCG->SetTheNumber(n); }};
      break;
    case S::SelectClssNmG:
      kind = {ClssNmG->NoRecords(), "There are no class records to display", PickClassName,
              [](int n) { ClssNmG->SetTheNumber(n); }};
      break;
    case S::SelectStdntG:
      kind = {StdntG->NoRecords(), "There are no students records to display", PickStudent,
              [](int n) { StdntG->SetTheNumber(n); }};
      break;
    case S::SelectCAG:
      kind = {CAG->NoRecords(), "There are no calendar activity records to display", PickActivity,
              [](int n) { CAG->SetTheNumber(n); }};
      break;
    case S::SelectBlltnG:
      kind = {BlltnG->NoRecords(), "There are no bulletin records to display", PickBulletin,
              [](int n) { BlltnG->SetTheNumber(n); }};
      break;
    default: return false;
  }
  if (kind.records == 0) {
    ShowInformation(kind.message);
    return false;
  }
  const int picked = kind.pick();
  if (picked <= 0) return false;
  kind.set(picked);
  return true;
}

void FindItem() {
  TAdvStringGrid* grid = CurrentGrid();
  if (!Prjct || !grid || !Prjct->FindIfTaskFindStudent()) return;
  const int student = PickStudent();
  // No pick and a student who is not in the list both come to -1 and so to the same message.
  const int row = student > 0 ? RowOfStudent(*grid, student) : -1;
  if (row < 0) {
    ShowInformation("Name is not on list");
    return;
  }
  GoToRow(*grid, row);
  grid->Repaint();
}

void OpenFindDialog() {
  if (AStringGridF) AStringGridF->FindDialogExecute();
}

void ShowStudentNameDetails() {
  if (!EditStudentNameDetails()) return;
  const TTaskQV task = Task();
  // In these tasks the selectable items are students, so their names in the list and heading have
  // to be rebuilt in the new form too.
  if (task == T::StudentTT || task == T::StudentTTD) {
    FillSelectItemList(true);
    ShowSelectedItemHeading();
  }
  RefreshDisplay();
}

// Brings a column into the data area, for use after the grid's contents change. A grid without
// data cells gives the column back unchanged and leaves Highlighted alone.
int ClampColumn(TAdvStringGrid& grid, int col) {
  if (!HasDataCells(grid)) return col;
  // In class list tasks the current class decides, not the column passed in: its column may have
  // moved. If no column carries its name, the passed column is kept.
  if (ClassListColumnsTask()) {
    const QString klass = ClssNmG->ListName(ClssNmG->TheNumber(), true);
    for (int c = 0; c < grid.ColCount(); ++c)
      if (grid.Cells(c, 1) == klass) {
        col = c;
        break;
      }
  }
  // With 5 columns, 1 of them fixed, columns 1 to 4 stand and 7 becomes 1.
  if (col < grid.FixedCols() || col > grid.ColCount() - 1) col = grid.FixedCols();
  // Only the main grid has a highlighted cell, so clamping another grid must not move it.
  if (AStringGridF && &grid == &AStringGridF->sg) AStringGridF->Highlighted.col = col;
  return col;
}

// As ClampColumn, but by range alone: with 10 rows, 2 of them fixed, row 12 becomes 2.
int ClampRow(TAdvStringGrid& grid, int row) {
  if (!HasDataCells(grid)) return row;
  if (row <= grid.FixedRows() || row > grid.RowCount() - 1) row = grid.FixedRows();
  if (AStringGridF && &grid == &AStringGridF->sg) AStringGridF->Highlighted.row = row;
  return row;
}

}  // namespace corvelle
