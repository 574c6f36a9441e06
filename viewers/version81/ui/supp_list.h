#pragma once
// The "Supplementary List" pane beside the main display: the duties and load of a teacher's cycle
// timetable, the day's class lists of a teacher's or room's day timetable, and the chosen column of the
// free lists and class lists.
#include <QWidget>

#include "platform/grid/adv_string_grid.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TAdvStringGridView;

namespace corvelle {

class TASuppListF : public QWidget {
  Q_OBJECT
public:
  explicit TASuppListF(QWidget* parent = nullptr);
  ~TASuppListF() override;

  QWidget* pnlGrd2Top = nullptr;
  QLabel* lbl = nullptr;
  QToolButton* sbPrintSuppList = nullptr;
  TAdvStringGrid sg;
  TAdvStringGridView* sgView = nullptr;
  QMenu* pm1 = nullptr;
  QAction* pmSuppListAlign = nullptr;

  bool Docked() const { return fDocked; }
  // Docked, the pane is as wide as its setting, or wider where its heading column and the columns of its
  // list need it, up to half its host.
  void FitWidth();
  void pmSuppListAlignClick();
  void sbPrintSuppListClick();
  void sgClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void sgDrawCell(int col, int row, QPainter& painter, const QRect& rect);
  bool fDocked = true;
};

bool SuppListAvailable();
void FillSuppList(TAdvStringGrid& grid);
void StudentFromSuppList();
TASuppListF* SuppListPane();
TAdvStringGrid* SuppListGrid();
bool IsSuppListGrid(const TAdvStringGrid& grid);
bool SuppListRowLine(const TAdvStringGrid& grid, int row);
// Makes the pane inside the grid window, once.
TASuppListF* CreateSuppListPane();
void FreeSuppListPane();

}  // namespace corvelle
