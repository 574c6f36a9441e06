#pragma once
// The grid form every task is shown in. Two live from start-up to exit: asgF on the current module's
// tab of the home page, asgF2 inside the second form. The form passes every grid event to the entry
// points of a_string_grid_form_unit.h, and holds the pop-up menu, the find texts and the search footer.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/grid/grid_types.h"

class QAction;
class QMenu;
class TAdvGridFindDialog;
class TAdvStringGrid;
class TAdvStringGridView;
class TGridSearchPanel;

// The find-next footer under the grid, with its captions.
struct TGridSearchFooter {
  bool Visible = false;
  QString Text;  // the search panel's text
  QString FindNextCaption = "Find &next";
  QString FindPrevCaption = "Find &previous";
  QString HighlightCaption = "Highlight";
  QString MatchCaseCaption = "Match case";
  QString ResultFormat = "(%d of %d)";
  QString Result(int index, int count) const;  // the result format filled in
};

// The texts of the find dialog bound to the grid.
struct TGridFindDialogTexts {
  QString Caption = "Find text";
  QString TextToFind = "Text to find";
  QString Direction = "Direction";
  QString Scope = "Scope";
  QString Options = "Options";
  QString NotFound = "Could not find text";
  QString NoMore = "No more occurrences of text ";
};

class TAStringGridF : public QWidget {
  Q_OBJECT
public:
  explicit TAStringGridF(QWidget* parent = nullptr);
  ~TAStringGridF() override;

  TAdvStringGrid* asg = nullptr;
  TAdvStringGridView* View() const { return fView; }
  TAdvStringGridView* CreateView();  // the window of the grid, made once

  QMenu* pm1 = nullptr;
  QAction *pmFind = nullptr, *pmFindItem = nullptr, *pmShowSearchPanel = nullptr, *pmRefresh = nullptr,
          *pmDisplaySettings = nullptr, *pmSortStudents = nullptr, *pmSortTeachers = nullptr, *Copy1 = nullptr,
          *Cut1 = nullptr, *Paste1 = nullptr;
  TGridSearchFooter SearchFooter;
  TGridFindDialogTexts FindDialog;
  QString FindDialogText;  // the text the find dialog last opened with
  TAdvGridFindDialog* AdvGridFindDialog1 = nullptr;  // made on first use

  // The find dialog opens with the current cell's text as the text to find.
  void pmFindClick();

  // Items shown and enabled for the current task and cell; run before the menu opens.
  void PreparePopupMenu();
  void SetFindItemCaption();  // "Find " + the task's list kind + "..."; enabled when it has one
  void ClearSearch();         // empties the search panel and hides the footer
  void ShowSearchPanel();     // the footer under the grid, its search box focused

  // Mouse and drag events, as the grid passes them on.
  void MouseDown(bool leftButton, int x, int y);
  void MouseUp(int x, int y);
  bool DragStart(int col, int row);
  bool DragOver(int col, int row);
  void Drop();

private:
  TGridCoord CellAt(int x, int y) const;  // the cell under a point, else the current cell
  void WireGrid();
  void CreateMenu();
  TAdvStringGridView* fView = nullptr;
  TGridSearchPanel* fSearchPanel = nullptr;  // made with the view
  std::unique_ptr<TAdvStringGrid> fGrid;
  std::unique_ptr<QMenu> fMenu;
};

extern TAStringGridF* asgF;
extern TAStringGridF* asgF2;
extern int RowStartDrag;  // the cell a mouse drag began in; 0 when none
extern int ColStartDrag;

