// The processing grids as they are rebuilt after every placement, over the large school made by
// testdata/timetable/make_school.py (--tiny: the tiny one alone): the roll-class allocation grid of one
// roll class with its set-up, the teacher allocation grid, the edit-timetable grid of one day and the clash
// matrix of two roll classes.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/td_bench_school.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/frame_hooks_install.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/clash_matrix_lists_td.h"
#include "timetable/lists/edit_timetable_td.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The school's size beside the figures.
void Sizes(benchmark::State& state) {
  state.counters["roll_classes"] = RollClassTDList->Count();
  state.counters["groups"] = NoGroupsTD();
}

void RollClassGrid(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  TheNumberList->SetTheNumber(1, lnRollClassTD);
  if (!TheRollClassTDObj()) state.SkipWithError("no roll class");
  TAdvStringGrid grid;
  for (auto _ : state) {
    if (!AnalysisTablesSetUp(false, false)) state.SkipWithError("the set-up failed");
    AllocationsSetup();
    ListTPRollClassAllocations(&grid);
  }
  benchmark::DoNotOptimize(grid.RowCount());
  Sizes(state);
}

void TeacherGrid(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  TheNumberList->SetTheNumber(1, lnTeacherTD);
  if (!TheTeacherTDObj()) state.SkipWithError("no teacher");
  if (!AnalysisTablesSetUp(false, false)) std::abort();
  AllocationsSetup();
  TAdvStringGrid grid;
  for (auto _ : state) ListTPTeacherAllocations(&grid, false);
  benchmark::DoNotOptimize(grid.RowCount());
  Sizes(state);
}

void EditTimetable(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  TheNumberList->SetTheNumber(1, lnDayTD);
  TAdvStringGrid grid;
  for (auto _ : state) ListTPEditTimetable(&grid);
  benchmark::DoNotOptimize(grid.RowCount());
  Sizes(state);
}

void ClashMatrix(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  RollClass1Matrix = RollClass2Matrix = nullptr;
  TAdvStringGrid grid;
  for (auto _ : state) ListTPClashMatrix(&grid);
  benchmark::DoNotOptimize(grid.RowCount());
  RollClass1Matrix = RollClass2Matrix = nullptr;
  Sizes(state);
}

}  // namespace

int main(int argc, char** argv) {
  InstallFrameHooks();  // the current items are found through the list hooks
  return td_bench::RunSchoolFileBenchmarks(
      argc, argv, {QStringLiteral("--large")}, [](const QString& name, const QString& file) {
        benchmark::RegisterBenchmark(("RollClassAllocations/" + name).toStdString().c_str(), RollClassGrid, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("TeacherAllocations/" + name).toStdString().c_str(), TeacherGrid, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EditTimetable/" + name).toStdString().c_str(), EditTimetable, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ClashMatrix/" + name).toStdString().c_str(), ClashMatrix, file)
            ->Unit(benchmark::kMillisecond);
      });
}
