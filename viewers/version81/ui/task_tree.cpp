/*
 * Turns fixed tables of captions, tree nodes and tabs into ways of moving between tasks. A click
 * or Enter on a node hands its text to SelectTaskByName, and TaskFromCaption turns a caption into
 * the requested task in Prjct. In the other direction, the current task is looked up in kPlaces to
 * mark its tree node and bottom tab. The tables are tied together by position, so nodes and tabs
 * have to be built in table order before SelectTaskNode and SetBottomTaskTab can find the right
 * one.
 */
#include "viewers/version81/ui/task_tree.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/select_item_pane.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/viewer_icons.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

// Set at the end of the pane's constructor and cleared by its destructor, so the functions here
// test it before touching the tree.
TATaskTreeF* ATaskTreeF = nullptr;

namespace {

using T = TTaskQV;

// One caption code with its two texts and the task that either text leads to.
struct TCaptionRow {
  int code;
  const char* shortCaption;
  const char* longCaption;
  TTaskQV task;
};

// Several codes may share a task, but the way back gives one code. "Teacher Timetables" (100)
// leads to TeacherTTD, whose own code is 101, so the current caption then reads "Teacher Timetable
// Today". Texts within a column must differ, because TaskFromCaption stops at the first match.
constexpr TCaptionRow kCaptions[] = {
    {0, "Corvelle Module", "Corvelle Module", T::HPG},
    {100, "Teacher Timetables", "View Teacher Timetable for Today and Cycle", T::TeacherTTD},
    {101, "Teacher Timetable Today", "View Teacher Timetable for Today", T::TeacherTTD},
    {102, "Teacher Timetable for Cycle", "View Teacher Timetable for Cycle", T::TeacherTT},
    {103, "Teachers Free Today", "View Teachers Free for Today", T::TeachersFreeTTD},
    {104, "Teachers Free for Cycle", "View Teachers Free for Cycle", T::TeachersFreeTT},
    {110, "Room Timetables", "View Room Timetable for Today and Cycle", T::RoomTTD},
    {111, "Room Timetable Today", "View Room Timetable for Today", T::RoomTTD},
    {112, "Room Timetable for Cycle", "View Room Timetable for Cycle", T::RoomTT},
    {113, "Rooms Free Today", "View Rooms Free for Today", T::RoomsFreeTTD},
    {114, "Rooms Free for Cycle", "View Rooms Free for Cycle", T::RoomsFreeTT},
    {120, "Student Timetables", "View Student Timetable for Today and Cycle", T::StudentTTD},
    {121, "Student Timetable Today", "View Student Timetable for Today", T::StudentTTD},
    {122, "Student Timetable for Cycle", "View Student Timetable for Cycle", T::StudentTT},
    {123, "Students Free Today", "View Students Free for Today", T::StudentsFreeTTD},
    {124, "Students Free for Cycle", "View Students Free for Cycle", T::StudentsFreeTT},
    {125, "Student Teachers", "View Student Teachers and Teacher Classes", T::StudentTeachers},
    {200, "Teacher Class Lists", "View Teacher Class Lists for Today and Cycle", T::TeacherCLD},
    {201, "Teacher Classes Today", "View Teacher Class Lists for Today", T::TeacherCLD},
    {202, "Teacher Classes for Cycle", "View Teacher Class Lists for Cycle", T::TeacherCL},
    {210, "Room Class Lists", "View Room Class Lists for Today and Cycle", T::RoomCLD},
    {211, "Room Classes Today", "View Room Class Lists for Today", T::RoomCLD},
    {212, "Room Classes for Cycle", "View Room Class Lists for Cycle", T::RoomCL},
    {220, "Class Lists", "View Class Lists for Today and Cycle", T::ClassListD},
    {221, "Classes Today", "View Class Lists for Today", T::ClassListD},
    {222, "Classes for Cycle", "View Class Lists for Cycle", T::ClassList},
    {223, "Classes by Roll Class Today", "View Class Lists by Roll Class Today", T::RCCLD},
    {224, "Classes by Roll Class Cycle", "View Class Lists by Roll Class Cycle", T::RCCL},
    {230, "Activity Attendance Today", "View Activity Attendance for Today", T::ActivityD},
    {240, "Student List", "Prepare Student List", T::StudentList},
    {300, "Bulletins Today", "View Bulletins for Today", T::Bulletin},
};

// Per task, by its value: the tree node, the tab group and the bottom tab (-1: none).
struct TTaskPlace {
  int node, group, tab;
};
// Rows follow the order of TTaskQV. A node is numbered by its place in the fully expanded kTree,
// group headings included, and a tab by its code's distance from the group's first code. TeacherTT
// has code 102: node 3, after Corvelle Module (0), Teacher Timetables (1) and code 101 (2), and
// tab 102 - 101 = 1. Inserting a tree node shifts the numbers of all nodes after it.
constexpr TTaskPlace kPlaces[kTaskQVCount] = {
    {-1, 0, -1}, {0, 0, -1},  {3, 1, 1},   {2, 1, 0},   {4, 1, 2},   {5, 1, 3},   {8, 2, 1},
    {7, 2, 0},   {9, 2, 2},   {10, 2, 3},  {13, 3, 1},  {12, 3, 0},  {14, 3, 2},  {15, 3, 3},
    {16, 3, 4},  {19, 4, 1},  {18, 4, 0},  {22, 5, 1},  {21, 5, 0},  {24, 6, 0},  {25, 6, 1},
    {27, 6, 3},  {26, 6, 2},  {28, 0, -1}, {30, 0, -1}, {29, 0, -1},
};

// The codes of each tab group's tabs.
struct TGroupCodes {
  int first, last;
};
// Group 0 has its last code below its first, so the filling loop adds no tabs for tasks outside
// the six groups.
constexpr TGroupCodes kGroupCodes[7] = {{0, -1}, {101, 104}, {111, 114}, {121, 125}, {201, 202}, {211, 212},
                                        {221, 224}};

// The tree: each top node with its first and last child code (0, -1: none) and images.
struct TTopNode {
  int code, image, firstChild, lastChild;
};
constexpr TTopNode kTree[] = {{0, 5, 0, -1},       {100, 6, 101, 104}, {110, 6, 111, 114}, {120, 6, 121, 125},
                              {200, 7, 201, 202},  {210, 7, 211, 212}, {220, 7, 221, 224}, {230, 7, 0, -1},
                              {240, 7, 0, -1},     {300, 8, 0, -1}};

// The group the tabs were last filled for; FillBottomTaskTabs rebuilds them when the current group
// differs.
int gRememberedGroup = 0;

const TCaptionRow* RowOfCode(int code) {
  for (const TCaptionRow& row : kCaptions)
    if (row.code == code) return &row;
  return nullptr;
}

// A value outside the enum gets the row of NilG: no node, group 0 and no tab.
const TTaskPlace& PlaceOf(TTaskQV task) {
  const int index = int(task);
  return kPlaces[index >= 0 && index < kTaskQVCount ? index : 0];
}

QTabBar* Tabs() { return AHomePageQVF ? AHomePageQVF->tc : nullptr; }

}  // namespace

