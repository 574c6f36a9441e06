/*
 * Shows a secondary list in a pane beside the main grid and lets a click in it choose a student.
 * There is one registered pane, gPane, created hidden inside the grid window. FillSuppList picks
 * the content by the current task, then shows the pane or hides it, and notes in gFilled whether
 * there was anything to list. A click counts only while the pane is filled, and
 * StudentFromSuppList uses it up.
 */
#include "viewers/version81/ui/supp_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/grid/adv_string_grid_view.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/class_lists.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_dispatch.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/memo_window.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/ui/viewer_icons.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

TASuppListF* gPane = nullptr;
// Tells whether the last fill of the pane's own grid listed something; filling another grid leaves
// it as it was.
bool gFilled = false;
bool gClicked = false;
bool gCreating = false;

void EnablePrintCommand(bool enabled) {
  if (AHomePageQVF && AHomePageQVF->mmPrintSupplementaryList) AHomePageQVF->mmPrintSupplementaryList->setEnabled(enabled);
}

QColor Paint(TColor colour) { return ColorToQColor(colour); }

}  // namespace

TASuppListF::TASuppListF(QWidget* parent) : QWidget(parent) {
  gCreating = true;
  setObjectName("ASuppListF");
  setWindowTitle("Supplementary List");
  setMinimumSize(100, 100);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlGrd2Top = new QWidget(this);
  pnlGrd2Top->setObjectName("pnlGrd2Top");
  pnlGrd2Top->setMinimumHeight(25);  // and higher where the caption takes more lines
  auto* top = new QHBoxLayout(pnlGrd2Top);
  top->setContentsMargins(0, 0, 0, 0);
  lbl = new QLabel(" Supplementary List", pnlGrd2Top);
  lbl->setObjectName("lbl");
  lbl->setAutoFillBackground(true);
  lbl->setStyleSheet("background-color: rgb(187, 212, 248); color: rgb(28, 47, 103);");
  QFont font("Segoe UI");
  font.setPixelSize(12);
  font.setBold(true);
  lbl->setFont(font);
  lbl->setMinimumWidth(10);
  lbl->setTextFormat(Qt::PlainText);
  lbl->setWordWrap(true);
  top->addWidget(lbl, 1);
  sbPrintSuppList = new QToolButton(pnlGrd2Top);
  sbPrintSuppList->setObjectName("sbPrintSuppList");
  sbPrintSuppList->setFixedSize(23, 23);
  sbPrintSuppList->setToolTip("Print supplementary list");
  sbPrintSuppList->setIcon(Glyph("Print"));
  top->addWidget(sbPrintSuppList);
  layout->addWidget(pnlGrd2Top);
  sg.SetColCount(2);
  sg.SetRowCount(2);
  sg.SetFont({"Segoe UI", 9, clWindowText, 0});
  // Follows SetFont because the line height is taken from the grid; 16 is the least a row gets.
  sg.SetDefaultRowHeight(std::max(16, LineRowHeight(sg)));
  sg.SetFixedColor(clBtnFace);
  sg.SetHint("right click for popup menu");
  sg.OnClickCell = [this](int, int) { sgClick(); };
  // The hint about the popup menu goes away at the first right click.
  sg.OnMouseDown = [this](TMouseButton button, TShiftState, int, int) {
    if (button == mbRight) sg.SetHint(QString());
  };
  sgView = new TAdvStringGridView(&sg, this);
  sgView->OnDrawCell = [this](int col, int row, QPainter& painter, const QRect& rect) { sgDrawCell(col, row, painter, rect); };
  layout->addWidget(sgView, 1);
  pm1 = new QMenu(this);
  pmSuppListAlign = pm1->addAction("Float / Align Right");
  connect(pmSuppListAlign, &QAction::triggered, this, [this] { pmSuppListAlignClick(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { pm1->popup(mapToGlobal(at)); });
  connect(sbPrintSuppList, &QToolButton::clicked, this, [this] { sbPrintSuppListClick(); });
  resize(Reg ? Reg->AlignDefaultWidth : 200, height());
  setFixedWidth(Reg ? Reg->AlignDefaultWidth : 200);
  gCreating = false;
}

TASuppListF::~TASuppListF() {
  // The window that owns the pane may delete it, so the pointer is cleared here and not just in
  // FreeSuppListPane. The test keeps it when some other instance is destroyed.
  if (gPane == this) gPane = nullptr;
}

void TASuppListF::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  pmSuppListAlign->setText("Float / Align Right");
  for (QAction* action : pm1->actions()) action->setVisible(action == pmSuppListAlign);
}

void TASuppListF::pmSuppListAlignClick() {
  if (gCreating) return;
  QWidget* host = AStringGridF;
  if (fDocked) {
    // The spot, 500 pixels in from the host's left edge, is worked out before the pane is
    // detached. Changing the parent or the window flags hides a widget, hence the show() in both
    // branches.
    const QPoint at = host ? host->mapToGlobal(QPoint(500, 0)) : pos();
    setParent(host, Qt::Tool);
    move(at);
    fDocked = false;
    show();
  } else {
    fDocked = true;
    setWindowFlags(Qt::Widget);
    if (AStringGridF) AStringGridF->AddPanel(this);
    show();
  }
}

void TASuppListF::FitWidth() {
  int width = Reg ? Reg->AlignDefaultWidth : 200;
  const int fixed = sg.FixedCols();
  if (fixed > 0 && sg.ColCount() > fixed) {
    const QTableView* body = sgView->BodyView();
    const int frame = body ? 2 * body->frameWidth() : 0;
    int columns = 0;
    for (int col = fixed; col < sg.ColCount(); ++col) columns += sg.ColWidths(col);
    // Example: a heading column of 80, list columns of 150, a scroll bar of 17 and a frame of 2
    // want 249. With a setting of 200, a host 900 wide gives 249, but a host 400 wide caps it at
    // 200. The setting itself is not capped, so in a host 300 wide the pane still takes 200.
    const int wanted = sg.FixedWidth() + columns + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + frame;
    const int most = parentWidget() && fDocked ? parentWidget()->width() / 2 : wanted;
    width = std::max(width, std::min(wanted, most));
  }
  // A floating pane keeps the width it has.
  if (fDocked) setFixedWidth(width);
}

void TASuppListF::sbPrintSuppListClick() {
  const auto& print = DisplayConnections().ShowPrintOptions;
  if (print) print(TPrintSource::SuppList, TPrintLayout::Normal);
}

// Copying gFilled means that a click on an unfilled pane is not remembered.
void TASuppListF::sgClick() { gClicked = gFilled; }

void TASuppListF::sgDrawCell(int col, int row, QPainter& painter, const QRect& rect) {
  TColor background = sg.IsFixedCell(col, row) ? sg.FixedColor() : clWindow;
  TColor text = clWindowText;
  // The current cell is highlighted only among the list cells; fixed cells keep their own colour.
  if (background == clWindow && col == sg.Col() && row == sg.Row()) {
    background = clHighlight;
    text = clWindow;
  }
  if (IsDarkColour(background)) text = clWhite;
  painter.fillRect(rect, Paint(background));
  painter.setPen(Paint(text));
  painter.setFont(sgView->font());
  painter.drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, sg.CellRef(col, row));
  // The line covers the bottom two pixels of the cell and is drawn last so that the background
  // doesn't hide it.
  if (SuppListRowLine(sg, row)) painter.fillRect(QRect(rect.left(), rect.bottom() - 1, rect.width(), 2), Qt::gray);
}

