#pragma once
// The supplementary list pane beside the grid: a small window with its own grid. Two live from start-up
// to exit, SuppListF beside the main display and SuppListF2 beside the second display's. Only the grid
// is here yet.
#include <QWidget>
#include <memory>

class TAdvStringGrid;

class TSuppListF : public QWidget {
  Q_OBJECT
public:
  explicit TSuppListF(QWidget* parent = nullptr);
  ~TSuppListF() override;

  TAdvStringGrid* asg = nullptr;

private:
  std::unique_ptr<TAdvStringGrid> fGrid;
};

extern TSuppListF* SuppListF;
extern TSuppListF* SuppListF2;

void SetSuppList(bool SecondForm);
TSuppListF* GetSuppList();         // the current pane; null while it does not exist
TAdvStringGrid* GetSuppListAsg();  // its grid
