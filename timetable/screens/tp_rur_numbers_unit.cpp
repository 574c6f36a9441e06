/*
 * Counts, for each room usage record and period, the record's classes in groups that have
 * placements, and shows the counts in the list. FormatDisplay depends on its order: the analysis
 * tables and AllocationsSetup prepare what CountRURPeriods reads, and the counts must stand in
 * TheCells.RURPeriods before MainList runs.
 */
#include "timetable/screens/tp_rur_numbers_unit.h"

#include "core/array_utils.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/rur_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace TPRURNumbersUnit {
namespace {

template <class Table>
auto At(const Table& ATable, int AIndex, int AIndex2) {
  using Value = typename Table::value_type::value_type;
  // Value(0) instead of a plain 0 keeps both returns of one type, which a deduced return type
  // requires.
  if (AIndex < 0 || AIndex >= int(ATable.size())) return Value(0);
  const auto& row = ATable[std::size_t(AIndex)];
  return AIndex2 >= 0 && AIndex2 < int(row.size()) ? row[std::size_t(AIndex2)] : Value(0);
}

int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

}  // namespace

void CountRURPeriods() {
  // The allocation set-up counts placed groups already; the count here is made afresh.
  TheCells.RURPeriods = Array2DIntegerInitialise(std::move(TheCells.RURPeriods));
  const int records = RURTDList ? RURTDList->Count() : 0, groups = NoGroupsTD(), periods = NoPeriodsTD();
  for (int r = 1; r <= records && r < int(TheCells.RURPeriods.size()); ++r)
    for (int g = 1; g <= groups; ++g) {
      const int covered = At(TheSchool.RURGroups, r, g);
      // A group with 6 periods and 4 remaining has 2 placed and is counted. With 6 remaining it
      // has none and is skipped, as is a group the record does not cover.
      if (covered <= 0 || Entry(TheSchool.PeriodsForGrp, g) <= Entry(TheCells.PeriodsRemForGrp, g)) continue;
      Array1DInteger& row = TheCells.RURPeriods[std::size_t(r)];
      for (int p = 1; p <= periods && p < int(row.size()); ++p) {
        const int state = At(TheCells.PossibleMA, g, p);
        // Groups add up: two groups covering 2 and 3 classes, both in state 2 at period 4, give 5
        // there.
        if (state == 2 || state == 3) row[std::size_t(p)] += covered;
      }
    }
}

void FormatDisplay(bool Blocked) {
  if (GetHeader()) lblSelected1(ltRURTD);
  if (!AnalysisTablesSetUp(Blocked, false)) return;
  AllocationsSetup(Blocked);
  if (Blocked) SetThickLinesForBlocks();
  CountRURPeriods();
  MainList();
}

}  // namespace TPRURNumbersUnit

void InstallRURNumbersUnit() {
  BindTaskRoutine<TUnitRoutineTD>("TPRURNumbersUnit.FormatDisplay",
                                  [](const TUnitCallTD& ACall) { TPRURNumbersUnit::FormatDisplay(ACall.flag); });
}
