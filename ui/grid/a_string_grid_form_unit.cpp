/*
 * Stands between the grid events and the rules of the separate modules. A table holds one set of
 * rules per TModule value, and Rules picks the set of the current project's module on each call;
 * the functions here apply the shared guards, call the rule if it is bound and otherwise give a
 * default. SetAsg and SetASgForm choose which of the two grids and forms the functions work on.
 * The globals carry edit, paint and drag state between events, and InitialiseGrid resets much of
 * it when a task is set up. Key and clipboard events pass through the same permission checks as
 * the pop-up menu.
 */
#include "ui/grid/a_string_grid_form_unit.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>

#include "core/base_lists.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "daily/model/reg_d.h"
#include "ui/frame/task_change.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

bool AsgEditMode = false;
bool AsgAddMode = false;
int AsgEditRow = -1;
// No column has the number -1, so BrushColor's comparison with it fails while no column is in
// quick edit.
int AsgQuickEditCol = -1;
bool AsgQuickEditGrid = false;
QString AsgQuickEditStr;
int AsgQuickEditStartCol = 0, AsgQuickEditStartRow = 0, AsgQuickEditTopRow = 0;
QString AsgOriginalCellValue;
bool AsgRefreshActive = false;
// While this is set, BrushColor and FontColor return the colour they were given, nothing is bold,
// and no rule lines are drawn outside the QV module.
bool AvoidBrushColourActive = false;
bool cbFindHasFocus = false;
int AsgCutCol = 0;
QString SLSelectedTopCell;
// These take the x and y of the last left press, a point in the grid and not a column and row
// number.
int ASgColPos = 0;
int ASgRowPos = 0;

namespace {

// The current grid and the current form are switched separately. SetAsg moves GetAsg, but DrawCol
// and DrawRow follow the form chosen by SetASgForm.
bool SecondFormCurrent = false;
bool SecondFormIsForm = false;
std::unique_ptr<QStringList> SelectedCells;
std::unique_ptr<QStringList> GridTopRow;

TAdvStringGrid* GridOf(const TAStringGridF* form) { return form ? form->asg : nullptr; }

TModule Module() { return ProjectModule(); }
// Without a project the task is the nil value, so comparisons with a real task fail and callers
// need no null test.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }

// The staff viewer's rules are empty in this program.
TGridModuleRules ViewerRules() {
  // The slots not set here stay empty, and the routing functions test for that before they call.
  TGridModuleRules r;
  r.BrushColor = [](TAdvStringGrid*, int, int, const QString&, TColor colour) { return colour; };
  r.FontColor = [](TAdvStringGrid*, int, int, const QString&, TColor, TColor) { return clWindowText; };
  r.FontBold = [](TAdvStringGrid*, int, int) { return false; };
  r.DrawCol = [](TAdvStringGrid*, int) { return false; };
  r.DrawRow = [](TAdvStringGrid*, int, int) { return false; };
  r.BrushColorSuppList = [](TAdvStringGrid*, int, int, const QString&, TColor colour) { return colour; };
  r.CheckOnClose = [] { return true; };
  r.CanEditTask = [] { return false; };
  r.CanEdit = [](TAdvStringGrid*, int, int) { return false; };
  r.CanClickCell = [](TAdvStringGrid*, int, int) { return true; };
  r.AllowDrop = [](int, int) { return true; };
  return r;
}

std::array<TGridModuleRules, 5>& RulesTable() {
  // Built on the first call, so code that binds rules through GridRules during start-up finds the
  // table ready. The module value is used as an unchecked index and must lie between 0 and 4.
  static std::array<TGridModuleRules, 5> table = [] {
    std::array<TGridModuleRules, 5> t;
    t[QV] = ViewerRules();
    return t;
  }();
  return table;
}

const TGridModuleRules& Rules() { return RulesTable()[Module()]; }

// True for a missing grid as well as for one with at most a heading row, so a caller that gets
// false may use the pointer without another test.
bool OneRow(const TAdvStringGrid* asg) { return !asg || asg->RowCount() <= 1; }

}  // namespace

// --- Current grid and form ------------------------------------------------------------------------

void SetAsg(bool SecondForm) { SecondFormCurrent = SecondForm; }
// Null until the chosen form has been made, hence the null tests in the functions that use it.
TAdvStringGrid* GetAsg() { return GridOf(SecondFormCurrent ? asgF2 : asgF); }
TAdvStringGrid* MainAsg() { return GridOf(asgF); }
TAdvStringGrid* GetAsg2() { return GridOf(asgF2); }
void ShowAsg2() {
  if (asgF2) asgF2->show();
}
void SetASgForm(bool SecondForm) { SecondFormIsForm = SecondForm; }
TAStringGridF* GetASgForm() { return SecondFormIsForm ? asgF2 : asgF; }

QString GetAsgCellValue() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? strTrim(asg->Cells(asg->Col(), asg->Row())) : QString();
}

