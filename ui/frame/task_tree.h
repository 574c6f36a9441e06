#pragma once
// The task trees of the three editing modules: building them, the pane that shows the current module's
// tree, and the routines that name the current task and select a task by its branch name.
#include <QString>
#include <QWidget>

#include "core/task_names.h"

class QMenu;
class QTabBar;
class QTreeWidget;
class TTaskBranchList;

// The pane of one module's tree, docked at the right of the module's page.
class TTaskTreeF : public QWidget {
  Q_OBJECT
public:
  TTaskTreeF(TModule AModule, QWidget* parent = nullptr);

  void CreateTree(const TTaskBranchList& AList);  // nodes in list order, with their pictures
  void SelectNode(int AIndex);                    // the node at that absolute index
  QString Title() const;                          // "Timetable Tasks" ...

  TModule fModule;
  QTreeWidget* tv = nullptr;
  QMenu* pmTaskTree = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

extern TTaskTreeF* TaskTree;    // options module, also used on the home page
extern TTaskTreeF* TaskTreeTD;
extern TTaskTreeF* TaskTreeDO;

// Builds the three trees into their panes (those that exist); once at start-up.
void TreeCreate();
const TTaskBranchList* TaskBranchListOf(TModule AModule);  // null for HP
int CurrentTaskOf(TModule AModule);  // the module's current task as its enumeration number; 0 without a project

// The current module's routines.
QString BranchNameFromTask(bool AFullName);
void FindTreeBranch();                        // selects the current task's node in the current pane
void SelectTask(const QString& aBranchName);  // the task of that name, through the module's task change
void SetHomePageTabControlLabels();           // the stage tabs of the module's home-page page
void FillTabLabels(QTabBar* ATabControl, TModule AModule);
void TestAllTasks();                          // changes to the task of every branch in list order

TTaskTreeF* GetTaskTree();
// Shows the pane when asked and allowed: a task other than 0 and the module root, and a file open or a
// module current. Stores the wish as the task-tree setting.
void ShowSelectTaskPane(bool Show);

// The help topic of the current task, and opening it.
QString HelpTopicFromTask();
void ShowHelpFromTask();
