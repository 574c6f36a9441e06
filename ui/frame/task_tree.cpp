/*
 * Shows each module's task branches as a tree and keeps tree, tabs and help topic in step with the
 * project's current task. A click or Return passes the node's text to SelectTask, which turns it
 * into a task of the current module and starts the task change. FindTreeBranch goes the other way,
 * from the current task to a branch index and from there to the node carrying it. The panes are
 * reached through three global pointers, which may be null, and must exist before TreeCreate fills
 * them.
 */
#include "ui/frame/task_tree.h"

#include <QAction>
#include <algorithm>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/task_branches.h"
#include "core/task_branches_qv.h"
#include "platform/help_topics.h"
#include "ui/frame/header_form.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/image_lists_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree_do.h"
#include "ui/frame/task_tree_so.h"
#include "ui/frame/task_tree_td.h"
#include "ui/grid/second_form.h"

TTaskTreeF* TaskTree = nullptr;
TTaskTreeF* TaskTreeTD = nullptr;
TTaskTreeF* TaskTreeDO = nullptr;

// HP has no task of its own, so it gives 0, the same answer as without a project.
int CurrentTaskOf(TModule AModule) {
  if (!Project) return 0;
  switch (AModule) {
    case SO: return Project->fTaskSO;
    case TD: return Project->fTaskTD;
    case DOM: return Project->fTaskDO;
    case QV: return Project->fTaskQV;
    case HP: break;
  }
  return 0;
}

namespace {

int RootTaskOf(TModule AModule) {
  switch (AModule) {
    case SO: return SIStudentOptionsModule;
    case TD: return TITimetableDevelopmentModule;
    case DOM: return DIDailyOrganiserModule;
    case QV: return GICorvelleModule;
    case HP: break;
  }
  return 0;
}

// TD and DOM have their own panes; the other modules share TaskTree. The result is null while that
// pane does not exist.
TTaskTreeF* PaneOf(TModule AModule) {
  switch (AModule) {
    case TD: return TaskTreeTD;
    case DOM: return TaskTreeDO;
    default: return TaskTree;
  }
}

}  // namespace

TTaskTreeF::TTaskTreeF(TModule AModule, QWidget* parent) : QWidget(parent), fModule(AModule) {
  setObjectName(AModule == TD ? "TaskTreeTD" : AModule == DOM ? "TaskTreeDO" : "TaskTree");
  setMinimumWidth(100);
  resize(234, 366);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSize(9);
  setFont(font);
  tv = new QTreeWidget(this);
  tv->setObjectName(QStringLiteral("tv"));
  tv->setHeaderHidden(true);
  tv->setMinimumWidth(100);
  tv->setIndentation(17);
  tv->setFocusPolicy(Qt::ClickFocus);
  tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tv->setIconSize(QSize(16, 16));
  tv->setContextMenuPolicy(Qt::CustomContextMenu);
  pmTaskTree = new QMenu(this);
  pmTaskTree->setObjectName(QStringLiteral("pmTaskTree"));
  connect(pmTaskTree->addAction(QStringLiteral("Expand Tree")), &QAction::triggered, tv, &QTreeView::expandAll);
  connect(pmTaskTree->addAction(QStringLiteral("Collapse Tree")), &QAction::triggered, tv,
          &QTreeView::collapseAll);
  pmTaskTree->addAction(QStringLiteral("Show Left Side / Right Side"))->setVisible(false);
  // Right-clicking makes the item under the pointer current but does not change the task, because
  // setCurrentItem does not emit itemClicked.
  connect(tv, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* item = tv->itemAt(at)) tv->setCurrentItem(item);
    pmTaskTree->popup(tv->viewport()->mapToGlobal(at));
  });
  // Connected to the click and not to the change of current item, so that SelectNode can move the
  // selection without starting a task change.
  connect(tv, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item) {
    if (item) SelectTask(item->text(0));
  });
  tv->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  // The top 30 pixels stay free for the title that paintEvent draws.
  layout->setContentsMargins(0, 30, 0, 0);
  layout->addWidget(tv);
}

QString TTaskTreeF::Title() const {
  switch (fModule) {
    case TD: return QStringLiteral("Timetable Tasks");
    case DOM: return QStringLiteral("Dazer Ovurududo Tasks");
    case QV: return QStringLiteral("Corvelle Tasks");
    default: return QStringLiteral("Student Tasks");
  }
}

void TTaskTreeF::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QColor(28, 47, 103));
  // drawText takes the baseline, so adding the ascent puts the top of the text about 11 pixels
  // down.
  painter.drawText(QPoint(10, 11 + fontMetrics().ascent()), Title());
}

// Arrow keys pass through and only move the selection; Return or Enter opens the task. When the
// tree loses focus, the selection goes back to the task that is really current, and the event
// still travels on.
bool TTaskTreeF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tv && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (QTreeWidgetItem* item = tv->currentItem()) SelectTask(item->text(0));
      tv->setFocus();
      return true;
    }
    if (key->key() == Qt::Key_Space) {
      FocusDisplay();
      return true;
    }
  } else if (watched == tv && event->type() == QEvent::FocusOut) {
    FindTreeBranch();
  }
  return QWidget::eventFilter(watched, event);
}

