/*
 * Runs the supplementary list pane that sits beside the main display: its docking and floating,
 * its grid or memo contents, and what a click in it makes current. The free functions act on
 * whichever of two panes SetSuppList last chose, reached through GetSuppList, which can be null. A
 * pane is positioned by hand, while the host layout's margins keep its strip free, so each change
 * of alignment, size or visibility has to pass through ReserveDockSpace. Floating places are kept
 * per task in RegCore, in host coordinates. Work belonging to other units is reached through
 * SuppListSlots, whose entries may be unbound.
 */
#include "core/frame_hooks.h"
#include "ui/grid/supp_list_form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/grid_utils.h"
#include "core/in_list.h"
#include "core/messages.h"
#include "core/student_tt.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_change.h"
#include "core/the_number.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "ui/frame/header_form.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

TSuppListF* SuppListF = nullptr;
TSuppListF* SuppListF2 = nullptr;
// Branch name of the task at the pane's last genuine show; showEvent writes it and hideEvent
// compares it with PlacedForTask before storing a place.
QString ATaskName;
// Set from sg2ClickActive by a click in the list and used up by SetFocusOnDisplayChange, which
// clears it so that one click is applied once.
bool UpdateTheNumber = false;

namespace {

bool SecondPaneCurrent = false;

bool StoresSwitchInRegCore() {
  const TModule module = ProjectModule();
  return module == SO || module == TD || module == DOM;
}

// QV keeps the switch in RegG; SO, TD and DOM keep it in RegCore. Any other module, or a missing
// settings object, reads as off.
bool SuppListSwitch() {
  if (ProjectModule() == QV) return RegG && RegG->fSuppListShow;
  return StoresSwitchInRegCore() && RegCore && RegCore->fSuppListShow;
}

QToolButton* StripButton(QWidget* parent, const char* name, const QString& hint, const QString& glyph) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setIcon(ProgramGlyph(glyph));
  button->setFixedSize(25, 23);
  return button;
}

void SetNumberOfRecord(const TBaseName* record, TListNumber kind) {
  // A null record leaves the current number of that kind as it was, so lookups that find nothing
  // can be passed straight in.
  if (record) SetTheNumber(record->GetOrderNo(), kind);
}

// The class name, class group and roll class of a group-row identifier's class become current; answers
// the class, null when none has the identifier.
TClassTD* SetItemsOfGroupRowID(const QString& AGroupRowID) {
  TClassTD* cls = ClassObjFromClassGroupRowID(AGroupRowID);
  if (!cls) return nullptr;
  if (TClassGroupTD* group = cls->GetClassGroup()) {
    SetNumberOfRecord(group->GetRollClass(), lnRollClassTD);
    SetNumberOfRecord(group, lnClassGroupTD);
  }
  SetNumberOfRecord(cls->GetClassName(), lnClassNameTD);
  return cls;
}

// The first column from AFrom whose heading is the text; -1 when none is.
int HeadingColumn(const TAdvStringGrid* asg, const QString& AHeading, int AFrom) {
  for (int col = AFrom; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == AHeading) return col;
  return -1;
}

void SetClassOfGroupRowID(const QString& AGroupRowID) {
  if (TClassTD* cls = SetItemsOfGroupRowID(AGroupRowID)) TheClassTDObj = cls;
}

}  // namespace

TSuppListSlots& SuppListSlots() {
  // A function-local static is built on first use, so other units can bind their hooks whatever
  // the order in which static objects are initialised.
  static TSuppListSlots hooks;
  return hooks;
}

QStringList PendingSuppListSlots() {
  const TSuppListSlots& s = SuppListSlots();
  // The callers in this unit test a hook before using it, so an unbound one makes its command do
  // nothing; this list is how such a gap becomes visible.
  const std::pair<const char*, bool> bound[] = {
      {"GridSource", bool(s.SetGridSource)},
      {"OpenEmailForm", bool(s.OpenEmailForm)},
      {"PrintGridClickSupp", bool(s.PrintGridClickSupp)},
      {"TheSuppListTitleSO", bool(s.TheSuppListTitleSO)},
      {"TheSuppListTitleTD", bool(s.TheSuppListTitleTD)},
      {"TheSuppListTitleDO", bool(s.TheSuppListTitleDO)},
      {"ChangeRoomInSupplist", bool(s.ChangeRoomInSupplist)},
      {"ConnectConstraintRow", bool(s.ConnectConstraintRow)},
      {"DPReplacementsF.asgTop", bool(s.EmailStudentsActive)},
      {"ClashMatrixReportForGroupClashTD", bool(s.ClashMatrixReportForGroupClashTD)},
  };
  QStringList pending;
  for (const auto& [name, isBound] : bound)
    if (!isBound) pending << QString::fromLatin1(name);
  return pending;
}

