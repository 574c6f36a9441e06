/*
 * Edits the adjacent-allocation rules, each a list of groups with the sequences of neighbouring
 * periods wanted for them. The grid row serves as the rule's number, so cell edits, the group
 * dialog and deletion all reach their rule through the row. Edits go straight into the rule, and
 * the legend or the total cell is refreshed at once. Whether the numbers make sense is tested only
 * when the task is left, by CheckOnClose.
 */
#include "timetable/screens/ti_adjacent_allocations_unit.h"

#include <QSet>

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIAdjacentAllocationsUnit {

namespace {

// A list that does not exist counts as empty, so the buttons go off and "Delete all" asks nothing.
int Count() { return AdjacentAllocationTDList ? AdjacentAllocationTDList->Count() : 0; }

// Null when the row has no rule; callers test for that before using the result.
TAdjacentAllocationTD* RuleOfRow(int ARow) { return AdjacentAllocationTDObj(ARow); }

}  // namespace

void FormatDisplay() { MainList(); }

void SetColourLegends() {
  QSet<QString> names;
  bool repeated = false;
  if (AdjacentAllocationTDList)
    for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records()) {
      // Tested before the name is added, or each name would match itself. For A, B, A the flag
      // turns true at the third rule and stays so.
      repeated = repeated || names.contains(rule->GetName());
      names << rule->GetName();
    }
  UnitLegendTD(1, repeated, QStringLiteral("Duplicate names"), clRed, clWhite);
}

// Has to be called again whenever the number of rules changes. Sorting needs two rules, the other
// buttons one, and the grid is editable only while there is a rule to edit.
void ButtonsEnabled() {
  const int count = Count();
  NameListUnit::EnableButtons(
      {{"Sort", count >= 2}, {"Edit", count >= 1}, {"Delete", count >= 1}, {"DeleteAll", count >= 1}});
  SetAsgEditMode(count >= 1);
}

// Returns true when the value was stored. Text that is no whole number counts as 0, so clearing a
// cell removes that sequence; " 3 " is read as 3.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TAdjacentAllocationTD* rule = RuleOfRow(ARow);
  if (!rule) return false;
  bool ok = false;
  int number = Value.trimmed().toInt(&ok);
  if (!ok) number = 0;
  switch (ACol) {
    // Returns early: a name affects the legend but not the total written below.
    case 1:
      rule->SetName(Value);
      SetColourLegends();
      return true;
    case 2: rule->SetDoubles(number); break;
    case 3: rule->SetTriples(number); break;
    case 4: rule->SetQuads(number); break;
    case 5: rule->SetTwoPeriods(number); break;
    case 6: rule->SetThreePeriods(number); break;
    case 7: rule->SetFourPeriods(number); break;
    case 8: rule->SetMoreFourPeriods(number); break;
    default: return false;
  }
  // Column 11 shows the total derived from all the sequences, so it is rewritten after each change
  // to one of them.
  if (TAdvStringGrid* asg = GetAsg()) asg->SetCells(11, ARow, QString::number(rule->AdjacentPeriods()));
  return true;
}

void EditAdjacentAllocation() {
  const TAdvStringGrid* asg = GetAsg();
  TAdjacentAllocationTD* rule = asg ? RuleOfRow(asg->Row()) : nullptr;
  if (!rule) return;
  QStringList chosen;
  // The dialog starts from the rule's present groups. A cancelled dialog or fewer than two entries
  // leaves the rule as it was.
  for (const TGroupTD* group : rule->_ListGroups) chosen << group->CodeAndMRCGName();
  if (!SelectSLFromListType(chosen, ltAdjacentAllocationTD) || chosen.size() < 2) return;
  QList<TGroupTD*> groups;
  for (const QString& text : chosen) {
    const TClassGroupTD* found = nullptr;
    for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
      if (classGroup->GetCode() == text || classGroup->CodeAndMRCGName() == text) found = classGroup;
    // Several class groups can belong to one group, which is then taken once.
    if (found && found->GetGroup() && !groups.contains(found->GetGroup())) groups << found->GetGroup();
  }
  // Counted again, as two chosen entries may lead to the same group. This comes before Clear(), so
  // a choice that falls short keeps the old groups.
  if (groups.size() < 2) return;
  rule->_ListGroups.Clear();
  for (TGroupTD* group : groups) rule->_ListGroups.Add(group);
  if (AdjacentAllocationTDList) AdjacentAllocationTDList->SortGroupLists();
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
}

