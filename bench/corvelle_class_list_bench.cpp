// The day's class lists of the teachers over the generated data folder of the timetable benchmark
// (1,500 students, 120 teachers, a 10-day cycle of 6 periods): one teacher's list, and every teacher's
// list in a row as printing all listings builds them. --tiny uses a small folder.
#include <benchmark/benchmark.h>

#include "bench/corvelle_bench_files.h"
#include "platform/grid/adv_string_grid.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/class_lists.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"

namespace {

using corvelle_bench::TSize;
using namespace corvelle;

bool gTiny = false;
TSize gSize;
corvelle_bench::TNoDialogs gResponder;

void Check(benchmark::State& state, const TAdvStringGrid& grid) {
  if (grid.ColCount() < 2 || grid.RowCount() < 6) state.SkipWithError("no class list was built");
}

// The files read and indexed once, as after the first display of a run.
void ReadFilesOnce() {
  PublishedTable("NTRTimeT.txt").LinesWhere(1, QString());
  PublishedTable("NStudTT.txt").LinesWhere(2, QString());
}

// Another teacher's lists each time.
void EachTeacherInTurn(benchmark::State& state, TTaskQV task, void (*list)(TAdvStringGrid&)) {
  TAdvStringGrid grid;
  Prjct->SetTaskQV(task);
  int teacher = 0;
  for (auto _ : state) {
    teacher = teacher % gSize.teachers + 1;
    TchrG->SetTheNumber(teacher);
    list(grid);
  }
  if (grid.ColCount() < 2) state.SkipWithError("no class list was built");
}

void OneTeachersDayClassLists(benchmark::State& state) {
  ReadFilesOnce();
  EachTeacherInTurn(state, TTaskQV::TeacherCLD, ListTeacherClassListsToday);
}
BENCHMARK(OneTeachersDayClassLists)->Unit(benchmark::kMillisecond);

void AllTeachersDayClassLists(benchmark::State& state) {
  ReadFilesOnce();
  TAdvStringGrid grid;
  Prjct->SetTaskQV(TTaskQV::TeacherCLD);
  for (auto _ : state)
    for (int teacher = 1; teacher <= gSize.teachers; ++teacher) {
      TchrG->SetTheNumber(teacher);
      ListTeacherClassListsToday(grid);
    }
  Check(state, grid);
}
BENCHMARK(AllTeachersDayClassLists)->Unit(benchmark::kMillisecond);

// The whole-timetable lists of one teacher, from "NStudClass.txt".
void OneTeachersClassLists(benchmark::State& state) {
  EachTeacherInTurn(state, TTaskQV::TeacherCL, ListTeacherClassLists);
}
BENCHMARK(OneTeachersClassLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvelle_bench::RunOnGeneratedFolder(argc, argv, TSize{30, 6, 4, 12, 2, 4, 6},
                                              TSize{1500, 120, 60, 300, 10, 6, 47}, gResponder, gTiny, gSize);
}
