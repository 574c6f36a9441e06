/*
 * Toggles areas in a teacher's own list of unavailable yard duty areas, which the allocation
 * checks consult before giving a duty. Button and quick edit both end in Unavailable, which works
 * on the cell under the cursor and redraws it from the list.
 */
#include "timetable/screens/tp_yard_duty_areas_teachers_unavailable_unit.h"

#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"

namespace TPYardDutyAreasTeachersUnavailableUnit {

void ButtonsEnabled() { NameListUnit::ShowModesActive(); }

void Unavailable() {
  TAdvStringGrid* asg = GetAsg();
  // Row 0 and the first two columns hold no area cells. Areas start at column 2, so column 2
  // stands for area number 1 and column 5 for number 4.
  if (!asg || asg->Row() < 1 || asg->Col() < 2 || !YardDutyAreaTDList) return;
  auto* teacher = NameListUnit::RecordOfGridRowAs<TTeacherTD>(TeacherTDList);
  auto* area = static_cast<TYardDutyAreaTD*>(YardDutyAreaTDList->ObjectFromNumber(asg->Col() - 1));
  if (!teacher || !area) return;
  // Remove returns false when the area was not in the list, and only then is it added, so an area
  // is not entered twice.
  if (!teacher->_ListUnavailableYardDutyAreas.Remove(area)) teacher->_ListUnavailableYardDutyAreas.Add(area);
  asg->SetCells(asg->Col(), asg->Row(),
                teacher->_ListUnavailableYardDutyAreas.Contains(area) ? QStringLiteral("U") : QString());
  if (Project) Project->SetDataHasChanged();
}

void QuickEditApply() {
  TAdvStringGrid* asg = GetAsg();
  // Unavailable toggles, so it may run only when the text differs from the one kept by quick edit;
  // confirming an unchanged cell would otherwise flip the setting.
  if (asg && asg->Cells(asg->Col(), asg->Row()) != GetAsgQuickEditStr()) Unavailable();
}

}  // namespace TPYardDutyAreasTeachersUnavailableUnit

void InstallYardDutyAreasTeachersUnavailableUnit() {
  using namespace TPYardDutyAreasTeachersUnavailableUnit;
  NameListUnit::BindUnit("TPYardDutyAreasTeachersUnavailableUnit", {}, ButtonsEnabled, {}, std::function<bool(int, int, const QString&)>());
  BindTaskRoutine<TUnitRoutineTD>("TPYardDutyAreasTeachersUnavailableUnit.Unavailable",
                                  [](const TUnitCallTD&) { Unavailable(); });
  BindTaskRoutine<void()>("TPYardDutyAreasTeachersUnavailableUnit.QuickEditApply", [] { QuickEditApply(); });
  BindTaskRoutine<TButtonRoutine>("Unavailable", [](int) { Unavailable(); });
}
