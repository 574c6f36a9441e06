/*
 * Shows the classes of the current roll class and follows clicks on them. A click turns the row
 * into a class object, makes that class current in TheClassTDObj and then opens the supplementary
 * list for it.
 */
#include "timetable/screens/ti_class_details_unit.h"

#include "core/list_kinds.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIClassDetailsUnit {

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltRollClassTD);
  MainList();
}

TClassTD* FindClassObjFromRow(int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  if (asg && TheClassTDObj && asg->Cells(3, ARow).trimmed() == TBaseName::CodeOf(TheClassTDObj->GetClassName()))
    return TheClassTDObj;
  const TRollClassTD* rollClass = TheRollClassTDObj();
  int count = 0;
  if (ClassGroupList())
    for (const TClassGroupTD* classGroup : ClassGroupList()->Records()) {
      if (classGroup->GetRollClass() != rollClass) continue;
      // Classes are counted on across class groups. With 2 classes in the first group and 3 in the
      // second, row 4 is the second group's second class.
      for (TClassTD* aClass : classGroup->ListClasses())
        if (++count == ARow) return aClass;
    }
  return TheClassTDObj;
}

void sgClick() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // Column 4 holds a count; blank text reads as 0 and hides the list.
  if (asg->Cells(4, asg->Row()).trimmed().toInt() > 0) {
    // The current class must be set before SuppList runs.
    TheClassTDObj = FindClassObjFromRow(asg->Row());
    SuppList();
  } else {
    SupplistVisibleFalse();
  }
}

}  // namespace TIClassDetailsUnit

void InstallClassDetailsUnit() {
  using namespace TIClassDetailsUnit;
  NameListUnit::BindUnit("TIClassDetailsUnit", FormatDisplay, nullptr, nullptr,
                         std::function<bool(int, int, const QString&)>());
  BindTaskRoutine<TUnitRoutineTD>("TIClassDetailsUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
}