// Not a plain query: it also shows or hides the pane by its setting and switches the print
// command. The answer can be narrower than the setting: a teacher's cycle timetable needs at least
// one teacher, and a task that lists grid columns needs a main grid with more than one row. Other
// tasks follow the setting alone.
bool SuppListAvailable() {
  const bool on = Reg && Reg->SuppListShow;
  if (gPane) gPane->setVisible(on);
  bool result = on;
  if (result && Prjct) {
    if (Prjct->TaskQV() == TTaskQV::TeacherTT)
      result = TchrG->NoRecords() > 0;
    else if (Prjct->FindIfTaskListsgCols())
      result = MainGrid() && MainGrid()->RowCount() > 1;
  }
  EnablePrintCommand(result);
  return result;
}

void FillSuppList(TAdvStringGrid& grid) {
  // SuppListAvailable stands first so that the pane and the print command are updated even without
  // a project.
  bool filled = SuppListAvailable() && Prjct;
  if (filled) {
    switch (Prjct->TaskQV()) {
      case TTaskQV::TeacherTT: ListTeacherDutiesAndLoad(grid); break;
      case TTaskQV::TeacherTTD: ListTeacherClassListsToday(grid); break;
      case TTaskQV::RoomTTD: ListRoomClassListsToday(grid); break;
      default:
        if (Prjct->FindIfTaskListsgCols() && MainGrid()) {
          // A remembered column above 0 wins; otherwise the main grid's current column is copied.
          const int col = AStringGridF && AStringGridF->LastSuppListColumn > 0 ? AStringGridF->LastSuppListColumn
                                                                              : MainGrid()->Col();
          CopyColumnToGrid(grid, *MainGrid(), col);
        } else {
          filled = false;
        }
    }
  }
  if (filled) SetGridTitle(grid, SuppListTitle(false));
  // Another grid can be filled with the same list, and then the pane's width and gFilled stay
  // untouched. For the pane's own grid, the width is fitted before it is shown.
  if (IsSuppListGrid(grid)) {
    if (filled) gPane->FitWidth();
    gFilled = filled;
    gPane->setVisible(filled);
    EnablePrintCommand(filled);
  }
}

// A name that isn't found gives no number above 0 and leaves the current student alone. The click
// is forgotten in every case, so it can't act on a later task.
void StudentFromSuppList() {
  if (gClicked && gPane && gPane->isVisible()) {
    const int student = StdntG->FindNumberFromName(CurrentCellText(gPane->sg), true);
    if (student > 0) StdntG->SetTheNumber(student);
  }
  gClicked = false;
}

TASuppListF* SuppListPane() { return gPane; }
TAdvStringGrid* SuppListGrid() { return gPane ? &gPane->sg : nullptr; }
bool IsSuppListGrid(const TAdvStringGrid& grid) { return gPane && &gPane->sg == &grid; }

// With one fixed row and ten rows in all, rows 0 and 9 get the line.
bool SuppListRowLine(const TAdvStringGrid& grid, int row) { return row < grid.FixedRows() || row == grid.RowCount() - 1; }

// Returns the existing pane on later calls, and null as long as there is no grid window to hold
// it.
TASuppListF* CreateSuppListPane() {
  if (gPane || !AStringGridF) return gPane;
  gPane = new TASuppListF(AStringGridF);
  AStringGridF->AddPanel(gPane);
  gPane->hide();
  return gPane;
}

// The destructor resets gPane, so a second call deletes null, which does nothing.
void FreeSuppListPane() { delete gPane; }

}  // namespace corvelle
