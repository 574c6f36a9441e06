/*
 * Runs the unsupervised classes screen, whose rows come from one shared list of classes. Adding
 * goes through two dialogs, a roll class and then its class names, and turns the chosen names back
 * into classes; deleting works the other way, from the text of a grid row to the classes it stands
 * for. Edits end in a common step that marks the project as changed and refreshes grid and
 * buttons. The routines are reached by name once the install function has bound them.
 */
#include "daily/lists/di_unsupervised_classes_unit.h"

#include <QString>

#include "core/messages.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/the_number.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/students_at_period_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// Call this after the list has been altered. The buttons are refreshed too, because an edit may
// have emptied the list or given it its first entry.
void Changed() {
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  DIUnsupervisedClassesUnit::ButtonsEnabled();
}

}  // namespace

namespace DIUnsupervisedClassesUnit {

void FormatDisplay() {
  ButtonsEnabled();
  MainList();
}

void ButtonsEnabled() {
  const TUnsupervisedClassDOList* list = UnsupervisedClassList();
  // A missing list counts as empty, which disables both delete buttons; inserting stays possible
  // in either case.
  const bool any = list && !list->IsEmpty();
  sbButtonEnabled(QStringLiteral("Delete"), any);
  sbButtonEnabled(QStringLiteral("DeleteAll"), any);
  sbButtonEnabled(QStringLiteral("Insert"), true);
}

void AddClass() {
  TUnsupervisedClassDOList* list = UnsupervisedClassList();
  TRollClassTDList* rollClasses = RollClassList();
  if (!list || !rollClasses) return;
  const TNamePick pick = PickNameFromListType(ltRollClassDO, QString());
  // The pick form is needed beyond the dialog: its name format tells how the picked text was
  // written, and without it the text cannot be matched to a roll class.
  if (!pick.Chosen() || !NamePickF) return;
  auto* rollClass = static_cast<TRollClassTD*>(rollClasses->ObjectFromNameFormat(pick.Text, NamePickF->NameFormat()));
  if (!rollClass) return;
  SetTheNumber(rollClass->GetOrderNo(), lnRollClassDO);
  QStringList names;
  if (TClassGroupTDList* classGroups = ClassGroupList())
    for (TBaseName* item : *classGroups) {
      const auto* classGroup = static_cast<TClassGroupTD*>(item);
      if (classGroup->GetRollClass() != rollClass) continue;
      // Several classes may share a name, so each name is kept once: three MA classes and one AR
      // class offer just MA and AR.
      for (const TClassTD* cls : classGroup->ListClasses())
        if (cls && cls->GetClassName())
          if (const QString name = cls->GetClassName()->NameListFormat(); Str::ControlIndexOf(names, name) < 0)
            names << name;
    }
  bool added = false;
  // The dialog narrows the names to those chosen. The emptiness check covers a confirmed dialog
  // with nothing in it.
  if (SelectSLFromListType(names, ltRollClassClassNameDO) && !names.isEmpty()) {
    const int format = NameFormatIncExc();
    for (const QString& name : names)
      for (TClassTD* cls : ClassListFromRollClassClassNameCodeEdit(rollClass, name, format))
        if (!list->Contains(cls)) {
          list->Add(cls);
          added = true;
        }
    // Sorted before the redraw below, so that the grid shows the new order.
    SortClassListOnRollClassOrderAndClassCode(list->Raw());
  }
  // Only a real addition marks the project as changed; otherwise the screen is just refreshed.
  if (added) Changed();
  else {
    MainListColRow();
    ButtonsEnabled();
  }
}

void DeleteClass() {
  TAdvStringGrid* asg = GetAsg();
  TUnsupervisedClassDOList* list = UnsupervisedClassList();
  // Row 0 is not a class row, so nothing is deleted from there.
  if (!asg || !list || asg->Row() < 1) return;
  const QString rollClass = asg->Cells(1, asg->Row()).trimmed();
  const QString name = asg->Cells(2, asg->Row()).trimmed();
  if (rollClass.isEmpty()) return;
  // Runs backwards because a deletion moves the later entries down one place; going forwards would
  // skip the entry after each one removed.
  for (int i = list->Count() - 1; i >= 0; --i) {
    const TClassTD* cls = list->Items(i);
    const TClassGroupTD* group = cls ? cls->GetClassGroup() : nullptr;
    // Both the roll class code and the class name must match. A row can stand for several classes,
    // and all of them go.
    if (TBaseName::CodeOf(group ? group->GetRollClass() : nullptr) == rollClass && cls->GetClassName() &&
        cls->GetClassName()->NameListFormat().trimmed() == name)
      list->Delete(i);
  }
  Changed();
}

void DeleteAllClasses() {
  TUnsupervisedClassDOList* list = UnsupervisedClassList();
  // The question is asked only when there is a list, and a refusal leaves everything as it was.
  if (!list || !ShowQuestionNo(kDODeleteAllUnsupervised)) return;
  list->Clear();
  Changed();
}

}  // namespace DIUnsupervisedClassesUnit

// The strings are lookup keys and must match the names callers use; DeleteAllClasses is bound
// without the unit prefix. Button routines receive an int, which these lambdas ignore.
void InstallUnsupervisedClassesUnit() {
  using namespace DIUnsupervisedClassesUnit;
  BindTaskRoutine<void()>(QStringLiteral("DIUnsupervisedClassesUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DIUnsupervisedClassesUnit.ButtonsEnabled"), [] { ButtonsEnabled(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DIUnsupervisedClassesUnit.AddClass"), [](int) { AddClass(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DIUnsupervisedClassesUnit.DeleteClass"), [](int) { DeleteClass(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteAllClasses"), [](int) { DeleteAllClasses(); });
}