QStringList* SLSelectedCells() {
  // Made on first use, so the result is never null. The list stays owned here and callers must not
  // delete it.
  if (!SelectedCells) SelectedCells = std::make_unique<QStringList>();
  return SelectedCells.get();
}

QStringList* SLGridTopRow() {
  if (!GridTopRow) GridTopRow = std::make_unique<QStringList>();
  return GridTopRow.get();
}

void SetCursorPoints(int x, int y) {
  ASgColPos = x;
  ASgRowPos = y;
}

void AsgRefresh() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // Set only for the length of the repaint, so that code run by it can tell a refresh from other
  // painting.
  AsgRefreshActive = true;
  asg->Repaint();
  AsgRefreshActive = false;
}

namespace {

// Runs fn with the colour rules held at the grid's defaults unless the row is the heading row.
template <typename F>
void OutsideHeadingsPlain(int arow, F fn) {
  // The earlier value is put back, not false, so a call made while the colours are already held
  // does not release them. Row 0 leaves the flag as it stands.
  const bool was = AvoidBrushColourActive;
  if (arow != 0) AvoidBrushColourActive = true;
  fn();
  AvoidBrushColourActive = was;
}

}  // namespace

void AsgAddComment(int acol, int arow, const QString& st) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || acol < 0 || arow < 0 || TaskSO() == SPAssignToStudent) return;
  // With RegS missing the setting cannot be asked, and the comment is added.
  if (TaskSO() == SPDevelopGrid && RegS && !RegS->fShowRedTriangleDetails) return;
  OutsideHeadingsPlain(arow, [&] { asg->AddComment(acol, arow, st); });
}

void AsgMergeCells(int acol, int arow, int ASpanCol, int ASpanRow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  OutsideHeadingsPlain(arow, [&] { asg->MergeCells(acol, arow, ASpanCol, ASpanRow); });
}

// --- Routing --------------------------------------------------------------------------------------

TGridModuleRules& GridRules(TModule module) { return RulesTable()[module]; }

// A row gives a rule's name, the functions expected for SO, TD, DOM and QV in that order, and a
// test of whether the slot is bound. An empty string means that no function is expected from that
// module.
const std::vector<TGridRoute>& GridRoutes() {
  using R = const TGridModuleRules&;
  static const std::vector<TGridRoute> routes = {
      {"BrushColor", {"BrushColorSO", "BrushColorTD", "BrushColorDO", "BrushColorQV"}, [](R r) { return bool(r.BrushColor); }},
      {"FontColor", {"FontColorSO", "FontColorTD", "FontColorDO", "FontColorQV"}, [](R r) { return bool(r.FontColor); }},
      {"FontBold", {"FontBoldSO", "FontBoldTD", "FontBoldDO", ""}, [](R r) { return bool(r.FontBold); }},
      {"DrawCol", {"DrawColSO", "DrawColTD", "DrawColDO", "DrawColQV"}, [](R r) { return bool(r.DrawCol); }},
      {"DrawRow", {"DrawRowSO", "DrawRowTD", "DrawRowDO", "DrawRowQV"}, [](R r) { return bool(r.DrawRow); }},
      {"BrushColorSuppList", {"BrushColorSuppListSO", "BrushColorSuppListTD", "", ""}, [](R r) { return bool(r.BrushColorSuppList); }},
      {"CheckOnClose", {"CheckOnCloseSO", "CheckOnCloseTD", "CheckOnCloseDO", ""}, [](R r) { return bool(r.CheckOnClose); }},
      {"CanEditTask", {"CanEditTaskSO", "CanEditTaskTD", "CanEditTaskDO", ""}, [](R r) { return bool(r.CanEditTask); }},
      {"CanEdit", {"CanEditSO", "CanEditTD", "CanEditDO", ""}, [](R r) { return bool(r.CanEdit); }},
      {"CanClickCell", {"", "", "CanClickCellDO", ""}, [](R r) { return bool(r.CanClickCell); }},
      {"CreateComboBox", {"CreateComboBoxSO", "CreateComboBoxTD", "CreateComboBoxDO", ""}, [](R r) { return bool(r.CreateComboBox); }},
      {"PrepareAutoInsert", {"PrepareAutoInsertSO", "PrepareAutoInsertTD", "PrepareAutoInsertDO", ""}, [](R r) { return bool(r.PrepareAutoInsert); }},
      {"SetDefaultValue", {"SetDefaultValueSO", "SetDefaultValueTD", "SetDefaultValueDO", ""}, [](R r) { return bool(r.SetDefaultValue); }},
      {"AsgChkClick", {"AsgChkClickSO", "AsgChkBoxClickTD", "AsgChkBoxClickDO", ""}, [](R r) { return bool(r.AsgChkClick); }},
      {"AsgRadioClick", {"AsgRadioClickSO", "", "AsgRadioClickDO", ""}, [](R r) { return bool(r.AsgRadioClick); }},
      {"ArrowKeyResponse", {"", "ArrowKeyResponseTD", "", ""}, [](R r) { return bool(r.ArrowKeyResponse); }},
      {"OnDrag", {"", "OnDragTD", "", ""}, [](R r) { return bool(r.OnDrag); }},
      {"AllowDrop", {"AllowDropSO", "AllowDropTD", "AllowDropDO", ""}, [](R r) { return bool(r.AllowDrop); }},
      {"DeleteKey", {"DeleteKeySO", "DeleteKeyTD", "DeleteKeyDO", ""}, [](R r) { return bool(r.DeleteKey); }},
      {"InsertKey", {"InsertKeySO", "", "", ""}, [](R r) { return bool(r.InsertKey); }},
      {"OnKeyDown", {"OnKeyDownSO", "OnKeyDownTD", "", ""}, [](R r) { return bool(r.OnKeyDown); }},
      {"SetStudentNumberFromStudentList", {"SetStudentNumberFromStudentListSO", "", "", ""}, [](R r) { return bool(r.SetStudentNumberFromStudentList); }},
      {"EllipsBtnClick", {"DeleteKeySO", "EllipseBtnClickTD", "", ""}, [](R r) { return bool(r.EllipsBtnClick); }},
  };
  return routes;
}

