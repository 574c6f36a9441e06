// One paint pass of the timetable look rules over the teacher-names display: the background and the
// text colour of every cell, right after the list was built (the duplicate counts are made again) and
// on a repaint; beside it the column walk the duplicate test would take without the counts.
// --tiny uses 40 teachers.
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/teacher_lists_td.h"

namespace {

qint64 PaintPass(TAdvStringGrid& grid) {
  qint64 sum = 0;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) {
      const QString& text = grid.CellRef(col, row);
      const TColor base = grid.IsFixedCell(col, row) ? grid.FixedColor() : clWindow;
      const TColor brush = BrushColorTD(&grid, col, row, text, base);
      sum += brush + FontColorTD(&grid, col, row, text, brush);
    }
  return sum;
}

// A paint right after the list was rebuilt: the counts are made again.
void PaintAfterRebuild(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  for (auto _ : state) {
    grid.SetCells(1, 1, grid.Cells(1, 1) + " ");  // a changed cell drops the counts
    benchmark::DoNotOptimize(PaintPass(grid));
  }
  state.counters["cells"] = grid.RowCount() * grid.ColCount();
}

void Repaint(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  PaintPass(grid);
  for (auto _ : state) benchmark::DoNotOptimize(PaintPass(grid));
}

// The duplicate tests of the name and code columns by walking the column for every cell.
void ColumnWalkDuplicates(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  const int code = TeacherNamesColumnOfField(tnCode);
  for (auto _ : state) {
    int found = 0;
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col : {1, code}) found += sgDuplicateInColumn(&grid, grid.CellRef(col, row), col, row) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(PaintAfterRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnWalkDuplicates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return td_bench::RunTeacherBenchmarks(argc, argv, TITeacherNames); }