TSuppListF::TSuppListF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  // asg is a plain pointer to the grid that fGrid owns, and is valid for as long as the pane is.
  asg = fGrid.get();
  setObjectName(QStringLiteral("TSuppListF"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlGrd2Top = new QWidget(this);
  pnlGrd2Top->setObjectName(QStringLiteral("pnlGrd2Top"));
  auto* strip = new QHBoxLayout(pnlGrd2Top);
  strip->setContentsMargins(2, 1, 2, 1);
  lbl = new QLabel(pnlGrd2Top);
  lbl->setObjectName(QStringLiteral("lbl"));
  lbl->setTextFormat(Qt::PlainText);
  lbl->setMinimumWidth(10);
  lbl->setWordWrap(true);  // a title longer than the pane is wide goes on over more lines
  strip->addWidget(lbl, 1);
  pnlButtons = new QWidget(pnlGrd2Top);
  pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
  auto* buttons = new QHBoxLayout(pnlButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(0);
  sbEmailSuppList = StripButton(pnlButtons, "sbEmailSuppList", QStringLiteral("Email supplementary list"),
                                QStringLiteral("Email"));
  sbPrintSuppList = StripButton(pnlButtons, "sbPrintSuppList", QStringLiteral("Print supplementary list"),
                                QStringLiteral("Print"));
  buttons->addWidget(sbEmailSuppList);
  buttons->addWidget(sbPrintSuppList);
  strip->addWidget(pnlButtons);
  layout->addWidget(pnlGrd2Top);

  pm1 = new QMenu(this);
  pmMakeSelectedItems = pm1->addAction(QStringLiteral("Make Supplementary List Selected Items"));
  pmSuppListAlign = pm1->addAction(QStringLiteral("Float / Align Right - this display only"));
  pmSuppListAlignDefault = pm1->addAction(QStringLiteral("Align Right - all displays"));
  pmSuppListAlignBottom = pm1->addAction(QStringLiteral("Align Bottom / Align Right"));
  connect(pmMakeSelectedItems, &QAction::triggered, this, [this] { MakeListSelectedItems(asg); });
  connect(pmSuppListAlign, &QAction::triggered, this, [this] { pmSuppListAlignClick(); });
  connect(pmSuppListAlignDefault, &QAction::triggered, this, [this] { pmSuppListAlignDefaultClick(); });
  connect(pmSuppListAlignBottom, &QAction::triggered, this, [this] { pmSuppListAlignBottomClick(); });

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pm1->popup(Memo1->mapToGlobal(at)); });
  Memo1->hide();
  layout->addWidget(Memo1, 1);
  asgView = new TAdvStringGridView(asg, this);
  asgView->setObjectName(QStringLiteral("asg"));
  asgView->SetPopupMenu(pm1);
  layout->addWidget(asgView, 1);
  // A single click is answered for the current pane's grid, found through GetSuppListAsg, whereas
  // a double click hands over this pane's own grid.
  asg->OnClickCell = [](int, int) { sg2ClickResponse(); };
  asg->OnDblClickCell = [this](int, int) { sg2DblClickResponse(asg); };
  asg->OnGetCellColor = [this](int col, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    // The brush must be settled first, because the font colour is worked out from the final
    // background.
    brush = BrushColorSuppList(asg, col, row, brush);
    font.Color = FontColorSupplist(brush, font.Color);
  };

  connect(sbEmailSuppList, &QToolButton::clicked, this, [this] { sbEmailSuppListClick(); });
  connect(sbPrintSuppList, &QToolButton::clicked, this, [this] { sbPrintSuppListClick(); });
  // The window frame of a floating pane carries the name; a docked pane has no frame.
  setWindowTitle(QStringLiteral("Supplementary List"));
  setAutoFillBackground(true);  // a floating pane covers the display below it
  lbl->setText(QStringLiteral(" Supplementary List"));
  lbl->setToolTip(lbl->text());
  if (StoresSwitchInRegCore() && RegCore) fDockWidth = RegCore->fAlignDefaultWidth;
  fHost = parent;
  // The pane is not in the host's layout, so nothing would move it when the host changes size;
  // eventFilter watches for the resize and places it again.
  if (parent) parent->installEventFilter(this);
  PlaceDocked();
  // Cleared last, since the alignment menu handlers return at once while it is set.
  fCreating = false;
}

TSuppListF::~TSuppListF() = default;

// ARect is in host coordinates. Floating uses all of it, Right takes just its width, and Bottom
// ignores it. An empty rectangle, as closeEvent and the menu pass for Right, keeps the present
// dock width.
void TSuppListF::SetAlign(TSuppListAlign AAlign, const QRect& ARect) {
  fAlign = AAlign;
  // The change between window and child comes before any geometry, because a window is placed in
  // screen coordinates and a child in those of its parent.
  Reparent(AAlign == TSuppListAlign::Floating);
  if (AAlign == TSuppListAlign::Floating) {
    const QPoint origin = fHost ? fHost->mapToGlobal(QPoint(0, 0)) : QPoint();
    setGeometry(ARect.translated(origin));
    ReserveDockSpace();
    raise();
    return;
  }
  if (AAlign == TSuppListAlign::Right && ARect.width() > 0) fDockWidth = ARect.width();
  PlaceDocked();
}