void TTaskTreeF::CreateTree(const TTaskBranchList& AList) {
  tv->clear();
  // The viewer numbers its headings 1, 2 ... and letters their children from 26 on.
  const bool viewer = fModule == QV;
  const QList<int> images = viewer ? TreeImagesQV() : AList.Images();
  QList<QIcon> icons;
  if (ImageListsF && viewer) {
    // Entry 0 stays empty so that image 1 meets the first green number. Padding with empty icons
    // up to 26 entries makes image 26 meet the first green letter.
    icons << QIcon() << ImageListsF->imgGreenNumbers;
    while (icons.size() < 26) icons << QIcon();
    icons << ImageListsF->imgGreenLetters;
  } else if (ImageListsF) {
    icons = ImageListsF->imgNumbersAndLetters;
  }
  // A branch with child number 0 starts a heading, and the following branches hang under it until
  // the next one. The list therefore has to begin with a heading.
  QTreeWidgetItem* heading = nullptr;
  for (int i = 0; i < AList.Count(); ++i) {
    const TTreeBranch& branch = AList.Branch(i);
    QTreeWidgetItem* item = nullptr;
    if (branch.fChildNo == 0) {
      item = new QTreeWidgetItem(tv, QStringList{AList.ShortName(i)});
      heading = item;
    } else {
      item = new QTreeWidgetItem(heading, QStringList{AList.ShortName(i)});
    }
    // SelectNode finds the node by this index, which has to stay the branch's position in the
    // list.
    item->setData(0, Qt::UserRole, i);
    // An image number past the end leaves the node without a picture, as happens for all nodes
    // when there are no image lists.
    if (images[i] < icons.size()) item->setIcon(0, icons[images[i]]);
  }
  // Wide enough for every entry whole, expanded or not; the pane keeps at least its first width.
  tv->expandAll();
  // The cast is needed because QTreeView declares sizeHintForColumn protected. With a hint of 180,
  // a frame of 1 and a scroll bar of 17 the minimum is 180 + 2 + 17 = 199; a hint of 60 gives 79,
  // so 100 is used.
  const int entries = static_cast<QAbstractItemView*>(tv)->sizeHintForColumn(0) + 2 * tv->frameWidth() + tv->verticalScrollBar()->sizeHint().width();
  setMinimumWidth(std::max(100, entries));
  if (!viewer && !(RegCore && RegCore->fTaskTreeExpand)) tv->collapseAll();
}

// The iterator also visits nodes under collapsed headings. An index that no node carries leaves
// the selection unchanged.
void TTaskTreeF::SelectNode(int AIndex) {
  QTreeWidgetItemIterator it(tv);
  for (; *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toInt() == AIndex) {
      tv->setCurrentItem(*it);
      tv->scrollToItem(*it);
      return;
    }
  }
}

void TreeCreate() {
  if (ProjectModule() == QV) return;
  if (TaskTree) TaskTree->CreateTree(TaskBranchSOList());
  if (TaskTreeTD) TaskTreeTD->CreateTree(TaskBranchTDList());
  if (TaskTreeDO) TaskTreeDO->CreateTree(TaskBranchDOList());
  TaskTreeDOBuilt = true;
}

const TTaskBranchList* TaskBranchListOf(TModule AModule) {
  switch (AModule) {
    case SO: return &TaskBranchSOList();
    case TD: return &TaskBranchTDList();
    case DOM: return &TaskBranchDOList();
    // The viewer's list is requested before its pointer is read, so callers need not create it
    // first.
    case QV: CreateTaskBranchQVList(); return TaskBranchQVList;
    default: return nullptr;
  }
}

QString BranchNameFromTask(bool AFullName) {
  switch (ProjectModule()) {
    case SO: return BranchNameFromTaskSO(AFullName);
    case TD: return BranchNameFromTaskTD(AFullName);
    case DOM: return BranchNameFromTaskDO(AFullName);
    case QV: return BranchNameFromTaskQV(AFullName);
    default: return QString();
  }
}

void FindTreeBranch() {
  const TModule module = ProjectModule();
  const TTaskBranchList* list = TaskBranchListOf(module);
  TTaskTreeF* pane = PaneOf(module);
  // isHidden is about the pane itself, so a pane that was shown is still updated while its parent
  // page is out of sight.
  if (!list || !pane || pane->isHidden()) return;
  pane->SelectNode(list->BranchNoFromTask(CurrentTaskOf(module)));
}