void DeleteAdjacentAllocation() {
  TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : 0;
  TAdjacentAllocationTD* rule = RuleOfRow(row);
  if (!rule || !ShowQuestion("Delete adjacent allocation " + asg->Cells(1, row) + "?")) return;
  AdjacentAllocationTDList->DeleteAndFree(rule);
  // Closes the gap in the numbering, which has to agree with the grid rows again before the row is
  // removed.
  AdjacentAllocationTDList->OrderNoUpdate();
  if (Project) Project->SetDataHasChanged();
  sgDeleteRow(asg, row, true);
  ButtonsEnabled();
}

void DeleteAllAdjacentAllocation() {
  // DeleteAllAsked marks the timetable changed, so that is not repeated here.
  if (Count() == 0 ||
      !NameListUnit::DeleteAllAsked(AdjacentAllocationTDList, QStringLiteral("Delete all adjacent allocations ?"),
                                    [](TBaseName* r) {
                                      AdjacentAllocationTDList->DeleteAndFree(static_cast<TAdjacentAllocationTD*>(r));
                                    }))
    return;
  ButtonsEnabled();
  MainList();
}

// Stops at the first problem, so the user sees one message per attempt to leave. Rules without a
// sequence are looked for in the whole list before sizes are compared. A rule wanting 5 adjacent
// periods from groups with 4 is refused; 5 out of 5 passes.
bool CheckOnClose() {
  if (!AdjacentAllocationTDList) return true;
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
    if (rule->AdjacentPeriods() <= 0) {
      ShowInfo("At least one sequence in the Adjacent Allocation, " + rule->GetName() +
               ", needs to have an entry greater than 0 to proceed. Delete or Edit the Adjacent Allocation to continue.");
      return false;
    }
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
    if (rule->NoPeriodsFromGroupList() < rule->AdjacentPeriods()) {
      ShowInfo("The number of adjacent periods (" + QString::number(rule->AdjacentPeriods()) +
               ") in Adjacent Allocation, " + rule->GetName() + ", exceeds the number of periods to be allocated (" +
               QString::number(rule->NoPeriodsFromGroupList()) + "). Edit the adjacent allocations specified.");
      return false;
    }
  return true;
}

}  // namespace TIAdjacentAllocationsUnit

void InstallAdjacentAllocationsUnit() {
  using namespace TIAdjacentAllocationsUnit;
  // The std::function returning bool selects the BindUnit overload that passes on whether the edit
  // was applied; the other one takes every value as applied.
  NameListUnit::BindUnit("TIAdjacentAllocationsUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                         std::function<bool(int, int, const QString&)>(
                             [](int c, int r, const QString& v) { return TIAdjacentAllocationsUnit::EditApply(c, r, v); }));
  BindTaskRoutine<bool()>("TIAdjacentAllocationsUnit.CheckOnClose", [] { return TIAdjacentAllocationsUnit::CheckOnClose(); });
  BindTaskRoutine<TUnitRoutineTD>("TIAdjacentAllocationsUnit.EditAdjacentAllocation",
                                  [](const TUnitCallTD&) { EditAdjacentAllocation(); });
  BindTaskRoutine<TButtonRoutine>("EditAdjacentAllocation", [](int) { EditAdjacentAllocation(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAdjacentAllocation", [](int) { DeleteAdjacentAllocation(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllAdjacentAllocation", [](int) { DeleteAllAdjacentAllocation(); });
}
