#pragma once
// The search footer under a string grid: a search box, find next and find previous, highlight, match
// case, and the place of the found cell among all cells holding the text ("(2 of 7)"). Typing searches
// from the current cell on; the found cell becomes the grid's current cell. The search goes row by row
// over the cells outside the fixed rows and columns, hidden columns left out, and wraps round at either
// end. While highlight is ticked the grid marks the search text in every one of those cells; closing the
// footer unticks it.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAdvStringGrid;

// The result format with its two "%d" filled in: "(%d of %d)" with 2 and 7 gives "(2 of 7)".
QString SearchResultText(const QString& AFormat, int AIndex, int ACount);

class TGridSearchPanel : public QWidget {
  Q_OBJECT
public:
  explicit TGridSearchPanel(TAdvStringGrid* AGrid, QWidget* parent = nullptr);

  // ResultFormat holds two "%d": the found cell's number and the number of cells found.
  void SetCaptions(const QString& AFindNext, const QString& AFindPrevious, const QString& AHighlight,
                   const QString& AMatchCase, const QString& AResultFormat);
  // Next (or previous) cell holding the search text; AFromCurrent counts the current cell itself.
  bool Search(bool AForward, bool AFromCurrent = false);
  void Clear();  // empties the search box and the result

  QLineEdit* edSearch = nullptr;
  QPushButton *btnFindNext = nullptr, *btnFindPrevious = nullptr, *btnClose = nullptr;
  QCheckBox *cbHighlight = nullptr, *cbMatchCase = nullptr;
  QLabel* lblResult = nullptr;

private:
  void UpdateHighlight();
  TAdvStringGrid* fGrid;
  QString fResultFormat = "(%d of %d)";
};