// The name is looked up among the current module's tasks only. Choosing the task that is already
// current does nothing, so a second click does not run the change again.
void SelectTask(const QString& aBranchName) {
  if (!Project) return;
  switch (Project->GetModule()) {
    case SO: {
      const TTaskSO task = TaskSOFromBranchName(aBranchName);
      if (task != Project->fTaskSO) TaskChangeSO(task);
      break;
    }
    case TD: {
      const TTaskTD task = TaskTDFromBranchName(aBranchName);
      if (task != Project->fTaskTD) TaskChangeTD(task);
      break;
    }
    case DOM: {
      const TTaskDO task = TaskDOFromBranchName(aBranchName);
      if (task != Project->fTaskDO) TaskChangeDO(task);
      break;
    }
    case QV: {
      const TTaskQV task = TaskQVFromBranchName(aBranchName);
      if (task != Project->fTaskQV) TaskChangeQV(task);
      break;
    }
    default: break;
  }
}

void FillTabLabels(QTabBar* ATabControl, TModule AModule) {
  if (!ATabControl) return;
  // Removing and adding tabs would emit currentChanged; with signals blocked, a refill does not
  // look like the user choosing a tab.
  const QSignalBlocker blocker(ATabControl);
  while (ATabControl->count() > 0) ATabControl->removeTab(0);
  // The bar stays hidden unless labels are found below.
  ATabControl->setVisible(false);
  const TTaskBranchList* list = TaskBranchListOf(AModule);
  if (!list) return;
  const TTabLabels tabs = list->TabLabels(CurrentTaskOf(AModule), RootTaskOf(AModule));
  if (tabs.names.isEmpty()) return;
  const QList<QIcon>* icons = ImageListsF ? ImageListsF->LettersOfStage(tabs.stage) : nullptr;
  for (int i = 0; i < tabs.names.size(); ++i) {
    const int index = ATabControl->addTab(tabs.names[i]);
    if (icons && i < icons->size()) ATabControl->setTabIcon(index, icons->at(i));
  }
  ATabControl->setVisible(true);
  // Set last, because the selected index is only valid once its tab has been added.
  ATabControl->setCurrentIndex(tabs.selected);
}

void SetHomePageTabControlLabels() {
  const TModule module = ProjectModule();
  if (module != HP) FillTabLabels(HomePageHooks().HomePageTabControl(module), module);
}

void TestAllTasks() {
  const TModule module = ProjectModule();
  const TTaskBranchList* list = TaskBranchListOf(module);
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    const int task = list->Branch(i).fTask;
    switch (module) {
      // The branch's number is cast to the module's own task type; modules other than these three
      // change nothing.
      case SO: TaskChangeSO(TTaskSO(task)); break;
      case TD: TaskChangeTD(TTaskTD(task)); break;
      case DOM: TaskChangeDO(TTaskDO(task)); break;
      default: break;
    }
  }
}

TTaskTreeF* GetTaskTree() { return PaneOf(ProjectModule()); }

void ShowSelectTaskPane(bool Show) {
  if (RegCore) RegCore->SetTaskTreeShow(Show);
  const TModule module = ProjectModule();
  // The setting is read back after being stored, so without RegCore the pane stays hidden.
  bool show = Show && RegCore && RegCore->fTaskTreeShow &&
              (!Project || !Project->GetFileName().isEmpty() || module != HP);
  const int task = CurrentTaskOf(module);
  // CurrentTaskOf gives 0 for HP and without a project, so the pane is hidden then whatever the
  // file name test says.
  show = show && task != 0 && task != RootTaskOf(module);
  TTaskTreeF* pane = GetTaskTree();
  if (!pane) return;
  pane->setVisible(show);
  // Must follow setVisible, since FindTreeBranch returns early for a hidden pane.
  if (show) FindTreeBranch();
}

QString HelpTopicFromTask() {
  const TModule module = ProjectModule();
  QString name = BranchNameFromTask(false);
  // The general topic serves the welcome tab and modules without a branch name.
  if (HomePageHooks().HomePageOnWelcomeTab() || name.isEmpty()) return QStringLiteral("KN_Kestrane_Version_9");
  // Both prefix tables are indexed by the module's enumeration value, so their order has to follow
  // TModule.
  static const char* const normal[] = {"", "SO_", "TD_", "DO_", ""};
  static const char* const supplementary[] = {"", "SOST_", "TDST_", "DOST_", ""};
  if (SecondFormVisible()) {
    name.remove(QStringLiteral("Supplementary Task: "));
    // The order matters: " for: " contains ": ", and cutting at the shorter one first would leave
    // " for" behind. In TD, "Supplementary Task: Room List for: B12" becomes "Room List" here and
    // "TDST_Room_List" at the end.
    for (const QString& cut : {QStringLiteral(" for: "), QStringLiteral(": "), QStringLiteral(" - ")}) {
      const int at = name.lastIndexOf(cut);
      if (at >= 0) name = name.left(at).trimmed();
    }
    name.prepend(QLatin1String(supplementary[module]));
  } else {
    name.prepend(QLatin1String(normal[module]));
  }
  // Each listed character becomes one underscore and runs are not merged: "TD_Sort/Move - A" gives
  // "TD_Sort_Move___A".
  for (QChar& c : name)
    if (QStringLiteral(" /#=+*%!@>-;").contains(c)) c = '_';
  return name;
}

void ShowHelpFromTask() { HelpTopics::ShowTopic(HelpTopicFromTask()); }