QStringList PendingGridRules() {
  // The order must match the name columns of the route table. If the DOM slot for CanClickCell is
  // empty, "CanClickCellDO" is reported, while the blank names beside it are passed over.
  static constexpr TModule modules[4] = {SO, TD, DOM, QV};
  QStringList pending;
  for (const TGridRoute& route : GridRoutes())
    for (int i = 0; i < 4; ++i)
      if (*route.rule[i] && !route.bound(GridRules(modules[i]))) pending.append(QString::fromLatin1(route.rule[i]));
  return pending;
}

namespace {

// The tasks whose own rules colour the quick-edit cells.
bool TaskColoursQuickEdit() {
  const TTaskTD task = TaskTD();
  if (task == TIYardDutySessionsAndLoads || task == TPAllocateYardDuties) return true;
  if (task != TIPeriodDetails) return false;
  // Period details have their own colours only while item 7 of the header's radio group is chosen;
  // with no header the answer is false.
  THeaderF* header = GetHeader();
  return header && header->rg1 && header->rg1->ItemIndex() == 7;
}

}  // namespace

TColor BrushColor(TAdvStringGrid* asg, int col, int row, TColor colour) {
  // The first answer wins: held colours, then quick edit, the sort corner, a colour set on the
  // cell itself, and last the module's rule.
  if (AvoidBrushColourActive || OneRow(asg)) return colour;
  // Quick edit covers either the whole grid or one column. Fixed cells in it keep the colour
  // passed in.
  if ((AsgQuickEditGrid || col == AsgQuickEditCol) && !TaskColoursQuickEdit())
    return asg->IsFixedCell(col, row) ? colour : TColor(15780518);
  // The corner cell is marked in tasks that sort, but only from three rows up, that is a heading
  // and two rows to put in order.
  if (col == 0 && row == 0 && asg->RowCount() >= 3 && Project && Project->FindIfTaskUsesSort()) return 12632256;
  const TColor own = asg->Colors(col, row);
  if (!ColourDefault(own)) return own;
  // For a fixed cell the module's rule starts from the fixed colour, which is also the result when
  // no rule is bound.
  if (asg->IsFixedCell(col, row)) colour = asg->FixedColor();
  const auto& rule = Rules().BrushColor;
  return rule ? rule(asg, col, row, asg->Cells(col, row), colour) : colour;
}

TColor FontColor(TAdvStringGrid* asg, int col, int row, const QString& text, TColor brush, TColor font) {
  // An empty cell has no text to colour, so the rule is not asked.
  if (AvoidBrushColourActive || OneRow(asg) || text.isEmpty()) return font;
  const TColor own = asg->FontColors(col, row);
  if (!ColourDefault(own)) return own;
  const auto& rule = Rules().FontColor;
  return rule ? rule(asg, col, row, text, brush, font) : font;
}

bool FontBold(TAdvStringGrid* asg, int col, int row) {
  // Goes through FontBoldRun so that painting and measuring cannot disagree on the weight.
  bool bold = false;
  FontBoldRun(asg, col, row, bold);
  return bold;
}

int FontBoldRun(TAdvStringGrid* asg, int col, int row, bool& bold) {
  // The result is the last row, counting from row, for which the same weight holds. bold is
  // cleared first, so an unbound rule means normal weight.
  bold = false;
  // The plain answer holds to the end of the grid: with 10 rows, row 3 gives 9. The max keeps the
  // result from falling below row itself when the grid is shorter.
  if (OneRow(asg) || AvoidBrushColourActive) return asg ? std::max(row, asg->RowCount() - 1) : row;
  // Any style set on the cell counts as bold, and it speaks for this row alone.
  if (asg->FontStyles(col, row) != 0) {
    bold = true;
    return row;
  }
  // A rule that can answer for a run of rows is preferred; the single-cell rule is good for one
  // row only.
  if (const auto& run = Rules().FontBoldRun) return run(asg, col, row, bold);
  const auto& rule = Rules().FontBold;
  bold = rule && rule(asg, col, row);
  return row;
}