QString TaskCaption(int code, bool Long) {
  const TCaptionRow* row = RowOfCode(code);
  if (!row) return QString();
  return QString::fromLatin1(Long ? row->longCaption : row->shortCaption);
}

// Needs Prjct to be set. With no match the earlier request stays, so the result then tells whether
// that older request differs from the current task.
bool TaskFromCaption(const QString& text, bool Long) {
  for (const TCaptionRow& row : kCaptions) {
    if (text != QLatin1String(Long ? row.longCaption : row.shortCaption)) continue;
    Prjct->SetTaskQVTemp(row.task);
    break;
  }
  return Prjct->TaskQV() != Prjct->TaskQVTemp();
}

int TaskCodeOf(TTaskQV task) { return CaptionCodeOfTask(task); }

// Empty without a project, and also while another module is active, since TaskQV() then gives
// NilG.
QString CurrentTaskCaption(bool Long) {
  const TTaskQV task = Prjct ? Prjct->TaskQV() : TTaskQV::NilG;
  return task == TTaskQV::NilG ? QString() : TaskCaption(TaskCodeOf(task), Long);
}

int TaskGroup() { return Prjct ? PlaceOf(Prjct->TaskQV()).group : 0; }

// A code without a caption adds an empty string, so entry i always belongs to firstCode + i.
QStringList& FillWithTaskCaptions(QStringList& list, int firstCode, int lastCode) {
  list.clear();
  for (int code = firstCode; code <= lastCode; ++code) list.append(TaskCaption(code, false));
  return list;
}

int RefreshItemCount() { return -1; }

