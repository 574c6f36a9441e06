/*
 * Shows the divided classes of an option side by side and moves students between them. Two
 * displays share these routines: the main grid, whose cursor picks a class, and a second form,
 * where each column is an entry of ClassSOListTemp. DivideStudents goes from the first to the
 * second by switching the project's task while the form is open, and ButtonsEnabled chooses its
 * set of buttons by that task. Cut and paste, dropping and quick edit turn grid columns into
 * classes and leave the actual move to the divide-students engine. InstallDivideStudentsUnit binds
 * everything by name and must run before the displays are used.
 */
#include "options/screens/sp_divide_students_unit.h"

#include <QScopeGuard>

#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "options/engines/divide_students_so.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace SPDivideStudentsUnit {

namespace {

TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }

// The text under the cursor, or an empty string when the cursor lies beyond the grid's current
// size, as it may after a redraw with fewer rows.
QString CursorText(TAdvStringGrid* asg) {
  return asg && asg->Row() < asg->RowCount() && asg->Col() < asg->ColCount() ? asg->Cells(asg->Col(), asg->Row())
                                                                             : QString();
}

// The class shown in a column of the divided-class form; null outside the classes listed.
TClassSO* ColumnClass(int ACol) {
  // Column 0 belongs to no class and column 1 shows item 0, so with three classes listed the
  // columns 1 to 3 give a class and column 4 gives null.
  return ClassSOListTemp && ACol >= 1 && ACol <= ClassSOListTemp->Count() ? ClassSOListTemp->Items(ACol - 1) : nullptr;
}

// For the main grid, where a class is found from both column and row. The second form uses
// ColumnClass instead.
TClassSO* CursorClass() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? ClassSOObjectFromColAndRowSetNo(asg->Col(), asg->Row()) : nullptr;
}

int CutCount() { return int(SLSelectedCells()->size()); }

}  // namespace

void FormatDisplay() {
  Cb1("Display");
  lblSelected1(ltStudentSO);
  lblSelected2(ltOptionSbSO);
  lblSelected3(ltLineSO);
  MainList();
}

bool SetColourLegends() {
  const bool divided = IfDividedClasses(), same = IfDividedAndSameClasses();
  UnitLegendTD(1, divided, "* Divided class", clMoneyGreen, clBlack);
  UnitLegendTD(2, same, "** \"Same\" divided class", clSkyBlue, clBlack);
  return divided || same;
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (Task() == SPDivideStudents) {
    // The marker in the cell decides: "*" enables Divided alone, while "**" enables Same as well,
    // since it also starts with one star.
    const QString text = CursorText(asg);
    sbButtonEnabled("Divided", StudentSOList && !StudentSOList->IsEmpty() && text.startsWith('*'));
    sbButtonEnabled("Same", text.startsWith(QLatin1String("**")));
    return;
  }
  const bool data = asg->RowCount() > 1;
  // A quick-edit column of 0 or more means quick edit is on. Cut and Paste are then disabled, so
  // the two ways of moving students cannot mix.
  const bool quick = GetAsgQuickEditCol() >= 0;
  sbButtonEnabled("QuickEdit", data);
  sbButtonEnabled("ClassSize", data);
  sbButtonActive("QuickEdit", quick && data);
  sbButtonEnabled("Cut", !quick && data);
  sbButtonEnabled("Paste", !quick && CutCount() > 0);
}

void DivideStudents() {
  TClassSO* c = CursorClass();
  if (!c || !Project) return;
  if (!IfDividedOptionGr(c->GetOptionGr())) return ShowInfo(c->GetName() + " is not from a divided option.");
  if (const TOptionSbSO* option = c->OptionSb()) SetTheNumber(option->GetOrderNo(), lnOptionSbSO);
  {
    // The guard puts back the task and its tree branch however the block is left. The block closes
    // before MainListColRow, so the redraw is of the main grid and not of the divided-class form.
    const auto restore = qScopeGuard([task = Project->fTaskSO] {
      Project->fTaskSO = task;
      FindTreeBranch();
    });
    Project->fTaskSO = SPSetsDividedClass;
    OpenSecondForm();
  }
  MainListColRow();
}

void SameClass() {
  TClassSO* c = CursorClass();
  if (!c) return;
  // The class needs both a divided option and a set of same classes. The grid is redrawn only when
  // SameClassStudents reports a change.
  if (!IfDividedOptionGr(c->GetOptionGr()) || !c->GetSameClass())
    return ShowInfo(c->GetName() + " is not from a divided option with same classes.");
  if (SameClassStudents(c)) {
    ShowInfo("Students successfully assigned or unassigned, as required.");
    MainListColRow();
  } else {
    ShowInfo("No changes were made to students assigned classes.");
  }
}

