#pragma once
// Which of the two grid forms is current, the state shared by both grids, and the entry points that
// pass every grid question to the current module's rule.
#include <QString>
#include <functional>
#include <vector>

#include "platform/grid/grid_types.h"
#include "core/task_names.h"

#include <QStringList>
class TAdvStringGrid;
class TAStringGridF;

void SetAsg(bool SecondForm);
TAdvStringGrid* GetAsg();   // the current grid; null while its form does not exist
TAdvStringGrid* MainAsg();  // always the main form's grid
TAdvStringGrid* GetAsg2();  // always the second form's grid
void SetASgForm(bool SecondForm);
TAStringGridF* GetASgForm();
QString GetAsgCellValue();  // the trimmed text of the current cell

// One set for the program, shared by both grids.
extern bool AsgEditMode;          // edit mode is on
extern bool AsgAddMode;           // add mode is on
extern int AsgEditRow;            // row being edited or added; -1 when the grid is not editable
extern int AsgQuickEditCol;       // the column of quick edit; -1 when quick edit is off
extern bool AsgQuickEditGrid;     // quick edit applies in every column
extern QString AsgQuickEditStr;   // the value quick edit applies
extern int AsgQuickEditStartCol, AsgQuickEditStartRow, AsgQuickEditTopRow;
extern QString AsgOriginalCellValue;  // the cell's text before the edit being validated
extern bool AsgRefreshActive;
extern bool AvoidBrushColourActive;   // colour, bold and line rules answer the grid's defaults
extern bool cbFindHasFocus;
extern int AsgCutCol;                 // column the last cut or drag started from
extern QString SLSelectedTopCell;
QStringList* SLSelectedCells();       // texts last copied or cut; made on first use
QStringList* SLGridTopRow();          // the heading row at that moment

// The modes' switches and questions; the rest of the edit chain is in grid_edit_modes.h.
bool GetAsgEditMode();                // the grid is visible and edit mode is on
void SetAsgEditMode(bool value);
int GetAsgQuickEditCol();
bool QuickEditOn();                   // in any column or in the grid as a whole

// The point last remembered over the grid, in pixels; the supplementary list keeps clear of it.
extern int ASgColPos;
extern int ASgRowPos;
void SetCursorPoints(int x, int y);

void AsgRefresh();
void AsgAddComment(int acol, int arow, const QString& st);
void AsgMergeCells(int acol, int arow, int ASpanCol, int ASpanRow);

// The rules of one module. An empty slot is a rule not yet written: the entry point's own answer stands.
struct TGridModuleRules {
  std::function<TColor(TAdvStringGrid*, int col, int row, const QString& text, TColor colour)> BrushColor;
  std::function<TColor(TAdvStringGrid*, int col, int row, const QString& text, TColor brush, TColor font)> FontColor;
  std::function<bool(TAdvStringGrid*, int col, int row)> FontBold;
  // FontBold's answer at a cell, and the last row of its column down to which that answer holds for the
  // cells with no style of their own. Unset: FontBold is asked cell by cell.
  std::function<int(TAdvStringGrid*, int col, int row, bool& bold)> FontBoldRun;
  // Whether the current task's background and text-colour rules do nothing but answer colours (no legend,
  // nothing kept): the font of a cell can then be asked without them. Unset: never.
  std::function<bool()> ColoursOnly;
  std::function<bool(TAdvStringGrid*, int col)> DrawCol;
  std::function<bool(TAdvStringGrid*, int col, int row)> DrawRow;
  std::function<TColor(TAdvStringGrid*, int col, int row, const QString& text, TColor colour)> BrushColorSuppList;
  std::function<bool()> CheckOnClose;
  std::function<bool()> CanEditTask;
  std::function<bool(TAdvStringGrid*, int col, int row)> CanEdit;
  std::function<bool(TAdvStringGrid*, int col, int row)> CanClickCell;
  std::function<void(int col, int row)> CreateComboBox;
  std::function<void(int col, int row)> PrepareAutoInsert;
  std::function<void(int col, int row, const QString& value, QString& result, bool& valid)> SetDefaultValue;
  std::function<void(int col, int row, bool state)> AsgChkClick;
  std::function<void(int col, int row, int index)> AsgRadioClick;
  std::function<bool()> ArrowKeyResponse;
  std::function<bool(bool start, int rowStart, int rowEnd, int colEnd, int colStart)> OnDrag;
  std::function<bool(int col, int row)> AllowDrop;
  std::function<void()> DeleteKey;
  std::function<void()> InsertKey;
  std::function<void(int& key, TShiftState shift)> OnKeyDown;
  std::function<void(int row)> SetStudentNumberFromStudentList;
  std::function<void(QString& text)> EllipsBtnClick;
  // The edit chain's questions: judge a typed value, apply it, add a row, take a quick-edit value,
  // paste cut rows, answer Esc and make the clicked row's items current.
  std::function<bool(int col, int row, QString& value)> CellValidate;
  std::function<bool(int col, int row, QString& value)> EditApply;
  std::function<bool(int row)> AddApply;
  std::function<void(int col, int row, const QString& value)> QuickEditApply;
  std::function<void()> ClipBoardPaste;
  std::function<void()> EscResponse;
  std::function<void()> SetTheNumber;
  std::function<void(int col, int row)> AsgDblClickDisplay;
};