void BuildTaskTree() {
  if (!ATaskTreeF) return;
  QTreeWidget* tv = ATaskTreeF->tv;
  tv->clear();
  for (const TTopNode& top : kTree) {
    auto* node = new QTreeWidgetItem(tv, {TaskCaption(top.code, false)});
    node->setIcon(0, TreeImage(top.image));
    // Top nodes without children run from 0 to -1, so the loop is skipped for them.
    for (int code = top.firstChild; code <= top.lastChild; ++code) {
      if (TaskCaption(code, false).isEmpty()) continue;
      auto* child = new QTreeWidgetItem(node, {TaskCaption(code, false)});
      // The constructor has already attached the child, so the count includes it and the first
      // child gets image 0.
      child->setIcon(0, TreeImage(node->childCount() - 1));
    }
  }
  // Makes the next FillBottomTaskTabs fill the tabs afresh if the current task belongs to a group
  // other than 0.
  gRememberedGroup = 0;
  ExpandTaskTree(true);
  tv->scrollToItem(tv->topLevelItem(0), QAbstractItemView::PositionAtTop);
}

// Does nothing while the pane is hidden; ShowTaskTree calls it on showing the pane, which brings
// the mark up to date. Group headings are never marked, as no row of kPlaces points to one: after
// a click on "Teacher Timetables" the mark goes to node 2, "Teacher Timetable Today".
void SelectTaskNode() {
  if (!ATaskTreeF || !ATaskTreeF->isVisible() || !Prjct) return;
  const int node = PlaceOf(Prjct->TaskQV()).node;
  if (node < 0) return;
  QTreeWidgetItem* item = ATaskTreeF->Node(node);
  if (!item) return;
  // Following the current task must not look like a choice by the user to whoever listens to the
  // tree's signals.
  const QSignalBlocker quiet(ATaskTreeF->tv);
  ATaskTreeF->tv->setCurrentItem(item);
}

void FillBottomTaskTabs() {
  QTabBar* tc = Tabs();
  if (!tc) return;
  const int group = TaskGroup();
  // Tasks of the same group share their tabs, so moving between them only changes the current tab.
  if (group != gRememberedGroup) {
    gRememberedGroup = group;
    // QTabBar emits currentChanged as tabs come and go, which would otherwise report tabs nobody
    // picked.
    const QSignalBlocker quiet(tc);
    while (tc->count() > 0) tc->removeTab(tc->count() - 1);
    const TGroupCodes& codes = kGroupCodes[group];
    for (int code = codes.first; code <= codes.last; ++code)
      tc->addTab(NumberImage(tc->count() + 1), TaskCaption(code, false));
  }
  SetBottomTaskTab();
}

// Leaves the current tab alone when the setting is off, the task has no tab or the bar holds too
// few tabs.
void SetBottomTaskTab() {
  QTabBar* tc = Tabs();
  if (!tc || !Reg || !Reg->ShowBottomTaskTabs || !Prjct) return;
  const int tab = PlaceOf(Prjct->TaskQV()).tab;
  if (tab < 0 || tab >= tc->count()) return;
  const QSignalBlocker quiet(tc);
  tc->setCurrentIndex(tab);
}

void ShowTaskTree(bool show) {
  if (!Reg || !Prjct) return;
  // The wish is stored even if the pane has to stay hidden, for example on the home page.
  Reg->TaskTreeShow = show;
  if (AHomePageQVF) {
    // Ticking the menu entry from code must not set off the handlers of its signals.
    const QSignalBlocker quiet(AHomePageQVF->mmTaskTreeShow);
    AHomePageQVF->mmTaskTreeShow->setChecked(show);
  }
  if (!ATaskTreeF) return;
  // FileName() is always empty here, so the module decides. Both tests are needed: on module HP
  // the task reads as NilG, not HPG, and on module QV the task may still be HPG.
  const bool visible = show && Reg->TaskTreeShow && (!Prjct->FileName().isEmpty() || Prjct->Module() != TModule::HP) &&
                       Prjct->TaskQV() != TTaskQV::HPG;
  ATaskTreeF->setVisible(visible);
  if (visible) SelectTaskNode();
}

// The setting is stored even while there is no pane.
void ExpandTaskTree(bool expand) {
  if (Reg) Reg->TaskTreeExpand = expand;
  if (!ATaskTreeF) return;
  if (expand)
    ATaskTreeF->tv->expandAll();
  else
    ATaskTreeF->tv->collapseAll();
}

void SwapTaskTreeSide() {
  if (!Reg) return;
  Reg->TaskTreeLeftSide = !Reg->TaskTreeLeftSide;
  // addDockWidget also moves a pane that is already docked. Without a window or pane just the
  // setting changes.
  if (AHomePageQVF && ATaskTreeF)
    AHomePageQVF->addDockWidget(Reg->TaskTreeLeftSide ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, ATaskTreeF);
}

