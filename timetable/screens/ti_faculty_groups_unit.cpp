/*
 * Keeps the faculty groups: their names and codes, the faculties in each, and a summary grid that
 * opens details on a click. EditFaculties passes the group's faculty names through a selection
 * dialog, turns the returned names back into faculties and hands them to SetFaculties. That
 * function keeps a faculty in one group at a time, by updating both the group's list and the
 * faculty's pointer to its group.
 */
#include "timetable/screens/ti_faculty_groups_unit.h"

#include <algorithm>

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/faculty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_faculty_names_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace TIFacultyGroupNamesUnit {
namespace {

// A list that does not exist counts as empty, so the button rules need no null checks.
int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }

TFacultyGroupTD* GroupOfRow(int ARow = -1) { return NameListUnit::RecordOfGridRowAs<TFacultyGroupTD>(FacultyGroupList(), ARow); }

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// The group takes the faculties in this order; a faculty another group held leaves that group.
void SetFaculties(TFacultyGroupTD* AGroup, QList<TFacultyTD*> AFaculties) {
  // Sorted by order number, so the order in which names come back from the dialog has no effect.
  std::stable_sort(AFaculties.begin(), AFaculties.end(),
                   [](const TFacultyTD* a, const TFacultyTD* b) { return a->GetOrderNo() < b->GetOrderNo(); });
  // Emptied first, so faculties that were not picked again drop out and the rest are added once.
  AGroup->DeleteFacultyList();
  for (TFacultyTD* faculty : AFaculties) {
    // If group A holds a faculty now picked for group B, it is taken off A's list and its pointer
    // is cleared before B adds it. Without this, both groups would list it.
    if (TFacultyGroupTD* other = faculty->GetFacultyGroup(); other && other != AGroup) {
      other->_ListFaculties.RemoveAll(faculty);
      faculty->SetFacultyGroup(nullptr);
    }
    AGroup->AddFaculty(faculty);
  }
}

}  // namespace

void FormatDisplay() {
  MainList();
  SetAsgEditMode(true);
  // Shown after the grid is set up, and only as information: groups can still be named without
  // faculties.
  if (Count(FacultyList()) == 0)
    ShowInfo("No faculties have been recorded in " + BranchLabelFromTaskTD(TIFacultyNames) + ". This should be done first.");
}

void SetColourLegends() {
  const TFacultyGroupTDList* groups = FacultyGroupList();
  NameListUnit::DuplicateLegend(groups, true, QStringLiteral("Duplicate names/codes"));
}

void ButtonsEnabled() {
  const bool addMode = GetAsgAddMode();
  const int groups = Count(FacultyGroupList());
  // Edit chooses among faculties, so it needs at least one of them besides a group.
  sbButtonEnabled(QStringLiteral("Edit"), !addMode && groups >= 1 && Count(FacultyList()) >= 1);
  sbButtonEnabled(QStringLiteral("Delete"), !addMode && groups >= 1);
  sbButtonEnabled(QStringLiteral("Sort"), !addMode && groups >= 2);
  sbButtonActive(QStringLiteral("Add"), addMode);
}

bool EditApply(int ACol, int ARow, const QString& Value) {
  TFacultyGroupTD* group = GroupOfRow(ARow);
  // Empty text is refused, so a name or code cannot be blanked here.
  if (!group || Value.isEmpty()) return false;
  if (ACol == 1)
    group->SetName(Value);
  else if (ACol == 2)
    group->SetCode(Value);
  else
    return false;
  // Reached only after a name or code was set; other columns have already returned false.
  SetColourLegends();
  return true;
}

void DeleteFacultyGroup() {
  TFacultyGroupTD* group = GroupOfRow();
  TFacultyGroupTDList* groups = FacultyGroupList();
  if (!group || !groups) return;
  if (!ShowQuestion("Delete " + group->GetName() + " faculty group?")) return;
  // Has to run while the group still exists, before DeleteAndFree.
  group->DeleteFacultyList();
  groups->DeleteAndFree(group);
  Changed();
  MainListColRow();
}

void EditFaculties() {
  TFacultyGroupTD* group = GroupOfRow();
  TFacultyTDList* faculties = FacultyList();
  if (!group || !faculties) return;
  SetTheNumber(group->GetOrderNo(), lnFacultyGroupTD);
  // This format is for the names going in. The names coming back are read in the format
  // NameFormatIncExc gives after the dialog, which may be a different one.
  const int shown = GetListNameFormatValueFromListType(ltFacultyGroupFacultiesTD);
  QStringList names;
  for (const TFacultyTD* faculty : group->_ListFaculties) names << faculty->NameFormat(shown);
  // names carries the selection both ways. If the dialog returns false, the group stays as it was.
  if (!SelectSLFromListType(names, ltFacultyGroupFacultiesTD)) return;
  const int format = NameFormatIncExc();
  QList<TFacultyTD*> picked;
  // A name that matches no faculty is skipped. An empty selection is valid and empties the group.
  for (const QString& name : names)
    if (auto* faculty = static_cast<TFacultyTD*>(faculties->ObjectFromNameFormat(strTrim(name), format)))
      picked << faculty;
  SetFaculties(group, picked);
  Changed();
  MainListColRow();
}

}  // namespace TIFacultyGroupNamesUnit

namespace TIFacultyGroupListUnit {

void FormatDisplay() {
  if (GetHeader() && FacultyGroupList()) lblSelected1(ltFacultyGroupTD);
  MainList();
}

// A count of at least 1 under columns 2-6 shows what it counts.
void sgClick(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  bool ok = false;
  // A cell outside the grid or without a number counts as 0. So "3" in column 4 opens the details,
  // while "0" there, or a click in column 1, hides them.
  const int count = asg && ARow < asg->RowCount() && ACol < asg->ColCount() ? strTrim(asg->Cells(ACol, ARow)).toInt(&ok) : 0;
  if (ACol >= 2 && ACol <= 6 && ok && count >= 1)
    SuppList();
  else
    SupplistVisibleFalse();
}

}  // namespace TIFacultyGroupListUnit

// The inner block ends the first using directive before the second begins; otherwise the two
// FormatDisplay functions would be ambiguous.
void InstallFacultyGroupUnits() {
  {
    using namespace TIFacultyGroupNamesUnit;
    NameListUnit::BindUnit("TIFacultyGroupNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                           TIFacultyGroupNamesUnit::EditApply);
    BindTaskRoutine<TUnitRoutineTD>("TIFacultyGroupNamesUnit.EditFaculties",
                                    [](const TUnitCallTD&) { EditFaculties(); });
    BindTaskRoutine<TButtonRoutine>("DeleteFacultyGroup", [](int) { DeleteFacultyGroup(); });
    // The same routine is bound twice, as a unit routine and for the button, so both ways lead to
    // one dialog.
    BindTaskRoutine<TButtonRoutine>("EditFaculties", [](int) { EditFaculties(); });
  }
  using namespace TIFacultyGroupListUnit;
  BindTaskRoutine<TUnitRoutineTD>("TIFacultyGroupListUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TIFacultyGroupListUnit.sgClick",
                                  [](const TUnitCallTD& call) { sgClick(call.col, call.row); });
}