bool LookColoursOnly() {
  // An unbound rule gives false, which makes font measuring run the full colour event row by row.
  const auto& rule = Rules().ColoursOnly;
  return rule && rule();
}

bool DrawCol(TAdvStringGrid* asg, int col, int row) {
  (void)asg;
  (void)row;
  // The grid passed in is ignored: the rule is asked about the grid of the form chosen by
  // SetASgForm.
  TAdvStringGrid* grid = GridOf(GetASgForm());
  const auto& rule = Rules().DrawCol;
  // The viewer's rule is asked before the guards, so held colours do not switch it off.
  if (Module() == QV) return rule && rule(grid, col);
  if (AvoidBrushColourActive || !grid || grid->ColCount() <= 1) return false;
  return rule && rule(grid, col);
}

bool DrawRow(TAdvStringGrid* asg, int col, int row) {
  // The guard looks at the grid passed in, while the rule is given the current form's grid.
  if (AvoidBrushColourActive || OneRow(asg)) return false;
  const auto& rule = Rules().DrawRow;
  return rule && rule(GridOf(GetASgForm()), col, row);
}

TColor BrushColorSuppList(TAdvStringGrid* asg, int col, int row, TColor colour) {
  // Colours set on the cell and the held-colours flag play no part in the supplementary list.
  if (!asg) return colour;
  const auto& rule = Rules().BrushColorSuppList;
  return rule ? rule(asg, col, row, asg->Cells(col, row), colour) : colour;
}

TColor FontColorSupplist(TColor brush, TColor font) { return ColourDark(brush) ? clWhite : font; }

bool CheckOnClose() {
  TAdvStringGrid* asg = GetAsg();
  if (OneRow(asg)) return true;
  // An open cell editor is closed before the rule is asked, so the check does not run in the
  // middle of an edit. With no rule bound, closing is allowed.
  if (AsgEditMode) asg->HideInplaceEdit();
  const auto& rule = Rules().CheckOnClose;
  return !rule || rule();
}

bool CanEditTask() {
  // An unbound rule means no editing, the opposite of CheckOnClose, where it means yes.
  const auto& rule = Rules().CanEditTask;
  return rule && rule();
}

bool CanEdit(TAdvStringGrid* sg, int col, int row) {
  if (!CanEditTask() || OneRow(sg)) return false;
  // Once the task can be edited, fixed cells pass without the module's rule being asked;
  // CanCopyCell therefore accepts them too.
  if (sg->IsFixedCell(col, row)) return true;
  const auto& rule = Rules().CanEdit;
  return rule && rule(sg, col, row);
}

bool CanClickCell(TAdvStringGrid* asg, int col, int row) {
  // Asking has a side effect in this task: the open cell editor is closed, whatever the answer.
  if (TaskTD() == TIClassInformation && asg) asg->HideInplaceEdit();
  // Only the DOM module can refuse a click; a rule bound for another module is not consulted here.
  if (Module() != DOM) return true;
  const auto& rule = Rules().CanClickCell;
  return !rule || rule(asg, col, row);
}

void CreateComboBox(int col, int row) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  asg->ClearComboString();
  asg->SetComboSorted(false);
  asg->SetComboAutoComplete(true);
  // The rule fills the emptied list and, running after the defaults above, can change sorting and
  // completion for its cell.
  if (const auto& rule = Rules().CreateComboBox) rule(col, row);
  // Set last because it needs the finished list: 35 items give a drop-down of 20 lines, 6 items
  // give 6.
  asg->SetComboDropDownCount(std::min<int>(20, asg->ComboItems().size()));
}

namespace {

// The student spare-field captions of the options file, each empty one as AEmpty with its number.
bool StudentSpareFieldHeading(const QString& AHeading, const char* AEmpty) {
  for (int n = 1; n <= 3; ++n) {
    // A field without a caption is known by AEmpty and its number: with "Spare Fields " and no
    // caption for field 2, the heading "Spare Fields 2" matches.
    const QString caption = TMiscSO::StudentSpareFieldOf(MiscSO, n);
    if (AHeading == (caption.isEmpty() ? QLatin1String(AEmpty) + QString::number(n) : caption)) return true;
  }
  return false;
}

bool StudentSetHeading(const QString& AHeading) {
  for (const char* set : {"Roll Class", "Year Level", "House", "Home Group", "Web Choices"})
    if (AHeading == QLatin1String(set)) return true;
  return false;
}

}  // namespace

