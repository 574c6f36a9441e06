/*
 * Shows students grouped by the sets of one kind and moves them between sets, either by pasting
 * cut names or by clicking names while a quick-edit column is active. Row 0 of the grid holds the
 * set names, so both ways of moving read the target set from a heading and pass it to
 * StudentSOList with the names. Roll classes can also be filled in bulk from the classes in
 * students' preferences. Each of these edits marks the student list and the project as changed.
 * The install function at the end binds the routines to the names by which the frame reaches them.
 */
#include "options/screens/si_student_sets_unit.h"

#include <QScopeGuard>
#include <QStringList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/project.h"
#include "core/student_set.h"
#include "options/model/class_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace SISetsUnit {

namespace {

// Kind 0 is the roll classes, which is also the fallback while RegS is null.
int SetKindIndex() { return RegS ? RegS->fSIAssignStudentsToSetsGindex : 0; }

void Changed() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

void FormatDisplay() {
  if (GetHeader()) {
    rg1();
    lblSelected1(ltStudentSO);
  }
  MainList();
}

// While quick edit is on, Cut, Summary, Display and Paste are off, but QuickEdit stays enabled so
// that it can be ended.
void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const bool columns = asg->ColCount() > 1;
  const bool quick = QuickEditOn();
  const bool free = !quick && columns;
  sbButtonEnabled("QuickEdit", columns);
  sbButtonActive("QuickEdit", quick);
  sbButtonEnabled("Cut", free);
  sbButtonEnabled("Summary", free);
  sbButtonEnabled("Display", free);
  sbButtonEnabled("Paste", free && !SLSelectedCells()->isEmpty());
  sbButtonEnabled("RCFromGrid", ClassSOList && ClassSOList->Count() > 0 && SetKindIndex() == 0);
}

void PasteFromClipboard() {
  TAdvStringGrid* asg = GetAsg();
  QStringList* cut = SLSelectedCells();
  if (!asg || !StudentSOList || cut->isEmpty()) return;
  // The cursor's column decides the target: with the cursor under heading 10B, every cut name goes
  // to 10B, whatever row it is on.
  StudentSOList->ChangeSetSL(*cut, asg->Cells(asg->Col(), 0));
  Changed();
}

void AsgClick(int ACol, int ARow, const QString&) {
  TAdvStringGrid* asg = GetAsg();
  const int quickCol = GetAsgQuickEditCol();
  // A click in the quick-edit column is ignored because its students are in the target set
  // already. The grid bounds are tested here, before the cell is read.
  if (!asg || !StudentSOList || quickCol < 1 || ACol == quickCol || !asg->IsInGrid(ACol, ARow)) return;
  const QString name = asg->Cells(ACol, ARow);
  if (name.trimmed().isEmpty()) return;
  StudentSOList->ChangeSet(name, asg->Cells(quickCol, 0));
  QuickEditList(asg, quickCol, name);
  Changed();
}

void SetSummary() {
  // The kind is passed one higher, so kind 2 goes as 3 and 0 is left to mean no kind. This must
  // run before fTaskSO is changed below, since it tests the task.
  GlobalInteger = Project && Project->fTaskSO == SIAssignStudentsToSets ? SetKindIndex() + 1 : 0;
  if (!Project) return;
  // The guard holds the task by value and puts it back on leaving, after the second form has
  // returned.
  const auto restore = qScopeGuard([task = Project->fTaskSO] {
    Project->fTaskSO = task;
    FindTreeBranch();
  });
  Project->fTaskSO = SISetsSummary;
  OpenSecondForm();
}

void RollClassesFromGrid() {
  QStringList chosen;
  if (!SelectSLFromListType(chosen, ltClassSO) || chosen.isEmpty() || !StudentSOList || !StudentSORollClassSetList)
    return;
  // Classes are matched by their text, so they must be named in the same format as the list the
  // user chose from.
  const int format = NameFormatIncExc();
  for (int s = 0; s < StudentSOList->Count(); ++s) {
    TStudentSO* student = StudentSOList->Student(s);
    for (const TPreferenceSO* preference : student->ListPreferencesSO()) {
      const TClassSO* aClass = preference->GetClassSO();
      if (!aClass || aClass->GetRollClassCode().isEmpty() || !chosen.contains(aClass->NameFormat(format))) continue;
      student->SetRollClassSet(StudentSORollClassSetList->FindSet(aClass->GetRollClassCode(), true));
      // The first match in preference order wins. A student with no match keeps the present roll
      // class.
      break;
    }
  }
  Changed();
  MainList();
}

}  // namespace SISetsUnit

namespace SIGenderBalanceUnit {

void FormatDisplay() {
  if (GetHeader()) rg1();  // the first view: the task stores no choice
  MainList();
}

}  // namespace SIGenderBalanceUnit

namespace SIViewFileDataUnit {

void FormatDisplay() {
  ShowSelectItemFileDataView();
  MainList();
}

}  // namespace SIViewFileDataUnit

void InstallStudentSetsUnit() {
  namespace u = SISetsUnit;
  BindUnitSO("SIAssignStudentsToSetsUnit", {u::FormatDisplay, u::ButtonsEnabled});
  BindTaskRoutine<void()>("SIAssignStudentsToSetsUnit.PasteFromClipboard", u::PasteFromClipboard);
  BindTaskRoutine<void(int, int, const QString&)>("SIAssignStudentsToSetsUnit.QuickEditApply", u::AsgClick);
  BindButtonAction("SetSummary", u::SetSummary);
  BindButtonAction("RollClassesFromGrid", u::RollClassesFromGrid);
  BindUnitSO("SIGenderBalanceUnit", {SIGenderBalanceUnit::FormatDisplay});
  BindUnitSO("SIViewFileDataUnit", {SIViewFileDataUnit::FormatDisplay});
}
