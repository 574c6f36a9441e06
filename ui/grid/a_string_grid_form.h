#pragma once
// The grid form every task is shown in. Two live from start-up to exit: asgF on the current module's
// tab of the home page, asgF2 inside the second form. Only the grid and its view are here yet.
#include <QWidget>
#include <memory>

class TAdvStringGrid;
class TAdvStringGridView;

class TAStringGridF : public QWidget {
  Q_OBJECT
public:
  explicit TAStringGridF(QWidget* parent = nullptr);
  ~TAStringGridF() override;

  TAdvStringGrid* asg = nullptr;
  TAdvStringGridView* View() const { return fView; }
  TAdvStringGridView* CreateView();  // the window of the grid, made once

private:
  TAdvStringGridView* fView = nullptr;
  std::unique_ptr<TAdvStringGrid> fGrid;
};

extern TAStringGridF* asgF;
extern TAStringGridF* asgF2;