bool CellHasComboBox(int col, int row) {
  // From row 7 the rows run in groups of four and the last of each group has the combo box: rows
  // 10, 14, 18 and so on.
  if (Module() == TD) return row >= 7 && (row - 7) % 4 == 3;
  if (Module() != SO || TaskSO() != SIStudentNames) return false;
  // Student columns are recognised by the heading in row 0 and not by their position.
  const TAdvStringGrid* asg = GetAsg();
  const QString heading = asg ? asg->Cells(col, 0) : QString();
  return StudentSetHeading(heading) || StudentSpareFieldHeading(heading, "Spare Fields ");
}

void PrepareAutoInsert(int col, int row) {
  if (!AsgAddMode) return;
  if (const auto& rule = Rules().PrepareAutoInsert) rule(col, row);
  // Runs after the rule, and also when no rule is bound.
  sgNosFirstCol(GetAsg());
}

QString SetDefaultValue(int acol, int arow, const QString& AValue, bool& valid) {
  // The rule changes this copy through a reference. If none is bound, the value comes back as
  // entered and valid is left alone.
  QString result = AValue;
  if (const auto& rule = Rules().SetDefaultValue) rule(acol, arow, AValue, result, valid);
  return result;
}

void AsgChkClick(int col, int row, bool state) {
  const auto& rule = Rules().AsgChkClick;
  if (!rule) return;
  // The rule runs before the repaint, so the new state is what gets drawn. With no rule bound the
  // project is not marked as changed.
  rule(col, row, state);
  if (Project) Project->SetDataHasChanged();
  AsgRefresh();
}

void AsgRadioClick(int col, int row, int index) {
  if (const auto& rule = Rules().AsgRadioClick) rule(col, row, index);
}

bool ArrowKeyResponse() {
  // True tells AsgKeyUp that the key has been dealt with, and the list and buttons are then left
  // alone.
  if (Module() != TD) return false;
  const auto& rule = Rules().ArrowKeyResponse;
  return rule && rule();
}

bool OnDrag(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag) {
  // At the start of a drag the result decides whether MouseDown tracks it; at the end MouseUp
  // ignores it. The arguments run start row, end row, end column, start column.
  if (Module() != TD) return false;
  const auto& rule = Rules().OnDrag;
  return rule && rule(AStart, ARowStartDrag, ARowEndDrag, AColEndDrag, AColStartDrag);
}

bool AllowDrop(int colstartdrag, int acol, int arow) {
  // The rule is given only the target cell, so the source column is left in AsgCutCol before the
  // call, even if the drop is then refused.
  AsgCutCol = colstartdrag;
  const auto& rule = Rules().AllowDrop;
  return rule && rule(acol, arow);
}

void DeleteKey() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->ColCount() <= 1) return;
  if (const auto& rule = Rules().DeleteKey) rule();
}

void InsertKey() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->ColCount() <= 1) return;
  if (const auto& rule = Rules().InsertKey) rule();
}

void OnKeyDown(int& key, TShiftState shift) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->ColCount() < 2) return;
  if (const auto& rule = Rules().OnKeyDown) rule(key, shift);
}

void SetStudentNumberFromStudentList(int row) {
  if (const auto& rule = Rules().SetStudentNumberFromStudentList) rule(row);
}

bool IfRowNewGroup(TAdvStringGrid* sg, int acol, int arow) {
  // Tells whether a new group begins in the row below. With 7A, 7A, 7B in rows 1 to 3 and more
  // rows after them, row 1 gives false and row 2 true. A blank next row never counts, and row 0
  // and the last row give false.
  if (!sg || arow == 0 || arow >= sg->RowCount() - 1) return false;
  const QString here = strTrim(sg->Cells(acol, arow));
  const QString next = strTrim(sg->Cells(acol, arow + 1));
  if (here.isEmpty()) return !next.isEmpty();
  return !next.isEmpty() && here != next;
}

// --- Task set-up ----------------------------------------------------------------------------------

void InitialiseCutAndPaste(bool value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (value) {
    // This only adds to the options the grid already has, whereas the other branch replaces them
    // with a set that lacks range selection.
    if (TaskDO() != DPLinkTeacherRooms) asg->AddOption(goRangeSelect);
  } else {
    asg->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goDrawFocusSelected |
                    goColSizing | goTabs);
  }
  asg->SetAllowClipboardShortCuts(value);
  asg->SetAllowClipboardAlways(value);
  asg->SetOleDragSource(value);
  asg->SetOleDropTarget(value);
  asg->SetShowSelection(value);
  // Must follow SetShowSelection, because it turns the selection back on for the class information
  // task when value is false.
  ShowSelectionTask();
}

void ShowSelectionTask() {
  TAdvStringGrid* asg = GetAsg();
  if (asg && TaskTD() == TIClassInformation) asg->SetShowSelection(true);
}