// A floating pane is a tool window over the main window; a docked one a child of the display.
void TSuppListF::Reparent(bool AFloating) {
  if (!fHost || isWindow() == AFloating) return;
  // setParent hides a widget, so the state is read beforehand and restored afterwards.
  // fReparenting tells showEvent and hideEvent that this is no real show or hide, which keeps them
  // from touching the task name and the stored places.
  const bool shown = !isHidden();
  fReparenting = true;
  if (AFloating)
    setParent(fHost->window(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  else
    setParent(fHost, Qt::Widget);
  if (shown) show();
  fReparenting = false;
}

// Gives the pane's place in host coordinates whether it floats or not, undoing the translation
// made in SetAlign. With the host at screen point (100, 50), a window at (600, 150) answers (500,
// 100), a value that stays right when the main window is moved.
QRect TSuppListF::PlaceRect() const {
  if (!isWindow() || !fHost) return geometry();
  return QRect(fHost->mapFromGlobal(geometry().topLeft()), geometry().size());
}

void TSuppListF::MoveTo(const QPoint& AHostPoint) {
  if (isWindow() && fHost)
    setGeometry(QRect(fHost->mapToGlobal(AHostPoint), size()));
  else
    move(AHostPoint);
}

void TSuppListF::SetHost(QWidget* AHost) {
  if (AHost == fHost) return;
  // With no new host this is false, so the pane stays hidden until it is given one and shown
  // again.
  const bool shown = !isHidden() && AHost;
  if (fHost) {
    fHost->removeEventFilter(this);
    if (fHost->layout()) {  // the old display gets its strip back
      fHost->layout()->setContentsMargins(0, 0, 0, 0);
      fHost->setMinimumWidth(0);
    }
  }
  fHost = AHost;
  fReparenting = true;
  // Without a host the pane loses its parent, so deleting the old display does not delete the pane
  // with it. The hide happens under fReparenting, so no place is stored for it.
  if (!AHost) {
    hide();
    setParent(nullptr);
  } else if (fAlign != TSuppListAlign::Floating) {
    setParent(AHost, Qt::Widget);
  }
  fReparenting = false;
  if (!AHost) return;
  AHost->installEventFilter(this);
  PlaceDocked();
  if (shown) show();
}

// Closing the floating window docks the pane back on the right.
void TSuppListF::closeEvent(QCloseEvent* event) {
  if (fAlign != TSuppListAlign::Floating) return QWidget::closeEvent(event);
  // An ignored close event leaves the window shown, so Reparent finds it visible and shows it
  // again as a docked child.
  event->ignore();
  SetAlign(TSuppListAlign::Right);
}

// A docked pane takes its strip of the host's area from the display beside it; a floating one gives it back.
// The strip comes out of the display's own width: the host keeps the minimum it has without the pane, so
// that the window never grows for it.
void TSuppListF::ReserveDockSpace() {
  QWidget* host = fHost;
  if (!host || !host->layout()) return;
  // isVisibleTo asks whether the pane would show once its host does, so the strip is reserved even
  // before the host is on screen. A hidden pane reserves nothing.
  const bool docked = fAlign != TSuppListAlign::Floating && isVisibleTo(host);
  const int right = docked && fAlign == TSuppListAlign::Right ? DockedWidth() : 0;
  QLayout* layout = host->layout();
  // The minimum has to be measured with the margins at zero, or the strip would be counted in it:
  // a display needing 600 beside a strip of 200 would demand 800. The explicit minimum then
  // overrides the larger one the layout asks for once the margin is set. An unchanged strip needs
  // no new measurement.
  if (right > 0 && layout->contentsMargins().right() != right) {
    layout->setContentsMargins(0, 0, 0, 0);
    host->setMinimumWidth(0);
    host->setMinimumWidth(layout->minimumSize().width());
  } else if (right == 0) {
    host->setMinimumWidth(0);
  }
  layout->setContentsMargins(0, 0, right, docked && fAlign == TSuppListAlign::Bottom ? fBottomHeight : 0);
}

// The strip is reserved first, also for a floating pane, whose share goes back to the display. In
// a host of 1000 by 600, a right pane 250 wide lands at (750, 0) with the full height; a bottom
// pane 150 high lands at (0, 450) with the full width.
void TSuppListF::PlaceDocked() {
  const QWidget* host = fHost;
  ReserveDockSpace();
  if (fAlign == TSuppListAlign::Floating) return;
  const QSize area = host ? host->size() : size();
  if (fAlign == TSuppListAlign::Right)
    setGeometry(area.width() - DockedWidth(), 0, DockedWidth(), area.height());
  else
    setGeometry(0, area.height() - fBottomHeight, area.width(), fBottomHeight);
}

int TSuppListF::DockedWidth() const {
  // While the memo replaces the grid, the list's column widths do not matter and the plain dock
  // width applies.
  if (!fHost || !asgView || asgView->isHidden()) return fDockWidth;
  // The list may widen the pane up to half the host, but never narrows it below fDockWidth. With a
  // dock width of 200, a list of 450 and a host of 800, the result is max(200, min(450, 400)) =
  // 400.
  return std::max(fDockWidth, std::min(fListWidth, fHost->width() / 2));
}

void TSuppListF::FitToList() {
  // A grid without scrolling columns leaves 0 here, which makes DockedWidth fall back to
  // fDockWidth. Otherwise the sum includes the vertical scroll bar and both frame edges, so that
  // the last column is not cut off.
  fListWidth = 0;
  if (asg && asg->ColCount() > asg->FixedCols()) {
    int columns = 0;
    for (int col = asg->FixedCols(); col < asg->ColCount(); ++col) columns += asg->ColWidths(col);
    const QTableView* body = asgView ? asgView->BodyView() : nullptr;
    fListWidth = asg->FixedWidth() + columns + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                 (body ? 2 * body->frameWidth() : 0);
  }
  if (fAlign == TSuppListAlign::Right) PlaceDocked();
}

bool TSuppListF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fHost && event->type() == QEvent::Resize) PlaceDocked();
  // The resize is observed and not consumed, so the host still handles it itself.
  return QWidget::eventFilter(watched, event);
}

