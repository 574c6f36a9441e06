// The roll-class allocation display on the large school made by testdata/timetable/make_school.py
// (--tiny: the tiny one alone), with every second allocation of each group sieved away: the display's
// set-up (tables, display copy, codes) with the listing and one colour pass over every cell, and one
// hand allocation (InsertAllocation and the redraw of its column); on the block display, one block
// placed into the pattern and the redraw of its column.
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/frame_hooks_install.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/tp_block_roll_class_allocations_unit.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"

namespace {

void Sizes(benchmark::State& state) {
  state.counters["roll_classes"] = RollClassTDList->Count();
  state.counters["groups"] = NoGroupsTD();
}

void OpenHalfSieved(const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  TheNumberList->SetTheNumber(1, lnRollClassTD);
  for (TGroupTD* group : GroupTDList->Records()) {
    QList<TPeriodAllocatedTD*> allocations = group->_ListPeriodsAllocated.ItemList();
    for (int i = 1; i < allocations.size(); i += 2) group->DeletePeriodAllocation(allocations[i]);
  }
}

bool SetUp() {
  if (!AnalysisTablesSetUp(false, false)) return false;
  AllocationsSetup(false);
  const int rc = TBaseName::OrderNoOf(TheRollClassTDObj());
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc);
  return blocks < 1 || SetUpAllocationDisplayOld(rClassA, 1, blocks, rc, false);
}

void SetUpListAndColour(benchmark::State& state, const QString& AFile) {
  OpenHalfSieved(AFile);
  TAdvStringGrid grid;
  for (auto _ : state) {
    if (!SetUp()) state.SkipWithError("the set-up failed");
    ListTPRollClassAllocations(&grid);
    TColor sum = 0;
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col)
        sum ^= TPRollClassAllocationsUnit::BrushColor(&grid, grid.Cells(col, row), col, clWindow, row);
    benchmark::DoNotOptimize(sum);
  }
  Sizes(state);
}

void HandAllocation(benchmark::State& state, const QString& AFile) {
  OpenHalfSieved(AFile);
  TAdvStringGrid grid;
  if (!SetUp()) state.SkipWithError("the set-up failed");
  ListTPRollClassAllocations(&grid);
  // A block of the roll class with periods left and a free period on the work line.
  const int rc = TBaseName::OrderNoOf(TheRollClassTDObj());
  TGroupTD* group = nullptr;
  TPeriodTD* period = nullptr;
  for (int b = 1, n = FindBlcksForRCRmOrTchr(rClassA, rc); b <= n && !period; ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b);
    if (g < 1 || TheCells.PeriodsRemForGrp.at(std::size_t(g)) <= 0) continue;
    for (int p = 1; p <= NoPeriodsTD() && !period; ++p)
      if (grid.Cells(p + 5, WorkLine).isEmpty()) {
        group = GroupTDObj(g);
        period = PeriodTDObj(p);
      }
  }
  if (!period) {
    state.SkipWithError("no free cell");
    return;
  }
  grid.SetCol(period->GetOrderNo() + 5);
  for (auto _ : state) {
    InsertAllocation(group, period, true);
    TPRollClassAllocationsUnit::ListTPRollClassAllocationsForPeriod(&grid, group, period);
    state.PauseTiming();
    for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      if (a->fPeriod == period) {
        DeleteAllocation(group, a);
        break;
      }
    TPRollClassAllocationsUnit::ListTPRollClassAllocationsForPeriod(&grid, group, period);
    state.ResumeTiming();
  }
  Sizes(state);
}

// The block display with block A of the roll class placed at column 1, so that the roll class has its row
// above the work line; block B is placed at a free column and taken off again.
void BlockAllocation(benchmark::State& state, const QString& AFile) {
  OpenHalfSieved(AFile);
  for (TGroupTD* group : GroupTDList->Records())
    if (group->_ListBlockPeriodsAllocated) group->_ListBlockPeriodsAllocated->Clear();
  TAdvStringGrid grid;
  const int rc = TBaseName::OrderNoOf(TheRollClassTDObj());
  if (!AnalysisTablesSetUp(true, false)) state.SkipWithError("the set-up failed");
  AllocationsSetup(true);
  TGroupTD* first = GroupTDObj(FindGrpfromRCRmOrTchr(rClassA, rc, 1));
  TGroupTD* second = GroupTDObj(FindGrpfromRCRmOrTchr(rClassA, rc, 2));
  if (!first || !second || NoPeriodsTD() < 2) {
    state.SkipWithError("no two blocks");
    return;
  }
  InsertBlockAllocation(first, PeriodTDObj(1), true);
  ListTPBlockRollClassAllocations(&grid);
  TPeriodTD* column = PeriodTDObj(2);
  grid.SetCol(column->GetOrderNo() + 2);
  // The column is redrawn in place: the work line shows the block without a full listing.
  InsertBlockAllocation(second, column, true);
  TPBlockRollClassAllocationsUnit::ListTPBlockRollClassAllocationsForColumn(&grid, second, column->GetOrderNo());
  if (grid.Cells(column->GetOrderNo() + 2, WorkLine) != "B") state.SkipWithError("the column was not redrawn");
  for (TPeriodAllocatedTD* a : second->_ListBlockPeriodsAllocated->ItemList())
    if (a->fPeriod == column) DeleteBlockAllocation(second, a);
  TPBlockRollClassAllocationsUnit::ListTPBlockRollClassAllocationsForColumn(&grid, second, column->GetOrderNo());
  for (auto _ : state) {
    InsertBlockAllocation(second, column, true);
    TPBlockRollClassAllocationsUnit::ListTPBlockRollClassAllocationsForColumn(&grid, second, column->GetOrderNo());
    state.PauseTiming();
    for (TPeriodAllocatedTD* a : second->_ListBlockPeriodsAllocated->ItemList())
      if (a->fPeriod == column) DeleteBlockAllocation(second, a);
    TPBlockRollClassAllocationsUnit::ListTPBlockRollClassAllocationsForColumn(&grid, second, column->GetOrderNo());
    state.ResumeTiming();
  }
  Sizes(state);
}

}  // namespace

int main(int argc, char** argv) {
  InstallFrameHooks();
  return td_bench::RunSchoolFileBenchmarks(
      argc, argv, {QStringLiteral("--large")}, [](const QString& name, const QString& file) {
        benchmark::RegisterBenchmark(("AllocationDisplaySetUp/" + name).toStdString().c_str(), SetUpListAndColour, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("HandAllocation/" + name).toStdString().c_str(), HandAllocation, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BlockAllocation/" + name).toStdString().c_str(), BlockAllocation, file)
            ->Unit(benchmark::kMillisecond);
      });
}
