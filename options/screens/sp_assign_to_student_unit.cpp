/*
 * Runs the interactive assignment of one student, taking the current student from the global
 * number and the class from the cell under the cursor. Cell texts ending in " (A)" for assigned or
 * " (N)" for not to be assigned steer the buttons and the double click. The toggles pass the
 * change to the engine routines of the same names and then redraw through WriteGridValue. The
 * jumps to another student first call FinishInteractiveAssign, and go no further when it returns
 * false.
 */
#include "options/screens/sp_assign_to_student_unit.h"

#include <QComboBox>
#include <QLabel>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "options/engines/assign_to_student_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/report_header_so.h"
#include "options/screens/result_lists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace SPAssignToStudentUnit {

namespace {

TStudentSO* Student() { return TheStudentSOObj(); }

// Empty when the cursor lies outside the grid, which the callers treat the same as a blank cell.
QString CursorText(TAdvStringGrid* asg) {
  return asg && asg->Row() < asg->RowCount() && asg->Col() < asg->ColCount() ? asg->Cells(asg->Col(), asg->Row())
                                                                             : QString();
}

// The preference number in column 2 of the cursor row, up to its first blank; 0 when not a number.
int GetPrefNo(TAdvStringGrid* asg) {
  // Row 0 is the header, and a grid with fewer than three columns has no preference column.
  // Preferences count from 1, so 0 can stand for none.
  if (!asg || asg->Row() < 1 || asg->Row() >= asg->RowCount() || asg->ColCount() < 3) return 0;
  return asg->Cells(2, asg->Row()).trimmed().section(' ', 0, 0).toInt();
}

// The sub-grid option of the option group numbered in column 0 of the row.
TOptionSbSO* RowOption(int ARow) {
  const auto* group = OptionGrSOList ? static_cast<TOptionGrSO*>(OptionGrSOList->ObjectFromsgCol0Number(ARow)) : nullptr;
  return group ? group->GetOptionSb() : nullptr;
}

// Null when the cursor is on no class; the callers then leave without a change.
TClassSO* CursorClass() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? ClassSOObjectFromColAndRowSetNo(asg->Col(), asg->Row()) : nullptr;
}

void StudentLabel() {
  THeaderF* header = GetHeader();
  TStudentSO* student = Student();
  if (!header || !student) return;
  QLabel* label = header->lblSelectedItem ? header->lblSelectedItem : header->lblSelectedItemCreate();
  if (label) label->setText("Student: " + student->LabelStr());
}

// Combo box 2: which students the jumps consider and the pane follows.
int SelectFrom() {
  THeaderF* header = GetHeader();
  // A combo box with nothing selected reports -1, which is raised to 0. Without the box, the
  // stored setting decides.
  if (header && header->cb2) return std::max(0, header->cb2->currentIndex());
  return RegS ? RegS->fInteractiveStudentSelect : 0;
}

// Handed to the engine searches as their test, so a change of combo box 2 takes effect at the next
// jump.
bool Qualifies(TStudentSO* AStudent) { return AStudent && AStudent->IncludedTypeOf(SelectFrom()); }

// Makes the student current, lets the pane follow and shows its grid.
void GoTo(TStudentSO* AStudent, bool APaneFollows) {
  // The number is set first because the label below fetches its student through Student().
  SetTheNumber(AStudent->GetOrderNo(), lnStudentSO);
  if (APaneFollows) UpdateWithTheNumber();
  lblSelectedItemCaption(ltStudentAssignSO);
  StudentLabel();
  MainList();
}

}  // namespace

void FormatDisplay() {
  Cb1("Display");
  Cb2("Select from");
  Cb3("List");
  ShowSelectItem(ltStudentAssignSO, true);
  lblSelected1(ltStudentSO);
  lblSelected2(ltOptionSbSO);
  lblSelected3(ltLineSO);
  StudentLabel();
  MainList();
}

