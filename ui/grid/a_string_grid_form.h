#pragma once
// The grid form every task is shown in. Two live from start-up to exit: asgF on the current module's
// tab of the home page, asgF2 inside the second form. Only the grid is here yet.
#include <QWidget>
#include <memory>

class TAdvStringGrid;

class TAStringGridF : public QWidget {
  Q_OBJECT
public:
  explicit TAStringGridF(QWidget* parent = nullptr);
  ~TAStringGridF() override;

  TAdvStringGrid* asg = nullptr;

private:
  std::unique_ptr<TAdvStringGrid> fGrid;
};

extern TAStringGridF* asgF;
extern TAStringGridF* asgF2;