void InitialiseGrid() {
  // The form and the grid come from separate switches, so SetASgForm and SetAsg must name the same
  // form, or one form is shown while the other's grid is reset.
  TAStringGridF* form = GetASgForm();
  TAdvStringGrid* asg = GetAsg();
  if (!form || !asg) return;
  const bool usesGrid = Project && Project->FindIfTaskUsesGrid();
  form->setVisible(usesGrid);
  asg->SetVisible(usesGrid);
  // A task without a grid stops here, and the modes and settings below stay as the previous task
  // left them. Past this point Project is not null.
  if (!usesGrid) return;

  AsgQuickEditCol = -1;
  AsgQuickEditGrid = false;
  AsgQuickEditStr.clear();
  asg->RemoveAllComments();
  asg->UnHideColumnsAll();
  form->ClearSearch();
  sgDefaultRowHeight(asg);
  asg->SetMultiLineCells(false);
  AvoidBrushColourActive = false;
  // An empty list keeps CanPasteCells from offering cells picked in the previous task.
  SLSelectedCells()->clear();
  asg->SetColor(clWindow);
  asg->SetFixedColor(clBtnFace);

  CancelModes();
  InitialiseCutAndPaste(Project->FindIfTaskUsesCutAndPaste());
  asg->SetBalloonEnable(false);

  const bool sorts = Project->FindIfTaskUsesSort();
  asg->SortSettings.Show = sorts;
  // No column counts as sorted until the user sorts one.
  asg->SortSettings.Column = -1;
  asg->SortSettings.SortSingleColumn = Project->FindIfTaskUsesSortSingleColumn();
  asg->SortSettings.UndoSort = sorts;
  asg->SetFloatingFooterVisible(false);
  asg->SetDefaultAlignment(taLeftJustify);
  asg->SetDateFormat("dd/MM/yyyy");
  asg->SetDefaultRowHeight(19);
  asg->SetGridLineWidth(1);

  form->SetFindItemCaption();
  sgNilData(asg, QString());
}

// --- Clipboard ------------------------------------------------------------------------------------

bool CanCutCells() { return Module() != QV && Project && Project->FindIfTaskUsesCutAndPaste(); }

bool CanCopyCell() {
  // Copying asks for an editable current cell, the same test as typing into it.
  TAdvStringGrid* asg = GetAsg();
  return Module() != QV && asg && CanEditTask() && CanEdit(asg, asg->Col(), asg->Row());
}

bool CanPasteCells() {
  // SelectedCells is tested directly, so that asking does not create the list.
  return CanCopyCell() || (CanCutCells() && SelectedCells && !SelectedCells->isEmpty());
}

namespace {

// The key, menu and grid paste events meet here, so one check covers them all.
void PasteThroughEditChain() {
  if (CanPasteCells()) ClipBoardPaste();
}

}  // namespace

// --- Keys -----------------------------------------------------------------------------------------

void AsgKeyDown(int& key, TShiftState shift) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // Read before the grid moves its cursor, so for the arrow keys this is the cell being left.
  const int col = asg->Col();
  const int row = asg->Row();
  const auto cellClick = [&] { AsgCellClick(col, row); };
  const auto quickEditApply = [&] { QuickEditApply(col, row); };
  if ((shift & ssCtrl) && (key == 'V' || key == 'C' || key == 'X')) return;  // the clipboard's own
  switch (key) {
    case vkTab:
      // In add mode Tab prepares the new entry. In quick edit without add mode it does nothing
      // here.
      if (AsgAddMode) PrepareAutoInsert(col, row);
      else if (!QuickEditOn()) {
        cellClick();
        sbButtonsEnabled();
      }
      break;
    case vkReturn:
      if (QuickEditOn() && !AsgAddMode) cellClick();
      sbButtonsEnabled();
      break;
    case vkEscape: EscKeyResponse(); break;
    case vkSpace:
      // The pane is hidden only when the cell cannot be edited, so that Space can still be typed
      // into a cell that can.
      if (TSuppListF* pane = GetSuppList(); pane && pane->isVisible() && !CanEdit(asg, col, row)) pane->hide();
      break;
    case vkLeft:
    case vkRight:
      if (QuickEditOn()) {
        // Moving sideways applies the entry only when the whole grid is in quick edit; with a
        // single quick-edit column these keys do nothing here.
        if (AsgQuickEditGrid) quickEditApply();
      } else {
        // The current item of the column's list kind follows the cursor.
        const int next = col + (key == vkLeft ? -1 : 1);
        // Items are counted from 1 at the first column that is not fixed: with 2 fixed columns,
        // Right from column 4 gives next 5 and item 4. At either edge the current item stays.
        if (next >= asg->FixedCols() && next < asg->ColCount())
          SetTheNumber(next - asg->FixedCols() + 1, ListNumberTypeColFromTask());
      }
      break;
    case vkUp:
    case vkDown:
      if (AsgAddMode) {
        // Leaving the row by Up or Down ends add mode, and nothing else is done for that key.
        SetAsgAddMode(false);
      } else if (QuickEditOn()) {
        quickEditApply();
      } else {
        // The current item of the row's list kind follows the cursor.
        const int next = row + (key == vkUp ? -1 : 1);
        // Up stops at the first row below the headings and Down at the last row, so no item is
        // chosen from outside the data.
        const bool moves = key == vkUp ? row > asg->FixedRows() : next < asg->RowCount();
        if (moves) SetTheNumber(sgCol0Number(asg, next), ListNumberTypeRowFromTask());
      }
      break;
    case vkInsert: InsertKey(); break;
    case vkDelete: DeleteKey(); break;
    default: OnKeyDown(key, shift); break;
  }
}