// The pane.

TATaskTreeF::TATaskTreeF(QWidget* parent) : QDockWidget(parent) {
  setObjectName("ATaskTreeF");
  // With closing as the sole feature the user can't drag or float the pane; its side is changed by
  // SwapTaskTreeSide.
  setFeatures(QDockWidget::DockWidgetClosable);
  setMinimumWidth(100);
  tv = new QTreeWidget(this);
  tv->setObjectName("tv");
  tv->setHeaderHidden(true);
  tv->setIndentation(17);
  tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tv->setMouseTracking(true);
  tv->setFocusPolicy(Qt::ClickFocus);
  tv->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets tvKeyDown see key presses before the tree handles them.
  tv->installEventFilter(this);
  setWidget(tv);
  pmTaskTree = new QMenu(this);
  pmExpandTree = pmTaskTree->addAction("Expand Tree");
  pmCollapseTree = pmTaskTree->addAction("Collapse Tree");
  pmShowLeftSide = pmTaskTree->addAction("Show Left Side / Right Side");
  pmShowLeftSide->setVisible(false);
  connect(pmExpandTree, &QAction::triggered, this, [] { ExpandTaskTree(true); });
  connect(pmCollapseTree, &QAction::triggered, this, [] { ExpandTaskTree(false); });
  connect(pmShowLeftSide, &QAction::triggered, this, [] { SwapTaskTreeSide(); });
  // The position arrives in viewport coordinates, hence the mapping through the viewport.
  // setCurrentItem doesn't emit itemClicked, so a right click marks a node without changing the
  // task.
  connect(tv, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* item = tv->itemAt(at)) tv->setCurrentItem(item);  // a right click selects
    tv->setToolTip(QString());
    pmTaskTree->popup(tv->viewport()->mapToGlobal(at));
  });
  connect(tv, &QTreeWidget::itemClicked, this, [this] { tvClick(); });
  // Comes last, so that the functions reached through ATaskTreeF find tv already made.
  ATaskTreeF = this;
}

TATaskTreeF::~TATaskTreeF() {
  // A pane created later may have taken over the pointer, which then must stay.
  if (ATaskTreeF == this) ATaskTreeF = nullptr;
}

// Counts each top node and then its children, whether or not they are expanded, which is the
// numbering kPlaces uses. The tree has two levels, so no deeper search is needed. A negative or
// too large index gives null.
QTreeWidgetItem* TATaskTreeF::Node(int index) const {
  int k = 0;
  for (int top = 0; top < tv->topLevelItemCount(); ++top) {
    QTreeWidgetItem* item = tv->topLevelItem(top);
    if (k++ == index) return item;
    for (int c = 0; c < item->childCount(); ++c)
      if (k++ == index) return item->child(c);
  }
  return nullptr;
}

int TATaskTreeF::NodeCount() const {
  int count = 0;
  for (int top = 0; top < tv->topLevelItemCount(); ++top) count += 1 + tv->topLevelItem(top)->childCount();
  return count;
}

// Compares pointers node by node; without a current item nothing matches.
int TATaskTreeF::SelectedNode() const {
  for (int k = 0; k < NodeCount(); ++k)
    if (Node(k) == tv->currentItem()) return k;
  return -1;
}

// The node's text is the sole link to its task, so it has to stay the exact short caption.
void TATaskTreeF::tvClick() {
  QTreeWidgetItem* item = tv->currentItem();
  if (!item) return;
  SelectTaskByName(item->text(0));
}

bool TATaskTreeF::tvKeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    tvClick();
    if (ASelectItemF) ASelectItemF->cbFind->setFocusPolicy(Qt::ClickFocus);
    // Taken back after the task change, so that further keys go to the tree.
    tv->setFocus();
    return true;
  }
  // Counts as used up even without a grid, so the tree never acts on Space itself.
  if (key == Qt::Key_Space) {
    if (AStringGridF) AStringGridF->FocusGrid();
    return true;
  }
  return false;
}

void TATaskTreeF::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing by the title bar thus also stores the setting and unticks the menu entry.
  ShowTaskTree(false);
}

bool TATaskTreeF::eventFilter(QObject* watched, QEvent* event) {
  // Keys that tvKeyDown doesn't use, such as the arrows, go on to the tree.
  if (watched == tv && event->type() == QEvent::KeyPress && tvKeyDown(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDockWidget::eventFilter(watched, event);
}

}  // namespace corvelle