void ColourLegends() {
  // Every list build frees the legends, so the standing one is set here with the others.
  UnitLegendTD(1, true, "Not assigned", clWhite, clBlack);
  TStudentSO* student = Student();
  // The letters in the legends are the same marks that end the cell texts.
  UnitLegendTD(2, student && student->NoClassesAssigned() > 0, "Assigned (A)", clYellow, clBlack);
  UnitLegendTD(3, student && !student->ListClassesNotToBeAssigned().IsEmpty(), "Do not assign (N)", clRed, clWhite);
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const QString text = CursorText(asg);
  const bool cell = !text.isEmpty(), rows = asg->RowCount() > 1;
  // The two marks exclude each other: a class marked (N) has to be released before it can be
  // assigned, and one marked (A) before it can be barred.
  sbButtonEnabled("Assign", cell && rows && !text.endsWith(QLatin1String(" (N)")));
  sbButtonEnabled("NotAssign", cell && rows && !text.endsWith(QLatin1String(" (A)")));
  for (const char* name : {"MissedOption", "NextClass", "PreviousClass"}) sbButtonEnabled(name, cell);
  const int prefNo = GetPrefNo(asg);
  const TStudentSO* student = Student();
  // Preference numbers start at 1 and the list at 0, so preference 3 is Items(2). The range test
  // has to come before that access. Only a preference without a class can be removed.
  const bool unassigned = student && prefNo > 0 && prefNo <= student->ListPreferencesSO().Count() &&
                          !student->ListPreferencesSO().Items(prefNo - 1)->GetClassSO();
  sbButtonEnabled("RemovePref", unassigned);
  sbButtonEnabled("MissedPref", prefNo > 0);
}

// Also bound as the close check, so leaving the screen meets the same condition as jumping to
// another student.
bool FinishInteractiveAssign() { return ::FinishInteractiveAssign(Student()); }

// Goes by the cursor, not the clicked position passed in. A cell marked (N) has its bar lifted;
// every other filled cell toggles the assignment.
void sgDblClick(int, int) {
  const QString text = CursorText(GetAsg());
  if (text.isEmpty()) return;
  if (text.endsWith(QLatin1String(" (N)")))
    NotAssignClassOnOff();
  else
    AssignClassOnOff();
}

void WriteGridValue() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  StudentLabel();
  // The list's label of the student gives periods and units too: it follows the change as well.
  if (TStudentSO* student = Student()) ReportLabelSO(1, student->LabelStr());
  // The cursor is remembered and put back around the rewrite of the class names. ButtonsEnabled
  // has to run after that, since it reads the cell under the cursor.
  const int col = asg->Col(), row = asg->Row();
  ASubListNamesGrdClss(asg);
  sgAutoSizeColumns(asg);
  asg->SetRow(row);
  asg->SetCol(col);
  AsgRefresh();
  ButtonsEnabled();
  ColourLegends();
}

void AssignClassOnOff() {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = Student();
  TClassSO* c = CursorClass();
  if (!asg || !student || !c) return;
  const int row = asg->Row();
  // The row's option goes along because the engine may also nominate it for the student, which the
  // result then reports.
  const TAssignResult result = ::AssignClassOnOff(student, c, RowOption(row));
  if (result == TAssignResult::None) return;
  if (result == TAssignResult::AssignedAndNominated)
    asg->SetCells(2, row, PrefNoText(student, student->ListPreferencesSO().Count()));
  WriteGridValue();
}

// No preference cell needs updating here, unlike in AssignClassOnOff.
void NotAssignClassOnOff() {
  TAdvStringGrid* asg = GetAsg();
  TClassSO* c = CursorClass();
  if (!asg || !::NotAssignClassOnOff(Student(), c)) return;
  WriteGridValue();
  asg->AutoSizeCol(asg->Col());
}

void RemovePreferenceNomination() {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = Student();
  if (!asg || !student) return;
  // An empty column 0 means the row stands for no nominated option, so there is nothing to remove.
  if (asg->Row() < 1 || asg->Cells(0, asg->Row()).trimmed().isEmpty())
    return ShowInfo(student->GetName() + " does not have this option nominated. There is no nomination to remove.");
  if (!::RemovePreferenceNomination(student, GetPrefNo(asg))) return;
  // The list is rebuilt in full, where the toggles only rewrite the class names.
  MainListColRow();
  StudentLabel();
}