// Indexed by module; the staff viewer's rules are the viewer's empty ones.
TGridModuleRules& GridRules(TModule module);
// One row of the routing: the entry point and the rule it passes to in SO, TD, DO and the staff
// viewer ("" where the entry point answers itself there).
struct TGridRoute {
  const char* entry;
  const char* rule[4];
  std::function<bool(const TGridModuleRules&)> bound;
};
const std::vector<TGridRoute>& GridRoutes();
// The rules the routing names that have no code yet, as "BrushColorTD" and the like.
QStringList PendingGridRules();

// Entry points. The buttons' enabling is the shell's sbButtonsEnabled (task_change.h).
TColor BrushColor(TAdvStringGrid* asg, int col, int row, TColor colour);
TColor FontColor(TAdvStringGrid* asg, int col, int row, const QString& text, TColor brush, TColor font);
bool FontBold(TAdvStringGrid* asg, int col, int row);
// FontBold's answer, and the last row of the column down to which it holds for cells with no own style.
int FontBoldRun(TAdvStringGrid* asg, int col, int row, bool& bold);
bool LookColoursOnly();  // the module's ColoursOnly rule
bool DrawCol(TAdvStringGrid* asg, int col, int row);
bool DrawRow(TAdvStringGrid* asg, int col, int row);
TColor BrushColorSuppList(TAdvStringGrid* asg, int col, int row, TColor colour);
TColor FontColorSupplist(TColor brush, TColor font);
bool CheckOnClose();
bool CanEditTask();
bool CanEdit(TAdvStringGrid* sg, int col, int row);
bool CanClickCell(TAdvStringGrid* asg, int col, int row);
void CreateComboBox(int col, int row);
bool CellHasComboBox(int col, int row);
void PrepareAutoInsert(int col, int row);
QString SetDefaultValue(int acol, int arow, const QString& AValue, bool& valid);
void AsgChkClick(int col, int row, bool state);
void AsgRadioClick(int col, int row, int index);
bool ArrowKeyResponse();
bool OnDrag(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag);
bool AllowDrop(int colstartdrag, int acol, int arow);
void DeleteKey();
void InsertKey();
void OnKeyDown(int& key, TShiftState shift);
void SetStudentNumberFromStudentList(int row);
// The in-place editor of a cell of the current task; the plain editor where no rule names another.
TEditorType CellEditorType(TAdvStringGrid* asg, int col, int row);
bool IfRowNewGroup(TAdvStringGrid* sg, int acol, int arow);

void InitialiseGrid();
void InitialiseCutAndPaste(bool value);
void ShowSelectionTask();
void ShowAsg2();  // makes the second form's grid form visible

// Whether the clipboard items apply to the current cell.
bool CanCopyCell();
bool CanCutCells();
bool CanPasteCells();

// The key table: key down, key press and key up on the current grid.
void AsgKeyDown(int& key, TShiftState shift);
void AsgKeyPress(QChar& key);
void AsgKeyUp(int& key, TShiftState shift);
// The grid's clipboard paste event: the grid's own paste is refused and the validating paste runs.
void AsgClipboardPaste(bool& allow);
// The grid's cut event: the grid's own emptying of cells is refused and the edit chain's cut runs.
void AsgClipboardCut(bool& allow);
