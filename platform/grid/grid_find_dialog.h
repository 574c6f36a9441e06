#pragma once
// The find dialog bound to a string grid: the text to find, the direction, the scope and the options. Find
// looks from the grid's start (its end backwards) the first time, then on from the cell found last; the
// found cell becomes the grid's current cell. A search that finds nothing says so in a message box.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAdvStringGrid;

class TAdvGridFindDialog : public QDialog {
  Q_OBJECT
public:
  explicit TAdvGridFindDialog(TAdvStringGrid* AGrid, QWidget* parent = nullptr);

  // The captions and the two messages ("not found" for a first search, "no more" with the text appended).
  void SetTexts(const QString& ACaption, const QString& ATextToFind, const QString& ADirection,
                const QString& AScope, const QString& AOptions, const QString& ANotFound, const QString& ANoMore);
  // Shows the dialog, not modally, with the text to find filled in and selected.
  void Execute(const QString& AText);
  // One search with the dialog's settings; true when a cell was found.
  bool FindClick();

  QLabel* lblTextToFind = nullptr;
  QLineEdit* edTextToFind = nullptr;
  QGroupBox *gbDirection = nullptr, *gbScope = nullptr, *gbOptions = nullptr;
  QRadioButton *rbForward = nullptr, *rbBackward = nullptr;
  QRadioButton *rbAllCells = nullptr, *rbCurrentRow = nullptr, *rbCurrentColumn = nullptr;
  QCheckBox *cbMatchCase = nullptr, *cbWholeCell = nullptr, *cbRowByRow = nullptr;
  QPushButton *btnFind = nullptr, *btnClose = nullptr;

private:
  quint16 Params() const;
  TAdvStringGrid* fGrid;
  QString fNotFound = "Could not find text";
  QString fNoMore = "No more occurrences of text ";
  bool fSearching = false;  // a search of this text and these settings has found a cell
  QString fLastText;
  quint16 fLastParams = 0;
};