void PasteFromClipboard() {
  TAdvStringGrid* asg = GetAsg();
  // The names are copied, so the paste works on a fixed list even if the selection changes
  // meanwhile.
  const QStringList names = *SLSelectedCells();
  if (!asg || names.isEmpty() || !ClassSOListTemp || ClassSOListTemp->IsEmpty()) return;
  // The source is the column remembered at the cut and the target is the column the cursor is in
  // now. The paste is dropped when either is not a class column.
  TClassSO* from = ColumnClass(AsgCutCol);
  TClassSO* to = ColumnClass(asg->Col());
  if (!from || !to) return;
  PasteStudentsIntoDividedClass(names, from, to);
  MainListColRow();
}

bool AllowDrop(int ACol) {
  if (ACol == 0 || CutCount() == 0) return false;
  // The whole selection is put to the class at once, so a drop is judged for all its students
  // together.
  return DividedClassCanTake(ColumnClass(ACol), CutCount());
}

void QuickEditApply(int ACol, int ARow, const QString&) {
  TAdvStringGrid* asg = GetAsg();
  const int quickCol = GetAsgQuickEditCol();
  if (!asg || ACol == quickCol || ARow < 1 || ARow >= asg->RowCount()) return;
  // The student is taken from the clicked cell, not from the value passed in, and goes to the
  // class of the quick-edit column. That column is relisted only if the move was made.
  const QString name = asg->Cells(ACol, ARow);
  if (name.trimmed().isEmpty()) return;
  if (QuickEditDividedClass(name, ColumnClass(ACol), ColumnClass(quickCol))) QuickEditList(asg, quickCol, name);
}

void MaxClassSize() {
  TAdvStringGrid* asg = GetAsg();
  TClassSO* c = asg ? ColumnClass(asg->Col()) : nullptr;
  if (!c) return;
  const int nominating = c->OptionSb() ? c->OptionSb()->NoNominations(true, true) : 0;
  // With 30 nominations the upper limit is 30; with none, or no option, it falls back to 255 so
  // that a size can still be entered.
  const int upper = nominating == 0 ? 255 : nominating;
  if (!InputInteger(asg->Cells(asg->Col(), 0), "Maximum class size", c->GetClassSizeMax(), upper,
                    c->GetClassSizeActual()))
    return;
  // The input box returns its number in GlobalInteger, so it is read before anything else can ask
  // for one.
  c->SetClassSizeMax(GlobalInteger);
  if (Project) Project->SetDataHasChanged(true);
  MainList();
}

TColor BrushColorSetsDividedClass(TAdvStringGrid* asg, int ACol, int ARow, const QString&, TColor AColour) {
  const TClassSO* c = ColumnClass(ACol);
  if (!asg || !c || ARow < 1) return AColour;
  // Row 0 is the heading, so row n is the nth place: with a maximum of 25, row 25 keeps its colour
  // and row 26 takes the fixed one.
  return ARow > c->GetClassSizeMax() ? asg->FixedColor() : AColour;
}

}  // namespace SPDivideStudentsUnit

void InstallDivideStudentsUnit() {
  namespace u = SPDivideStudentsUnit;
  BindTaskRoutine<void()>("SPDivideStudentsUnit.FormatDisplay", u::FormatDisplay);
  BindTaskRoutine<void()>("SPDivideStudentsUnit.SetColourLegends", [] { u::SetColourLegends(); });
  BindTaskRoutine<void()>("SPDivideStudentsUnit.ButtonsEnabled", u::ButtonsEnabled);
  BindTaskRoutine<void(int, int, const QString&)>("SPDivideStudentsUnit.QuickEditApply", u::QuickEditApply);
  BindTaskRoutine<void()>("SPDivideStudentsUnit.PasteFromClipboard", u::PasteFromClipboard);
  BindTaskRoutine<bool(int)>("SPDivideStudentsUnit.AllowDrop", u::AllowDrop);
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "SPDivideStudentsUnit.BrushColorSetsDividedClass", u::BrushColorSetsDividedClass);
  BindButtonAction("DivideStudents", u::DivideStudents);
  BindButtonAction("SPDivideStudentsUnit.SameClass", u::SameClass);
  BindButtonAction("SPDivideStudentsUnit.MaxClassSize", u::MaxClassSize);
  // The list is owned through this pointer. Setting it to null after the delete makes ColumnClass
  // return null once the form is gone.
  SecondFormSlots().FreeClassSOListTemp = [] {
    delete ClassSOListTemp;
    ClassSOListTemp = nullptr;
  };
}
