/*
 * Edits two limits on teachers' days and picks the teachers they apply to. Grid row 1 is the
 * periods off and row 2 the consecutive periods; the same row numbers steer both the cell edit and
 * the teacher dialog. The limits are kept in the shared TMiscTD record, the choice of teachers as
 * a flag on each teacher.
 */
#include "timetable/screens/ti_allocation_constraints_unit.h"

#include <QSet>

#include "core/list_kinds.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "core/project.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/stage_checks_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIAllocationConstraintsUnit {

void FormatDisplay() {
  MainList();
  SetAsgEditMode(true);
}

// Only column 2 holds a value. Text that is no number is stored as 0.
void EditApply(int ACol, int ARow, const QString& Value) {
  TMiscTD* misc = GetMiscTD();
  if (!misc || ACol != 2) return;
  if (ARow == 1) misc->SetPeriodsTeacherOff(Value.toInt());
  if (ARow == 2) misc->SetConsecutivePeriods(Value.toInt());
}

bool CheckOnClose() { return IfTeacherPeriodsOffFeasible(); }

void SelectTeachers() {
  TAdvStringGrid* asg = GetAsg();
  TTeacherTDList* teachers = TeacherList();
  if (!asg || !teachers) return;
  const int row = asg->Row();
  if (row != 1 && row != 2) return;
  QStringList picked;
  if (!SelectSLFromListType(picked, row == 1 ? ltTeacherPeriodsOffTD : ltTeachersConsecutivePeriodsTD)) return;
  const int format = NameFormatIncExc();
  QSet<const TBaseName*> chosen;
  // The dialog returns display texts, which are turned back into records by the same name format;
  // a text matching no teacher is passed over.
  for (const QString& entry : picked)
    if (const TBaseName* teacher = teachers->ObjectFromNameFormat(entry, format)) chosen.insert(teacher);
  // Goes through all teachers, not just the chosen ones, so that those dropped in the dialog lose
  // their flag.
  for (TTeacherTD* teacher : teachers->Records()) {
    if (row == 1)
      teacher->SetPeriodsOff(chosen.contains(teacher));
    else
      teacher->SetConsecutivePeriods(chosen.contains(teacher));
  }
  asg->SetCells(3, row, QString::number(row == 1 ? NoTeachersPeriodsOFF() : NoTeachersConsecutivePeriods()));
  if (Project) Project->SetDataHasChanged();
  if (row == 1) IfTeacherPeriodsOffFeasible();
}

}  // namespace TIAllocationConstraintsUnit

void InstallAllocationConstraintsUnit() {
  using namespace TIAllocationConstraintsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TIAllocationConstraintsUnit.FormatDisplay",
                                  [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TEditApplyTD>("TIAllocationConstraintsUnit.EditApply", [](int ACol, int ARow, const QString& Value) {
    EditApply(ACol, ARow, Value);
    // The unit's EditApply returns nothing, so the column decides what is reported as applied.
    return ACol == 2;
  });
  BindTaskRoutine<bool()>("TIAllocationConstraintsUnit.CheckOnClose",
                          [] { return TIAllocationConstraintsUnit::CheckOnClose(); });
  BindTaskRoutine<TButtonRoutine>("TIAllocationConstraintsUnit.SelectTeachers", [](int) { SelectTeachers(); });
}
