#include "daily/lists/di_unsupervised_classes_unit.h"

#include <QString>

#include "core/messages.h"
#include "core/project.h"
#include "daily/model/file_lists_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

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
  const bool any = list && !list->IsEmpty();
  sbButtonEnabled(QStringLiteral("Delete"), any);
  sbButtonEnabled(QStringLiteral("DeleteAll"), any);
  sbButtonEnabled(QStringLiteral("Insert"), true);
}

void DeleteClass() {
  TAdvStringGrid* asg = GetAsg();
  TUnsupervisedClassDOList* list = UnsupervisedClassList();
  if (!asg || !list || asg->Row() < 1) return;
  const QString rollClass = asg->Cells(1, asg->Row()).trimmed();
  const QString name = asg->Cells(2, asg->Row()).trimmed();
  if (rollClass.isEmpty()) return;
  for (int i = list->Count() - 1; i >= 0; --i) {
    const TClassTD* cls = list->Items(i);
    const TClassGroupTD* group = cls ? cls->GetClassGroup() : nullptr;
    if (TBaseName::CodeOf(group ? group->GetRollClass() : nullptr) == rollClass && cls->GetClassName() &&
        cls->GetClassName()->NameListFormat().trimmed() == name)
      list->Delete(i);
  }
  Changed();
}

void DeleteAllClasses() {
  TUnsupervisedClassDOList* list = UnsupervisedClassList();
  if (!list || !ShowQuestionNo(kDODeleteAllUnsupervised)) return;
  list->Clear();
  Changed();
}

}  // namespace DIUnsupervisedClassesUnit

void InstallUnsupervisedClassesUnit() {
  using namespace DIUnsupervisedClassesUnit;
  BindTaskRoutine<void()>(QStringLiteral("DIUnsupervisedClassesUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DIUnsupervisedClassesUnit.ButtonsEnabled"), [] { ButtonsEnabled(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DIUnsupervisedClassesUnit.DeleteClass"), [](int) { DeleteClass(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteAllClasses"), [](int) { DeleteAllClasses(); });
}
