// The teacher-names list of 400 teachers in its 18 default columns, written and formatted into a grid
// that measures with the real fonts: once with the loads already counted (a rebuild after an edit) and
// once with every load counted afresh (the first display after opening), and into a grid whose view is
// shown. --tiny uses 40 teachers.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/teacher_td.h"

namespace {

void ResetLoads() {
  for (TTeacherTD* teacher : TeacherTDList->Records()) {
    teacher->ResetCounts();
    teacher->SetUnscheduledDutyLoad(-1);
    teacher->SetMeetingLoad(-1);
    teacher->SetYardDutyLoad(-1);
  }
  for (TFacultyTD* faculty : FacultyTDList->Records()) faculty->ResetTeacherLoads();
}

void TeacherNamesCountedLoads(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  for (auto _ : state) {
    ListTITeacherNames(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
  if (grid.ColCount() != 18 || grid.RowCount() != TeacherTDList->Count() + 1) state.SkipWithError("not the default listing");
}

void TeacherNamesFreshLoads(benchmark::State& state) {
  TAdvStringGrid grid;
  for (auto _ : state) {
    state.PauseTiming();
    ResetLoads();
    state.ResumeTiming();
    ListTITeacherNames(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
}

// The display grid has a view that follows every change the list makes.
void TeacherNamesShownGrid(benchmark::State& state) {
  TAdvStringGrid grid;
  TAdvStringGridView view(&grid);
  view.resize(900, 600);
  view.show();
  for (auto _ : state) {
    ListTITeacherNames(&grid);
    QApplication::processEvents();
  }
}

BENCHMARK(TeacherNamesCountedLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(TeacherNamesFreshLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(TeacherNamesShownGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return td_bench::RunTeacherBenchmarks(argc, argv, TITeacherNames); }
