// The roll-class display's engine buttons: Lookahead, Auto Allocate (with its preconditions and the
// write-back of the engine's result) and Auto Staff.
#include <QScopeGuard>

#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/adjacent_runs_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "timetable/staffing/auto_staff_entries.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace TPRollClassAllocationsUnit {

namespace {

// An index outside the table counts as 0, so an empty table reads as nothing required and nothing
// remaining.
int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

// Codes 2 and 3 both mean allocated; a group or period outside the table is not allocated.
bool AllocatedMA(int g, int p) {
  if (g < 0 || g >= int(TheCells.PossibleMA.size())) return false;
  const Array1DByte& row = TheCells.PossibleMA[std::size_t(g)];
  const int code = p >= 0 && p < int(row.size()) ? row[std::size_t(p)] : 0;
  return code == 2 || code == 3;
}

// The rule's required runs are allocated; a rule of single-class groups alone is not checked.
bool AdjacentRuleMade(const TAdjacentAllocationTD* ARule) {
  // The marks of the rule's groups go into one row of periods, slot 0 unused, so a run may be made
  // up of different groups in neighbouring periods.
  const int P = NoPeriodsTD();
  std::vector<char> marks(std::size_t(P + 1), 0);
  bool check = false;
  int required = 0, allocated = 0;
  for (const TGroupTD* group : ARule->_ListGroups) {
    const int g = group->GetOrderNo();
    check = check || group->_ListClasses.size() > 1;
    required += Entry(TheSchool.PeriodsForGrp, g);
    // Allocated is required less remaining: a group needing 5 periods with 2 remaining adds 3.
    allocated += Entry(TheSchool.PeriodsForGrp, g) - Entry(TheCells.PeriodsRemForGrp, g);
    for (int p = 1; p <= P; ++p)
      if (AllocatedMA(g, p)) marks[std::size_t(p)] = 1;
  }
  if (!check) return true;
  if (allocated < ARule->AdjacentPeriods()) return false;
  // Once every required period is placed, the rule passes without a look at its runs.
  if (allocated >= required) return true;
  const int more = TAdjacentAllocationTD::GetMoreFourPeriods(ARule);
  // Doubles and two-period runs share length 2 and differ in the flag handed to AdjacentRunDays;
  // likewise for 3 and 4. The last entry asks for one run of the length in more, and drops out
  // when that is 0.
  const struct {
    int length, runs;
    TRunFlag flag;
  } kinds[] = {
      {2, ARule->fDoubles, TRunFlag::Doubles},       {3, ARule->fTriples, TRunFlag::Triples},
      {4, ARule->fQuads, TRunFlag::Quadruples},      {2, ARule->fTwoPeriods, TRunFlag::None},
      {3, ARule->fThreePeriods, TRunFlag::None},     {4, ARule->fFourPeriods, TRunFlag::None},
      {more, more > 0 ? 1 : 0, TRunFlag::None},
  };
  for (const auto& kind : kinds)
    if (kind.runs > 0 && AdjacentRunDays(marks, kind.length, kind.flag, kind.runs) < kind.runs) return false;
  return true;
}

}  // namespace

// Stops at the first rule that fails, so the user is told of one rule at a time. With no rule list
// there is nothing to hold the engine back.
bool AdjacentAllocationsMade() {
  if (!AdjacentAllocationTDList) return true;
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
    if (!AdjacentRuleMade(rule)) {
      ShowInfo("The adjacent allocation requirements must be allocated, when at least one multi class group is "
               "contained, before automatic allocations can be made. This Adjacent allocations have not yet been made "
               "for set number " +
               QString::number(rule->GetOrderNo()) + " " + rule->GetName());
      return false;
    }
  return true;
}

namespace {

// Back on the display, formatted again.
void BackToDisplay() {
  // AutoStaff sets the current task to its own, so the task is put back first, before the frame
  // and the grid are rebuilt.
  if (Project) Project->fTaskTD = TPRollClassAllocations;
  FindTreeBranch();
  InitialiseFormatDisplay();
  CreateHeaderControls();
  ShowSelectItemForTask();
  FormatDisplay();
}

}  // namespace

// A group with no periods remaining is passed over whatever its other counts say. Otherwise one
// triple or quadruple remaining is enough to refuse; doubles are not tested.
bool TriplesAndQuadruplesMade() {
  for (int g = 1; g <= NoGroupsTD(); ++g) {
    if (Entry(TheCells.PeriodsRemForGrp, g) <= 0) continue;
    if (Entry(TheCells.QuadsRemForGrp, g) > 0 || Entry(TheCells.TriplesRemForGrp, g) > 0) {
      TGroupTD* group = GroupTDObj(g);
      ShowInfo("Quadruples and Triples must be allocated before automatic allocations can be made. These allocations "
               "have not yet been made for " +
               (group ? group->RollClassCodeAndBlock() : QString()));
      return false;
    }
  }
  return true;
}

void LookaheadTest() {
  // OnKeyDown raises this flag while it places a typed group. An action started meanwhile uses the
  // flag up and does nothing.
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  LookAhead(false, false);
  // BrushColor reads the lookahead tables when a cell is coloured, so a repaint brings the new
  // colours without relisting the cells.
  if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
}

void AutoStaff() {
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  // Set up before the task changes, so the match tables are emptied and the display comes back
  // even when the staffing step returns false and no form opens.
  const auto back = qScopeGuard([] {
    aMatch.clear();
    minMatch.clear();
    BackToDisplay();
  });
  if (Project) Project->fTaskTD = TPAutoStaff;
  if (AutoStaffingAllocations(TPRollClassAllocations)) NameListUnit::OpenSecondFormOnTask(TPAutoStaff);
}

// Old lookahead advice goes first, even when a precondition then stops the run. The two checks
// return before the guard exists, so a refusal leaves the display as it stands.
void AutoAllocate() {
  TheCells.LastChanceIndex.clear();
  TheCells.LastChanceMessage.clear();
  if (!AdjacentAllocationsMade()) return;
  if (!TriplesAndQuadruplesMade()) return;
  // Read once, so that the clear at the end matches the mode at the start; OnKeyDown can switch
  // the flag.
  const bool ninePointOne = NinePointOneTD;
  // The run's closing message is shown once its result is written back and on the display.
  AllocationRun::THeldMessage message;
  {
    // The clear is called before the write-back and again by the guard. This flag makes the second
    // call do nothing, while an early way out still gets its one clear.
    bool cleared = false;
    const auto clear = [&cleared, ninePointOne] {
      if (cleared) return;
      cleared = true;
      if (ninePointOne) SecondGeneration::AutoClearV91();
      else FirstGeneration::AutoClear();
    };
    const auto finally = qScopeGuard([&clear] {
      clear();
      TheCells.PossibleAA.clear();
      BackToDisplay();
      OnlyTopRC = false;
    });
    // The form's button prepares the engine with the form's lock choice: the form opens unprepared, and
    // closed with no run it leaves the timetable as it was.
    TheCells.PossibleAA.clear();
    NameListUnit::OpenSecondFormOnTask(TPAutoAllocate);
    clear();
    // The table was emptied before the form opened, so entries here mean that a run left a result.
    if (!TheCells.PossibleAA.empty()) WriteEngineResultBack();
  }
  message.Show();
}

}  // namespace TPRollClassAllocationsUnit