void TSuppListF::pmSuppListAlignBottomClick() {
  if (fCreating) return;
  SetAlign(fAlign == TSuppListAlign::Bottom ? TSuppListAlign::Right : TSuppListAlign::Bottom);
}

void TSuppListF::pmSuppListAlignClick() {
  if (fCreating) return;
  if (fAlign == TSuppListAlign::Floating) {
    SetAlign(TSuppListAlign::Right);
    return;
  }
  // The 500 is measured from the host's left edge, as SetAlign adds the host's screen origin.
  // Height, width and vertical position carry over from the docked pane.
  SetAlign(TSuppListAlign::Floating, QRect(500, PlaceRect().y(), width(), height()));
}

void TSuppListF::pmSuppListAlignDefaultClick() {
  if (fCreating) return;
  // Outside QV, answering no leaves both the stored places and the pane untouched. Answering yes
  // drops the stored floating places of all tasks; QV just docks this pane.
  if (ProjectModule() != QV) {
    if (!ShowQuestion(QStringLiteral("Align Supplementary List to right - all displays?"))) return;
    if (RegCore) RegCore->ListAlignRecords.clear();
  }
  SetAlign(TSuppListAlign::Right);
}

void TSuppListF::sbEmailSuppListClick() {
  const TSuppListSlots& hooks = SuppListSlots();
  if (hooks.SetGridSource) hooks.SetGridSource(1);
  if (hooks.OpenEmailForm) hooks.OpenEmailForm(-1);
}

void TSuppListF::sbPrintSuppListClick() {
  const TSuppListSlots& hooks = SuppListSlots();
  // The flag is true when the memo, not the grid, is what the pane is showing.
  if (hooks.PrintGridClickSupp) hooks.PrintGridClickSupp(!Memo1->isHidden());
}

void TSuppListF::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ReserveDockSpace();
  // Spontaneous events come from the window system, for instance when a minimised window is
  // restored. They and reparenting change no task, so the menu state, alignment check and task
  // name are left alone; the strip above is still brought up to date.
  if (event->spontaneous() || fReparenting) return;
  pmMakeSelectedItems->setEnabled(Project && Project->FindIfTaskHasSelectedItemInSuppList());
  if (ProjectModule() != QV && RegCore && this == GetSuppList()) RegCore->CheckSuppListAlign();
  ATaskName = BranchNameFromTask(false);
}

void TSuppListF::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ReserveDockSpace();
  if (event->spontaneous() || fReparenting || ProjectModule() == QV || !RegCore || this != GetSuppList()) return;
  // PlacedForTask is set when SetSuppListAlign positions the pane. If it differs from the task the
  // pane was shown for, the present geometry belongs to another task and storing it would
  // overwrite the wrong record.
  if (ATaskName != PlacedForTask) return;
  RegCore->SetSuppListAlignRecords(ATaskName);
}

// Redirects what every GetSuppList caller works on. The choice stays in force until the next call,
// so code that switches to the second pane has to switch back when it is done.
void SetSuppList(bool SecondForm) { SecondPaneCurrent = SecondForm; }

TSuppListF* GetSuppList() { return SecondPaneCurrent ? SuppListF2 : SuppListF; }

TAdvStringGrid* GetSuppListAsg() {
  TSuppListF* pane = GetSuppList();
  return pane ? pane->asg : nullptr;
}

QPlainTextEdit* GetSuppListMemo() {
  TSuppListF* pane = GetSuppList();
  return pane ? pane->Memo1 : nullptr;
}

bool SuppListFloating(const TSuppListF* pane) { return pane && pane->Align() == TSuppListAlign::Floating; }

bool SuppListDockedRight(const TSuppListF* pane) { return pane && pane->Align() == TSuppListAlign::Right; }

void SuppListApplyPlace(TSuppListF* pane, bool ADocked, const QRect& AFloatingRect) {
  // Bottom cannot result from this: a bottom pane becomes docked right or floating. AFloatingRect
  // matters in both cases, because SetAlign takes a docked pane's width from it when that is
  // positive.
  if (pane) pane->SetAlign(ADocked ? TSuppListAlign::Right : TSuppListAlign::Floating, AFloatingRect);
}

