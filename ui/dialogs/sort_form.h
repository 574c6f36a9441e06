#pragma once
// The sort dialog: a list of the model shown one row per item (its number in column 0), sorted by any
// column or moved row by row; OK gives the list the order of column 0 and re-sorts the lists that keep
// their members in its order. Opened by the Sort task buttons and the grid's pop-up.
#include <QDialog>

#include "core/base_lists.h"

class QPushButton;
class QToolButton;
class TAdvStringGrid;
class TAdvStringGridView;

class TSortF : public QDialog {
  Q_OBJECT
public:
  explicit TSortF(QWidget* parent = nullptr);
  ~TSortF() override;

  void sbSortAZClick();
  void sbSortZAClick();
  void sbRowUpClick();
  void sbRowDownClick();
  void sbClearClick();
  void SetMoveButtons();  // Up from the second item row, Down up to the row before the last

  TAdvStringGrid* asgSort = nullptr;
  TAdvStringGridView* asgSortView = nullptr;
  QToolButton* sbSortAZ = nullptr;
  QToolButton* sbSortZA = nullptr;
  QToolButton* sbRowUp = nullptr;
  QToolButton* sbRowDown = nullptr;
  QToolButton* sbClear = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  void done(int result) override;
};

extern TSortF* SortF;          // made on the first sort, kept until FreeSortForm
extern TSortType SortTypeUnit;  // the kind asked for; srNil again after a confirmed sort
extern bool SortActive;         // true while the dialog is open

// How applying the grid's order went.
enum class TSortOutcome { Moved, Unmoved, Mismatch };

// Opens the dialog for the kind; after OK refreshes the pane and the display, and marks the data changed
// when the order moved. A grid that does not hold one row per item keeps the order, and says so.
void Sort(TSortType ASortType);
bool OpenSortForm(TSortType ASortType);
void FreeSortForm();

namespace SortUnit {
void TheList();             // fills the grid for SortTypeUnit; OK only with at least one item
TSortOutcome SortList();    // the grid's order into the list, then the dependent lists
bool HasSortGrid(TSortType ASortType);  // a list routine exists for the kind
}  // namespace SortUnit

// The text shown when the grid's rows do not match the list.
extern const char* const kSortMismatchText;

// Binds the Sort task buttons of every kind whose grid can be built.
void InstallSortForm();