void AsgKeyPress(QChar& key) {
  if (key != QChar(vkEscape)) return;
  // The key is blanked so that the grid gets no character to act on.
  key = QChar();
  EscKeyResponse();
}

void AsgKeyUp(int& key, TShiftState shift) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if ((shift & ssCtrl) && key == 'V') {
    // With the clipboard shortcuts on, key down already pasted through the same path.
    if (!asg->AllowClipboardShortCuts()) PasteThroughEditChain();
    return;
  }
  const auto suppList = [] { SuppList(); };
  if (key == vkLeft || key == vkRight) {
    // Key up comes after the cursor has moved, so the list and buttons below are brought up to
    // date for the new cell.
    if (ArrowKeyResponse()) return;
    const TTaskSO so = TaskSO();
    // Sideways moves refresh the list only in tasks where it depends on the column; the buttons
    // are refreshed in any case.
    if ((Project && Project->FindIfTaskListsgCols()) || so == SITallies || so == SIConflictMatrix ||
        so == SRGridStudentLists || TaskTD() == TIClassInformation)
      suppList();
    sbButtonsEnabled();
  } else if (key == vkUp || key == vkDown) {
    const TTaskSO so = TaskSO();
    const bool keeps = so == SIPreferencesMouse1 || so == SIPreferencesMouse3 || so == SIPreferencesKeyboard ||
                       TaskTD() == TRIndividualTeacherTimetables;
    // For the tasks in keeps the arrow rule is not asked either, and both list and buttons stay as
    // they are.
    if (keeps || ArrowKeyResponse()) return;
    suppList();
    sbButtonsEnabled();
  }
}

void AsgClipboardCut(bool& allow) {
  // While ClipBoardCutActive answers true the grid's own cut goes ahead; otherwise it is refused
  // and ClipBoardCut takes its place.
  allow = ClipBoardCutActive();
  if (allow) return;
  if (CanCutCells()) ClipBoardCut(true);
}

// The grid's own paste (shortcut or menu) is replaced by the validating paste of the edit chain.
void AsgClipboardPaste(bool& allow) {
  allow = false;
  PasteThroughEditChain();
}

