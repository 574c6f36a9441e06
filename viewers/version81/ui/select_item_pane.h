#pragma once
// The select-item pane: a narrow pane at the left of the grid (or floating over it) listing the items of
// the current task's kind, so that one click shows another item.
#include <QDockWidget>

class QAction;
class QMenu;
class QToolBar;

namespace corvelle {

class TSimpleCombo;

class TASelectItemF : public QDockWidget {
  Q_OBJECT
public:
  explicit TASelectItemF(QWidget* parent = nullptr);
  ~TASelectItemF() override;

  QWidget* pnlFindCombo = nullptr;
  TSimpleCombo* cbFind = nullptr;
  QWidget* pnlNextPrior = nullptr;
  QToolBar* tbNextPrior = nullptr;  // hidden, its buttons without command
  QMenu* pm1 = nullptr;
  QAction* pmSelectItemSort = nullptr;
  QAction* pmSelectItemFullNames = nullptr;
  QAction* pmSelectItemRefresh = nullptr;  // hidden
  QAction* pmSelectItemAlign = nullptr;

  // Fits the pane's width to its entries.
  void SetWidthOfCombo();
  int PaneWidth() const { return fPaneWidth; }

  void cbFindClick();
  bool cbFindKeyDown(int key);  // true when used up

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ApplyWidth();

  bool fCreating = false;
  int fPaneWidth = 0;
};

extern TASelectItemF* ASelectItemF;  // the select-item pane; null while there is none

}  // namespace corvelle