QPoint SuppListClearOfPoint(const QRect& AList, bool AFloating, const QSize& AWindow, const QRect& AGrid,
                            const QPoint& APoint) {
  int L = AList.left();
  int T = AList.top();
  const int W = AList.width();
  const int H = AList.height();
  if (AFloating && L > AWindow.width()) L = AWindow.width() - W;
  if (AFloating && T > AWindow.height()) T = AWindow.height() - H;
  const int X = APoint.x();
  const int Y = APoint.y();
  // The pane is in the way when it comes within 10 pixels of the point on both axes. Handing back
  // the unchanged corner is how CheckSuppListAlign learns that no move is needed.
  if (L >= X + 10 || X - 10 >= L + W || T >= Y + 10 || Y - 10 >= T + H) return AList.topLeft();
  // A pane wider than high moves vertically, any other sideways, to the opposite part of the grid.
  // For a pane 200 by 300 at (100, 100), a point at (150, 200) and a grid 800 wide at 0, the right
  // edge 300 is not past the middle 400, so it moves to left 800 - 200 = 600. Starting from left
  // 500 it would move to 10.
  if (H < W) {
    const int top = AGrid.height() / 2 < T + H ? AGrid.top() + 10 : AGrid.top() + AGrid.height() - H;
    return QPoint(AList.left(), top);
  }
  const int left = AGrid.width() / 2 < L + W ? AGrid.left() + 10 : AGrid.left() + AGrid.width() - W;
  return QPoint(left, AList.top());
}

void SetSuppListAlignRecords(TRegCore& ARegCore, const QString& ATaskName) {
  TSuppListF* list = GetSuppList();
  // Just floating places are recorded, and a docked pane is represented by having no record. With
  // no records and a docked pane there is nothing to remove.
  if (!list || (ARegCore.ListAlignRecords.isEmpty() && !SuppListFloating(list))) return;
  if (!SuppListFloating(list)) {
    ARegCore.AlignRecordsRemove(ATaskName);
    return;
  }
  const QRect at = list->PlaceRect();
  const int index = ARegCore.FindAlignRecordIndexFromTask(ATaskName);
  TAlignRecord record{ATaskName, at.left(), at.top(), at.width(), at.height()};
  // An existing record is overwritten in place, so repeated saves do not add duplicates for a
  // task.
  if (index >= 0)
    ARegCore.ListAlignRecords[index] = record;
  else
    ARegCore.ListAlignRecords.append(record);
}

void SetSuppListAlign(TRegCore& ARegCore) {
  if (ProjectModule() == QV) return;
  TSuppListF* list = GetSuppList();
  if (!list) return;
  // The width of a right-docked pane becomes the default before the next place is asked for; a
  // width of 0 keeps the old default. In SO, TD and DOM a newly constructed pane also starts from
  // this value.
  if (SuppListDockedRight(list))
    ARegCore.fAlignDefaultWidth = list->DockWidth() > 0 ? list->DockWidth() : ARegCore.fAlignDefaultWidth;
  const QWidget* grid = asgF;
  const TSuppListPlace place =
      ARegCore.SuppListPlaceFor(BranchNameFromTask(false), grid ? grid->width() : 0, grid ? grid->height() : 0);
  SuppListApplyPlace(list, place.docked, QRect(place.left, place.top, place.width, place.height));
  // Noted only after the pane has been placed, so that hideEvent can trust the geometry to belong
  // to this task.
  list->PlacedForTask = BranchNameFromTask(false);
}

void CheckSuppListAlign(const QSize& AWindow) {
  TSuppListF* list = GetSuppList();
  if (!list || !asgF) return;
  const QRect at = list->PlaceRect();
  const QPoint to =
      SuppListClearOfPoint(at, SuppListFloating(list), AWindow, asgF->geometry(), QPoint(ASgColPos, ASgRowPos));
  if (to != at.topLeft()) list->MoveTo(to);
}

// Stores the switch even when no file is open, but then shows the pane only in QV. The answer is
// whether the list was called up, which can be false although the switch is now on.
bool SuppListShowPane(bool AShow) {
  if (ProjectModule() == QV) {
    if (RegG) RegG->fSuppListShow = AShow;
  } else if (StoresSwitchInRegCore() && RegCore) {
    RegCore->SetSuppListShow(AShow);
  }
  const bool fileOpen = Project && !Project->GetFileName().isEmpty();
  const bool shown = AShow && (fileOpen || ProjectModule() == QV);
  if (shown)
    SuppList();
  else if (TSuppListF* pane = GetSuppList())
    pane->hide();
  // Runs after the switch is stored, because it reads the switch back to set the menu tick and the
  // header's ON or OFF.
  SuppListMenuSettings();
  return shown;
}

void SuppListMenuSettings() {
  const bool on = SuppListSwitch();
  FrameHooks().HomePageViewMenuChecked(QStringLiteral("Show Supplementary List (if applicable)"), on);
  if (TSuppListF* pane = GetSuppList())
    pane->pmMakeSelectedItems->setEnabled(on && Project && Project->FindIfTaskHasSelectedItemInSuppList());
  SetSupplistONOffCaption(on);
}

