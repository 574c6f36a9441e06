#pragma once
// The grid window: the string grid that shows every display, painted with the viewer's colours and the
// heavy lines of the cycle timetables, its pop-up menu and find dialog; and the grid services the other
// parts call (the current grid, choosing an item through the name picker, find).
#include <QDialog>
#include <QWidget>

#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_types.h"

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QRadioButton;
class TAdvStringGridView;

namespace corvelle {

enum class TSelectType;

// The platform's find dialog: text, whole word, match case, up or down; "Find Next" finds.
class TFindDialog : public QDialog {
  Q_OBJECT
public:
  explicit TFindDialog(QWidget* parent = nullptr);
  QLineEdit* FindText = nullptr;
  QCheckBox* WholeWord = nullptr;
  QCheckBox* MatchCase = nullptr;
  QRadioButton* Up = nullptr;
  QRadioButton* Down = nullptr;
  std::function<void()> OnFind;
  std::function<void()> OnClose;

protected:
  void done(int result) override;
};

class TAStringGridF : public QWidget {
  Q_OBJECT
public:
  explicit TAStringGridF(QWidget* parent = nullptr);
  ~TAStringGridF() override;

  TAdvStringGrid sg;
  TAdvStringGridView* sgView = nullptr;
  QMenu* pm1 = nullptr;
  QAction* pmFind = nullptr;
  QAction* pmFindItem = nullptr;
  QAction* pmShowNumberColumn = nullptr;
  QAction* pmShowCodeColumn = nullptr;
  QAction* pmRefresh = nullptr;
  QAction* pmStudentNameTrailors = nullptr;
  QAction* pmSortStudents = nullptr;
  QAction* pmSortTeachers = nullptr;
  TFindDialog* FindDialog1 = nullptr;
  bool FindDialogSearchOn = false;

  void FindDialogExecute();
  void FindDialog1Find();
  void SetGridVisible(bool visible);
  bool GridVisible() const;
  void FocusGrid();
  void AddPanel(QWidget* panel);  // a pane shown beside or in place of the grid (the memo)

  // The cell of the last click, painted highlighted.
  TGridCoord Highlighted;
  int LastSuppListColumn = -1;

private:
  void sgGetCellColor(int col, int row, TColor& brush, TGridFont& font) const;
  void sgGetCellRules(int col, int row, TCellRules& rules) const;
  void sgMouseDown(TMouseButton button, int x, int y);
  void ClearRemembered();

  QHBoxLayout* fLayout = nullptr;
  TGridCoord fPreviousClick, fLastClick, fMouseDownCell;
  QPoint fMouseDownPoint;
  TGridRect fPreviousSelection, fLastSelection;
};

extern TAStringGridF* AStringGridF;  // the grid window; null while there is none

TAdvStringGrid* CurrentGrid();
TAStringGridF* CurrentGridForm();
void SetCurrentGrid(bool Second);
TColor CellBrushColor(const TAdvStringGrid& grid, int col, int row);
bool DrawColumnLine(const TAdvStringGrid& grid, int col);
bool DrawRowLine(const TAdvStringGrid& grid, int row);
void GridClick();
void SelectItem();
bool PickItemAtStart(TSelectType SelectType);
void FindItem();
void OpenFindDialog();
void ShowStudentNameDetails();
int ClampColumn(TAdvStringGrid& grid, int col);
int ClampRow(TAdvStringGrid& grid, int row);

}  // namespace corvelle
