#pragma once
// The task captions (one short and one long caption per caption code), the way from a caption back to a
// task, the task tree pane and the bottom task tabs.
#include <QDockWidget>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvelle {

enum class TTaskQV;

QString TaskCaption(int code, bool Long);  // empty for codes outside the table
// Makes the task of the first code whose caption equals the text exactly the requested task
// (TPrjct::TaskQVTemp); unchanged when none does. True when it differs from the current task.
bool TaskFromCaption(const QString& text, bool Long);
QString CurrentTaskCaption(bool Long);
int TaskCodeOf(TTaskQV task);  // the caption code; -1 for NilG
int TaskGroup();               // the current task's tab group, 0 to 6
QStringList& FillWithTaskCaptions(QStringList& list, int firstCode, int lastCode);
int RefreshItemCount();        // always -1: the Refresh command stays disabled

void BuildTaskTree();
void SelectTaskNode();
void FillBottomTaskTabs();
void SetBottomTaskTab();
void ShowTaskTree(bool show);
void ExpandTaskTree(bool expand);
void SwapTaskTreeSide();

class TATaskTreeF : public QDockWidget {
  Q_OBJECT
public:
  explicit TATaskTreeF(QWidget* parent = nullptr);
  ~TATaskTreeF() override;

  QTreeWidget* tv = nullptr;
  QMenu* pmTaskTree = nullptr;
  QAction* pmExpandTree = nullptr;
  QAction* pmCollapseTree = nullptr;
  QAction* pmShowLeftSide = nullptr;  // hidden

  QTreeWidgetItem* Node(int index) const;  // in display order from 0
  int NodeCount() const;
  int SelectedNode() const;               // -1 when none

  void tvClick();
  bool tvKeyDown(int key);                // true when used up

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool fBuilding = false;
};

extern TATaskTreeF* ATaskTreeF;  // the task tree pane; null while there is none

}  // namespace corvelle