void SetSupplistONOffCaption(bool AShow) {
  for (THeaderF* header : {HeaderF, HeaderF2}) {
    if (!header) continue;
    QPalette palette = header->sbSuppList->palette();
    palette.setColor(QPalette::ButtonText, ColorToQColor(AShow ? clBlack : clRedContrast));
    header->sbSuppList->setPalette(palette);
    header->sbSuppList->setText(AShow ? QStringLiteral("ON") : QStringLiteral("OFF"));
  }
}

// Shows the lines in place of the grid and empties the caller's list once they are in the memo. A
// null or empty list hides the pane. With RegCore's switch off, nothing happens and the list keeps
// its lines.
void SuppListShowMemo(QStringList* sl) {
  if (!RegCore || !RegCore->fSuppListShow) return;
  TAdvStringGrid* main = GetAsg();
  // Showing or hiding the pane changes the width left for the display, so its horizontal scroll
  // position is remembered here and put back at the end.
  const int leftCol = main ? main->LeftCol() : 0;
  TSuppListF* pane = GetSuppList();
  if (pane && sl && !sl->isEmpty()) {
    if (QWidget* form = GetASgForm(); form && pane->parentWidget() != form) {
      const QRect at = pane->geometry();
      pane->setParent(form);
      pane->setGeometry(at);
    }
    pane->asgView->hide();
    pane->Memo1->show();
    pane->Memo1->setPlainText(sl->join(QLatin1Char('\n')));
    pane->pmMakeSelectedItems->setEnabled(false);
    pane->show();
    sl->clear();
    const TSuppListSlots& hooks = SuppListSlots();
    if (ProjectModule() == SO && hooks.TheSuppListTitleSO) SuppListTitle(hooks.TheSuppListTitleSO(false));
    if (ProjectModule() == TD && hooks.TheSuppListTitleTD) SuppListTitle(hooks.TheSuppListTitleTD(false));
    if (ProjectModule() == DOM && hooks.TheSuppListTitleDO) SuppListTitle(hooks.TheSuppListTitleDO(false));
  } else if (pane) {
    pane->hide();
  }
  if (main) main->SetLeftCol(leftCol);
}

void SuppListTitle(const QString& ATitle) {
  TSuppListF* pane = GetSuppList();
  if (!pane) return;
  pane->lbl->setText(ATitle);
  pane->lbl->setToolTip(ATitle);
}

void SuppListShowGrid() {
  TSuppListF* pane = GetSuppList();
  if (!pane) return;
  pane->Memo1->hide();
  pane->asgView->show();
}