void GetClass(bool AForwards) {
  if (!FinishInteractiveAssign()) return;
  // The class is read before the jump, because afterwards the grid belongs to another student.
  const TClassSO* c = CursorClass();
  if (!c) return;
  TStudentSO* found = StudentWithClass(Student(), c, AForwards);
  if (!found) return ShowInfo("No other selected student has " + c->NameListFormat() + " assigned.");
  if (c->GetLine()) SetTheNumber(c->GetLine()->GetOrderNo(), lnLineSO);
  // This search is not given Qualifies, so the student found may lie outside the choice in combo
  // box 2. The pane follows only when the student is within it.
  GoTo(found, Qualifies(found));
}

// Looks for another student whose preference of the same number has no class, and puts the cursor
// on that preference.
void MissedPreferenceNomination() {
  if (!FinishInteractiveAssign()) return;
  const int prefNo = GetPrefNo(GetAsg());
  if (prefNo == 0) return;
  TStudentSO* student = Student();
  if (TStudentSO* found = StudentMissingPreference(student, prefNo, Qualifies)) {
    GoTo(found, true);
    TAdvStringGrid* asg = GetAsg();
    // The comparison takes the whole cell text, so a cell with anything after the number is passed
    // over. If no row matches, the cursor stays where the list build left it.
    for (int r = 1; asg && r < asg->RowCount(); ++r)
      if (asg->Cells(2, r) == QString::number(prefNo)) {
        sgRow(asg, r);
        break;
      }
    // The cursor has moved since the list was built, so the buttons are set again for the new
    // cell.
    ButtonsEnabled();
    return;
  }
  const QString number = QString::number(prefNo);
  // The search found nobody else; the wording depends on whether the current student missed it
  // too.
  if (MissesPreference(student, prefNo))
    ShowInfo("No selected students other than " + student->GetName() + " missed having Preference Nomination " +
             number + " assigned.");
  else
    ShowInfo("No selected students missed having Preference Nomination " + number + " assigned.");
}

void MissedOption() {
  if (!FinishInteractiveAssign()) return;
  TAdvStringGrid* asg = GetAsg();
  // Taken from the cursor row before the jump, as GoTo replaces the grid's contents.
  const TOptionSbSO* option = asg ? RowOption(asg->Row()) : nullptr;
  if (!option) return;
  TStudentSO* student = Student();
  if (TStudentSO* found = StudentMissingOption(student, option, Qualifies)) return GoTo(found, true);
  if (MissesOption(student, option))
    ShowInfo("No selected students other than " + student->GetName() + " who nominated " + option->NameListFormat() +
             " missed having it assigned.");
  else
    ShowInfo("No selected students who nominated " + option->NameListFormat() + " missed having it assigned.");
}

}  // namespace SPAssignToStudentUnit

void InstallAssignToStudentUnit() {
  namespace u = SPAssignToStudentUnit;
  BindTaskRoutine<void()>("SPAssignToStudentUnit.FormatDisplay", u::FormatDisplay);
  BindTaskRoutine<void()>("SPAssignToStudentUnit.SetColourLegends", u::ColourLegends);
  BindTaskRoutine<void()>("SPAssignToStudentUnit.ButtonsEnabled", u::ButtonsEnabled);
  BindTaskRoutine<bool()>("SPAssignToStudentUnit.CheckOnClose", u::FinishInteractiveAssign);
  BindTaskRoutine<void(int, int)>("SPAssignToStudentUnit.sgDblClick", u::sgDblClick);
  BindButtonAction("AssignClassOnOff", u::AssignClassOnOff);
  BindButtonAction("NotAssignClassOnOff", u::NotAssignClassOnOff);
  BindButtonAction("RemovePreferenceNomination", u::RemovePreferenceNomination);
  // The bracketed argument is part of the button's action name, matched as plain text; the lambda
  // supplies the actual direction.
  BindButtonAction("SPAssignToStudentUnit.GetClass(false)", [] { u::GetClass(false); });
  BindButtonAction("SPAssignToStudentUnit.GetClass(true)", [] { u::GetClass(true); });
  BindButtonAction("MissedPreferenceNomination", u::MissedPreferenceNomination);
  BindButtonAction("MissedOption", u::MissedOption);
}