namespace {

int RadioGroupItem() {
  THeaderF* header = GetHeader();
  // Without a header or radio group the result is -1, which matches none of the items tested for.
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

TEditorType EditorTypeTD(TAdvStringGrid* asg, int col, int row) {
  // Cases that find no match break out to the plain text editor at the end.
  const QString heading = asg->Cells(col, 0);
  const auto headed = [&](std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (heading == QLatin1String(name)) return true;
    return false;
  };
  switch (TaskTD()) {
    case TIParametersGeneral:
      if (col != 1) break;
      if (row == 6) return edFloat;
      if (row >= 7 && row <= 10) return edPositiveNumeric;
      if (row == 11) return edComboList;
      break;
    case TIPeriodDetails:
      // The chosen radio item decides the editor for the whole grid, whatever the cell.
      if (RadioGroupItem() == 2) return edFloat;
      if (RadioGroupItem() == 3) return edDataCheckBox;
      break;
    case TIAllocationPeriodConstraints:
      if (col == 2) return edPositiveNumeric;
      break;
    case TIAllocationSpreadConstraints:
      if (col == 2) return edComboList;
      break;
    case TIRollClassNames:
      // A pick list is offered only if there are year levels to pick from; otherwise the cell
      // takes plain text.
      if (col == 3 && YearLevelList() && !YearLevelList()->IsEmpty()) return edComboList;
      break;
    case TIFacultyNames:
      if (col == 7) return edFloat;
      break;
    case TITeacherNames:
      if (headed({"Title"})) return edComboEdit;
      if (headed({"Proposed Load", "Max YD Load"})) return edFloat;
      if (headed({"Days Unavailable", "Pds Unavail"})) return edPositiveNumeric;
      if (headed({"Pds Off", "Consc Pds"})) return edComboList;
      break;
    case TIMeetings:
      if (col == 3) return edFloat;
      break;
    case TIUnscheduledDuties:
      if (col == 3) return edFloat;
      if (col == 4) return edComboEdit;
      break;
    case TIRoomNames:
      if (col == 3 || col == 6) return edPositiveNumeric;
      break;
    case TIClassInformation:
      // This task is laid out by rows, so the row alone picks the editor; rows 0 and 1 stay plain
      // text.
      if (row >= 2 && row <= 5) return edPositiveNumeric;
      if (row == 6) return edFloat;
      if (row >= 7) return edComboEdit;
      break;
    case TIClassNames:
      if (col == 7 && BOSClassesSL) return edComboList;
      break;
    case TIAdjacentAllocations:
      if (col >= 2 && col <= 9) return edPositiveNumeric;
      if (col == 10) return edDataCheckBox;
      break;
    case TIYardDutyAreaNames:
      if (col == 3) return edPositiveNumeric;
      break;
    case TIYardDutySessionsAndLoads: return edFloat;
    case TPTeachersUnavailable:
      if (col == 4) return edComboList;
      break;
    default: break;
  }
  return edNormal;
}

TEditorType EditorTypeSO(TAdvStringGrid* asg, int col, int row) {
  const QString heading = asg->Cells(col, 0);
  switch (TaskSO()) {
    case SIParameters:
      if (col != 1) break;
      // Row 11 is in neither range and stays plain text, and row 15 is a pick list between two
      // numeric ranges.
      if ((row >= 7 && row <= 10) || row == 15) return edComboList;
      if ((row >= 12 && row <= 14) || (row >= 16 && row <= 25)) return edPositiveNumeric;
      break;
    case SIStudentNames:
      if (heading == QLatin1String("Gender") || heading == QLatin1String("Locked")) return edComboList;
      if (StudentSetHeading(heading) || StudentSpareFieldHeading(heading, "Spare")) return edComboEdit;
      if (heading == QLatin1String("Units")) return edNumeric;
      break;
    case SIOptionDetails:
      // With two or more sub-grids a further numeric column comes in at 5: the list moves from
      // column 5 to 6 and the number from 6 to 7, and columns 8 and 9 are lists as well.
      if (TMiscSO::NoSubGridsOf(MiscSO) < 2) {
        if (col == 4 || col == 6) return edPositiveNumeric;
        if (col == 5) return edComboList;
      } else {
        if (col == 4 || col == 5 || col == 7) return edPositiveNumeric;
        if (col == 6 || col == 8 || col == 9) return edComboList;
      }
      break;
    case SIStudentPreferencesSummary:
      if (col == asg->FixedCols()) return edNumeric;
      break;
    case SIPreferencesKeyboard:
      if (col == 1) return edPositiveNumeric;
      break;
    case SITallies:
      if (col >= 3 && col <= 6) return edPositiveNumeric;
      if (col == 7) return edComboList;
      break;
    default: break;
  }
  return edNormal;
}

TEditorType EditorTypeDO(TAdvStringGrid* asg, int col, int row) {
  const QString heading = asg->Cells(col, 0);
  // True for rows 2, 4, 6 and so on.
  const bool evenFrom2 = row >= 2 && row % 2 == 0;
  switch (TaskDO()) {
    case DINewParameters:
      if (row == 1 || row == 3) return edDateEdit;
      if (row == 2) return edComboList;
      if (row >= 4 && row <= 10) return edDataCheckBox;
      break;
    case DICalendarParameters:
      if (col == 1 && row == 1) return edComboList;
      if (col == 1 && row == 10) return edDateEdit;
      break;
    case DITimetableDays:
      if (evenFrom2 && RegD()->fDITimetableDaysShow) return edComboList;
      break;
    case DICycleStartDates:
    case DPActivityDates:
      // A date cell with its box is ticked in place: a text editor there would edit the date.
      if (evenFrom2 || asg->HasCheckBox(col, row)) return edDataCheckBox;
      break;
    case DITeacherAbsenceReasons:
      if (col == 3) return edComboList;
      break;
    case DITeacherDetails:
      if (col == 8) return edComboList;
      if (col == 9) return edPositiveNumeric;
      if (col == 10) return edFloat;
      break;
    case DIEmergencyTeacherDetails:
      if (heading == QLatin1String("Title")) return edComboEdit;
      if (heading == QLatin1String("Priority")) return edPositiveNumeric;
      break;
    case DIReminderNotes:
      if (col == 1) return edComboList;
      break;
    case DRTeacherTotalsFiles:
    case DRStudentCalendarActivityDetails:
      if (col == 2 || col == 3) return edDateEdit;
      break;
    case DRBulletinMessage:
      if (col == 3 || col == 4) return edComboList;
      break;
    case DRPublishedTimetables:
      if (row == 2 && GlobalActiveEmail) return edDataCheckBox;
      break;
    default: break;
  }
  return edNormal;
}

}  // namespace

TEditorType CellEditorType(TAdvStringGrid* asg, int col, int row) {
  if (!asg) return edNormal;
  const TEditorType editor = Module() == TD    ? EditorTypeTD(asg, col, row)
                             : Module() == DOM ? EditorTypeDO(asg, col, row)
                             : Module() == SO  ? EditorTypeSO(asg, col, row)
                                               : edNormal;
  // The list is filled before the type is returned, so it is ready when the editor opens.
  // CreateComboBox fills the grid GetAsg returns, so asg should be that grid.
  if (editor == edComboEdit || editor == edComboList) CreateComboBox(col, row);
  return editor;
}