void SuppListEmailButton() {
  TSuppListF* pane = GetSuppList();
  if (!pane) return;
  const TTaskDO task = Project ? Project->GetTaskDO() : NilD;
  const auto& students = SuppListSlots().EmailStudentsActive;
  // The wide button needs one of the two tasks, a bound hook and a true answer from it; the order
  // of the tests keeps an unbound hook from being called.
  const bool wide = (task == DPAllocateTeacherReplacements || task == DPReassignRooms) && students && students();
  const QString text = wide ? QStringLiteral("Email Students") : QString();
  pane->sbEmailSuppList->setToolTip(text);
  pane->sbEmailSuppList->setText(text);
  pane->sbEmailSuppList->setToolButtonStyle(wide ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  pane->sbEmailSuppList->setFixedWidth(wide ? 110 : 25);
  // Only those tasks show the e-mail button; elsewhere the panel holds the print button alone.
  pane->sbEmailSuppList->setVisible(wide);
  // 135 is the 110 of the e-mail button plus the 25 of the print button; without the former, 25 is
  // enough.
  pane->pnlButtons->setFixedWidth(wide ? 135 : 25);
}

void sg2ClickResponse() {
  TAdvStringGrid* asg = GetSuppListAsg();
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  if (asg && (task == TITeacherNames || task == TIRoomNames)) {
    // Column 1 holds the group-row identifier. The row's class then supplies what the task is not
    // listing itself: its room under teacher names, its teacher under room names.
    if (TClassTD* cls = SetItemsOfGroupRowID(asg->Cells(1, asg->Row()))) {
      if (task == TITeacherNames) SetNumberOfRecord(cls->GetRoom(), lnRoomTD);
      if (task == TIRoomNames) SetNumberOfRecord(cls->GetTeacher(), lnTeacherTD);
    } else if (task == TITeacherNames) {
      const QString first = asg->Cells(0, asg->Row());
      if (first.startsWith(QStringLiteral("Unsch Duty"), Qt::CaseInsensitive)) {
        // The prefix is 10 characters long, so "Unsch Duty 3" leaves " 3" and gives 3. Text that
        // is no number converts to 0 and is passed over.
        const int number = first.mid(10).trimmed().toInt();
        if (number > 0) SetTheNumber(number, lnUnscheduledDutyTD);
      }
    }
  }
  UpdateTheNumber = sg2ClickActive;
}

void sg2DblClickResponse(TAdvStringGrid* asg) {
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  const TSuppListSlots& hooks = SuppListSlots();
  if (task == TITeacherNames && hooks.ChangeRoomInSupplist) hooks.ChangeRoomInSupplist(asg);
  if (task == TIRequirements && hooks.ConnectConstraintRow) hooks.ConnectConstraintRow(asg);
}

void SetSupplistRow(int arow) {
  TAdvStringGrid* asg = GetSuppListAsg();
  // Rows outside the grid are ignored, so a remembered row may be passed after the list has become
  // shorter.
  if (asg && arow >= 0 && arow <= asg->RowCount() - 1) asg->SetRow(arow);
}

void SetSupplistCol(int acol) {
  TAdvStringGrid* asg = GetSuppListAsg();
  if (asg && acol >= 0 && acol <= asg->ColCount() - 1) asg->SetCol(acol);
}

void SetFocusOnDisplayChange() {
  if (!UpdateTheNumber) return;
  if (TAdvStringGrid* asg = GetSuppListAsg()) SetFocusOn2(asg, asg->Row(), asg->Col());
  UpdateTheNumber = false;
}

void SetFocusOn2(TAdvStringGrid* asg, int arow, int acol) {
  (void)acol;
  // Row 0 holds the headings and names no record, so it is refused along with rows past the end.
  if (!asg || arow < 1 || arow >= asg->RowCount()) return;
  const auto cell = [&](int col) { return asg->Cells(col, arow); };
  if (ProjectModule() == SO && Project) {
    if (Project->FindIfTaskHasOptionsInSuppList()) {
      if (OptionSbSOList) SetNumberOfRecord(OptionSbSOList->ObjectFromCodeOrName(cell(1)), lnOptionSbSO);
    } else if (Project->FindIfTaskHasStudentsInSuppList() && StudentSOList) {
      // Codes are preferred when such a column is present; otherwise the student is looked up by
      // the name in column 1. A lookup without a result leaves the current student unchanged.
      const int codeCol = HeadingColumn(asg, QStringLiteral("Code"), 0);
      SetNumberOfRecord(codeCol >= 0 ? StudentSOList->ObjectFromCode(cell(codeCol))
                                     : StudentSOList->ObjectFromNameFormat(cell(1), 2),
                        lnStudentSO);
    }
    return;
  }
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  if (task == TIFacultyList) {
    const TAdvStringGrid* main = GetAsg();
    const int mainCol = main ? main->Col() : -1;
    // What column 2 of the list names depends on the column selected in the main display: a
    // teacher for main column 2, a class name for 3 or 4. Without a main grid the -1 matches
    // neither.
    if (mainCol == 2) SetNumberOfRecord(TeacherList()->ObjectFromNameFormat(cell(2), 0), lnTeacherTD);
    if (mainCol == 3 || mainCol == 4) SetNumberOfRecord(ClassNameList()->ObjectFromNameFormat(cell(2), 0), lnClassNameTD);
  } else if (task == TITeacherList) {
    const QString first = cell(0);
    if (first.startsWith(QStringLiteral("Meeting")))
      SetNumberOfRecord(MeetingList()->ObjectFromNameFormat(cell(1), 1), lnMeetingTD);
    else if (first == QLatin1String("Faculty"))
      SetNumberOfRecord(FacultyList()->ObjectFromNameFormat(cell(1), 1), lnFacultyTD);
    else if (first.startsWith(QStringLiteral("Unsch Duty")))
      SetNumberOfRecord(UnscheduledDutyList()->ObjectFromNameFormat(cell(1), GetNameFormat(lfUnscheduledDutyTD)),
                        lnUnscheduledDutyTD);
    else if (!first.startsWith(QStringLiteral("Yard Duty")) && arow != asg->RowCount() - 1)
      SetClassOfGroupRowID(cell(1));
  } else if (task == TIRoomList) {
    SetClassOfGroupRowID(cell(1));
    SetNumberOfRecord(TeacherList()->ObjectFromNameFormat(cell(3), GetNameFormat(lfTeacherTD)), lnTeacherTD);
  }
}

void MakeListSelectedItems(TAdvStringGrid* asg) {
  if (!asg || asg->RowCount() <= 1 || !Project) return;
  // Collects a column's values from row 1 down, leaving out the heading.
  const auto column = [asg](int col) {
    QStringList values;
    for (int row = 1; row < asg->RowCount(); ++row) values << asg->Cells(col, row);
    return values;
  };
  if (Project->FindIfTaskHasOptionsInSuppList()) {
    if (OptionSbSOList) OptionSbSOList->SetIncludedFromNameFormatFull(column(1));
    ShowInfo("Selected options have changed to include only the " + QString::number(asg->RowCount() - 1) +
             " options in the Supplementary List.");
    FormatDisplay();
    return;
  }
  TBaseNameList* students = nullptr;
  if (ProjectModule() == SO) students = StudentSOList;
  if (ProjectModule() == TD) students = StudentList();
  if (!students || !Project->FindIfTaskHasStudentsInSuppList()) return;
  // The search starts at column 1, so a match is always above 0 and the test below also covers the
  // -1 of a missing heading.
  const int codeCol = HeadingColumn(asg, QStringLiteral("Code"), 1);
  if (codeCol > 0) {
    students->SetIncludedFromCode(column(codeCol));
  } else if (asg->Cells(1, 0) == QLatin1String("Student")) {
    const QStringList names = column(1);
    // Every student is set one way or the other, so earlier selections are dropped. Matching is by
    // exact full name: students who share a name are included together.
    for (int i = 0; i < students->Count(); ++i)
      if (auto* student = static_cast<TStudentTT*>(students->Items(i)))
        student->fIncluded = names.contains(student->GetFullName());
  } else {
    ShowInfo(QStringLiteral("Students selected cannot be changed to match the supplementary list because of the current formatting.  Under Display settings, tick “Code” or untick “Student name details in separate columns” to make the selection changes possible."));
    // Neither codes nor full names can be read from this layout, so the selection stays as it was
    // and no redraw is needed.
    return;
  }
  ShowInfo("Selected students have changed to include only the " + QString::number(students->NoIncluded()) +
           " students in the Supplementary List.");
  FormatDisplay();
}

namespace {

// The roll class's group of a block; 0 where the tables have none.
int GroupOfBlock(const TRollClassTD* ARollClass, int ABlock) {
  return TableEntry(GroupNoFromRC, TBaseName::OrderNoOf(ARollClass), ABlock);
}

// Entry 0 of a roll class's row is used as its number of blocks, which is why the block loops run
// from 1.
int BlocksOf(const TRollClassTD* ARollClass) { return GroupOfBlock(ARollClass, 0); }

}  // namespace

void ThirdRollClassClashInfo(int ACol1, int ARow1) {
  const TAdvStringGrid* main = GetAsg();
  const QString clicked = main ? main->Cells(main->Col(), main->Row()).trimmed() : QString();
  if (!In(clicked, {QStringLiteral("X"), QStringLiteral("R"), QStringLiteral("v")})) {
    if (TSuppListF* pane = GetSuppList()) pane->hide();
    return;
  }
  int G1 = 0, G2 = 0;
  // ACol1 is the position of a pair among the matching blocks, counted along k within each l. If
  // TheMatch is positive at (1,2), (2,1) and (2,2), ACol1 = 2 picks block 2 of the first roll
  // class and block 1 of the second. The break leaves the inner loop alone; the test of G1 ends
  // the outer one.
  for (int l = 1, count = 0, blocks1 = BlocksOf(RollClass1Matrix); l <= blocks1 && !G1; ++l)
    for (int k = 1, blocks2 = BlocksOf(RollClass2Matrix); k <= blocks2; ++k)
      if (TableEntry(TheMatch, l, k) > 0 && ++count == ACol1) {
        G1 = GroupOfBlock(RollClass1Matrix, l);
        G2 = GroupOfBlock(RollClass2Matrix, k);
        break;
      }
  const int G3 = GroupOfBlock(RollClass3Matrix, ARow1);
  TGroupTD* group3 = GroupTDObj(G3);
  if (!G1 || !G2 || !group3) return;  // no such pair or block
  QStringList sl;
  for (const int G : {G1, G2}) {
    TGroupTD* group = GroupTDObj(G);
    // A group cannot clash with itself, and a pair whose table entry is 3 or more gets no report.
    if (!group || G == G3 || TableEntry(ArrayGroupClash, G, G3, 4) >= 3) continue;
    sl << QString() << "Clash: " + group->RollClassCodeAndBlockAndMRCGorClass() + " with " +
                           group3->RollClassCodeAndBlockAndMRCGorClass();
    if (const auto& report = SuppListSlots().ClashMatrixReportForGroupClashTD) report(sl, group, group3);
  }
  const int mrcgs = MRCGList() ? MRCGList()->Count() : 0;
  // A repeated group number stops the room check only above the MRCG count. With 5 MRCGs, the pair
  // 7 and 7 rules it out, while 5 and 5 does not.
  const auto singleRollClassPair = [mrcgs](int a, int b) { return a == b && a > mrcgs; };
  TGroupTD* group1 = GroupTDObj(G1);
  TGroupTD* group2 = GroupTDObj(G2);
  if (RURTDList && group1 && group2 &&
      !singleRollClassPair(G1, G2) && !singleRollClassPair(G1, G3) && !singleRollClassPair(G2, G3))
    for (TRURTD* rur : RURTDList->Records())
      if (rur && rur->IfGroupLimitReached(group1, group2, group3))
        sl << "Room Usage Record No. " + rur->OrderNoStr() + " (" + rur->NameFormat(2) +
                  ") has insufficient rooms for  " + group2->RollClassCodeAndBlock() + ", " +
                  group3->RollClassCodeAndBlock() + ", " + group1->RollClassCodeAndBlock();
  // With nothing to report the pane keeps what it was showing.
  if (!sl.isEmpty()) SuppListShowMemo(&sl);
}

void InstallSuppListRoutes() {
  // The call's column becomes the position of the block pair and its row the block of the third
  // roll class.
  BindTaskRoutine<TUnitRoutineTD>(QStringLiteral("ThirdRollClassClashInfo"),
                 [](const TUnitCallTD& ACall) { ThirdRollClassClashInfo(ACall.col, ACall.row); });
}
