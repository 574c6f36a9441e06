// Corvelle's timetable displays over a generated data folder: 1,500 students in a 10-day cycle of 6
// periods, each with about 47 lessons, so that "NStudTT.txt" holds some 70,000 lines. The first student
// display reads and indexes the file; the later ones use what was read. --tiny uses a small folder.
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

#include "platform/grid/adv_string_grid.h"
#include "bench/corvelle_bench_files.h"
#include "platform/modal_service.h"
#include "platform/windows1252.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/viewer_project.h"

namespace {

using corvelle_bench::TSize;

using namespace corvelle;

bool gTiny = false;
TSize gSize;

corvelle_bench::TNoDialogs gResponder;

// The first student display of a run: the file read and indexed, then the timetable built.
void FirstStudentDisplay(benchmark::State& state) {
  TAdvStringGrid grid;
  Prjct->SetTaskQV(TTaskQV::StudentTT);
  for (auto _ : state) {
    ForgetPublishedTables();
    StdntG->SetTheNumber(1);
    ListStudentTimetableCycle(grid);
  }
  if (grid.RowCount() < 2) state.SkipWithError("no timetable was built");
}
BENCHMARK(FirstStudentDisplay)->Unit(benchmark::kMillisecond);

// Another item's cycle and day timetable each time.
template <class TShow>
void LaterDisplays(benchmark::State& state, int items, TShow show) {
  TAdvStringGrid grid;
  int item = 0;
  for (auto _ : state) {
    item = item % items + 1;
    show(grid, item);
  }
  if (grid.RowCount() < 2) state.SkipWithError("no timetable was built");
}

void LaterStudentDisplays(benchmark::State& state) {
  ForgetPublishedTables();
  PublishedTable("NStudTT.txt").LinesWhere(2, QString());
  LaterDisplays(state, gSize.students, [](TAdvStringGrid& grid, int student) {
    StdntG->SetTheNumber(student);
    Prjct->SetTaskQV(TTaskQV::StudentTT);
    ListStudentTimetableCycle(grid);
    Prjct->SetTaskQV(TTaskQV::StudentTTD);
    ListStudentTimetableToday(grid);
  });
}
BENCHMARK(LaterStudentDisplays)->Unit(benchmark::kMillisecond);

void LaterTeacherDisplays(benchmark::State& state) {
  LaterDisplays(state, gSize.teachers, [](TAdvStringGrid& grid, int teacher) {
    TchrG->SetTheNumber(teacher);
    Prjct->SetTaskQV(TTaskQV::TeacherTT);
    ListTeacherTimetableCycle(grid);
    Prjct->SetTaskQV(TTaskQV::TeacherTTD);
    ListTeacherTimetableToday(grid);
  });
}
BENCHMARK(LaterTeacherDisplays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvelle_bench::RunOnGeneratedFolder(argc, argv, TSize{30, 6, 4, 12, 2, 4, 6},
                                              TSize{1500, 120, 60, 300, 10, 6, 47}, gResponder, gTiny, gSize);
}
