/*
 * Ties a grid position to the timetable data behind it and shows the explanation for a clicked
 * cell. PrepareAllocationAnalysis has to succeed first, because ShowCellDetails reads tables in
 * TheCells that are filled beforehand. A click then goes one of four ways, judged by the cell's
 * text and by the resource last tested by the lookahead. Periods and blocks count from 1 here,
 * with 0 or null for none.
 */
#include "timetable/screens/allocation_units_common_td.h"

#include <QScopeGuard>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace AllocationUnitsTD {

bool PrepareAllocationAnalysis(bool ABlocking) {
  // On failure the two later steps are skipped, so a caller given false must not draw from the
  // possibilities or the scaled periods.
  if (!AnalysisTablesSetUp(ABlocking, false)) return false;
  AllocationsSetup(ABlocking);
  GetScaledPeriods(ABlocking);
  return true;
}

TPeriodTD* PeriodOfColumn(const TAdvStringGrid* asg, int ACol) {
  if (!asg || ACol < asg->FixedCols()) return nullptr;
  // With one fixed column, grid column 3 gives 3 - 1 + 1 = period 3.
  return PeriodTDObj(ACol - asg->FixedCols() + 1);
}

int BlockOfClass(AllocateType AType, int ANo, const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass ? AClass->GetClassGroup() : nullptr;
  const int group = cg && cg->GetGroup() ? cg->GetGroup()->GetOrderNo() : 0;
  // A class without a group leaves here, so the search never looks for group 0.
  if (group <= 0) return 0;
  for (int b = 1, n = FindBlcksForRCRmOrTchr(AType, ANo); b <= n; ++b)
    if (FindGrpfromRCRmOrTchr(AType, ANo, b) == group) return b;
  return 0;
}

namespace {

// An entry of a two-dimensional table; the empty value outside it.
template <class Table>
typename Table::value_type::value_type Cell2(const Table& ATable, int AIndex1, int AIndex2) {
  // A block or period outside the table gives a value-initialised entry, 0 for a number, so
  // callers need no size checks of their own.
  if (AIndex1 < 0 || AIndex1 >= int(ATable.size())) return {};
  const auto& row = ATable[std::size_t(AIndex1)];
  if (AIndex2 < 0 || AIndex2 >= int(row.size())) return {};
  return row[std::size_t(AIndex2)];
}

}  // namespace

void ShowCellDetails(AllocateType AType, int ANo, int ABlock, int ACol, int ARow, bool ABlocking) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const QString text = asg->Cells(ACol, ARow).trimmed();
  // The same sum as in PeriodOfColumn; the two must change together.
  const int p = ACol - asg->FixedCols() + 1;
  if (!text.isEmpty()) {
    if (text == QLatin1String("A")) {
      SuppList();
      return;
    }
    slNotesClear();
    ReportClash(AType, PeriodTDObj(p), ABlock, Cell2(TheCells.AllocationCode, ABlock, p), ABlocking);  // shows the notes
    return;
  }
  // Kinds are compared by family, so a lookahead made under another teacher kind still counts for
  // a teacher display.
  const bool sameKind = IsTeacherKind(AType) ? IsTeacherKind(TheLAType) : IsRoomKind(TheLAType);
  // An entry of 1 has no requirement to show and falls through to hiding the list.
  if (TheLANo == ANo && sameKind && !TheCells.LastChanceIndex.empty() && Cell2(TheCells.LastChanceIndex, ABlock, p) != 1) {
    TPRollClassAllocationsUnit::RequiredInformation(TheLAType, p, ABlock, ABlocking,
                                                    Cell2(TheCells.LastChanceMessage, ABlock, p), TheLANo);
    return;
  }
  SupplistVisibleFalse();
}

void ShowTaskThenReturn(TTaskTD ATask, TTaskTD AReturnTask, TListNumber AItem) {
  if (!Project) return;
  const int item = GetTheNumber(AItem);
  // The item is read before the form opens and put back by the guard, on an exception too, so
  // whatever the second form selects does not carry over to the returning task.
  const auto back = qScopeGuard([&] {
    Project->fTaskTD = AReturnTask;
    SetTheNumber(item, AItem);
  });
  NameListUnit::OpenSecondFormOnTask(ATask);
}

}  // namespace AllocationUnitsTD
