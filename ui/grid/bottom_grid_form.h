#pragma once
// The pane under a display's grid: a title, a picture (a teacher's or student's photo) and a small
// grid (a teacher's duties and load). Made once at start-up and docked inside the main grid form;
// hidden until a task shows it.
#include <QWidget>
#include <memory>

class QImage;
class QLabel;
class TAdvStringGrid;
class TAdvStringGridView;

class TBottomGridF : public QWidget {
  Q_OBJECT
public:
  explicit TBottomGridF(QWidget* parent = nullptr);
  ~TBottomGridF() override;

  // Shows the image scaled to the pane's picture height; an empty image leaves the picture blank.
  void SetPicture(const QImage& AImage);
  // The title and whether the grid shows; the picture stays.
  void ShowGrid(const QString& ATitle, bool AVisible);

  QLabel* lblSecondGridTitle = nullptr;
  QLabel* imgPhoto = nullptr;
  TAdvStringGrid* asgBtm = nullptr;
  TAdvStringGridView* asgBtmView = nullptr;

  static constexpr int kPictureHeight = 150;

private:
  std::unique_ptr<TAdvStringGrid> fGrid;
};

extern TBottomGridF* BottomGridF;
