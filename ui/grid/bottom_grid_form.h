#pragma once
// The pane under a display's grid: a title and a small grid (the photo, or a teacher's duties and
// load). Made once at start-up and docked inside the main grid form; hidden until a task shows it.
#include <QWidget>
#include <memory>

class QLabel;
class TAdvStringGrid;
class TAdvStringGridView;

class TBottomGridF : public QWidget {
  Q_OBJECT
public:
  explicit TBottomGridF(QWidget* parent = nullptr);
  ~TBottomGridF() override;

  QLabel* lblSecondGridTitle = nullptr;
  TAdvStringGrid* asgBtm = nullptr;
  TAdvStringGridView* asgBtmView = nullptr;

private:
  std::unique_ptr<TAdvStringGrid> fGrid;
};

extern TBottomGridF* BottomGridF;
