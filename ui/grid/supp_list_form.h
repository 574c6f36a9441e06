#pragma once
// The supplementary list pane beside the grid: a small window with its own grid. Two live from start-up
// to exit, SuppListF beside the main display and SuppListF2 beside the second display's. Only the grid
// is here yet.
#include <QPoint>
#include <QRect>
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

// Placement: docked on the right of the display, or floating at a rectangle of its own.
bool SuppListFloating(const TSuppListF* pane);
void SuppListApplyPlace(TSuppListF* pane, bool ADocked, const QRect& AFloatingRect);
// Where a list at AList goes so that it does not cover the point last remembered over the grid: moved
// vertically when wider than high, otherwise horizontally; unchanged when clear of the point.
QPoint SuppListClearOfPoint(const QRect& AList, bool AFloating, const QSize& AWindow, const QRect& AGrid,
                            const QPoint& APoint);

// Stores the supplementary-list setting and shows or hides the pane; both headers' buttons read "ON" or
// "OFF". Shown again, the pane is rebuilt for the current task.
void SuppListShowPane(bool AShow);
