// The report lists over the large school made by testdata/timetable/make_school.py (--tiny: the tiny one
// alone): the master timetable of every day in three columns a period, and the individual timetables of
// every teacher, as printing all teachers builds them.
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/frame_hooks_install.h"
#include "timetable/lists/master_timetables_td.h"
#include "timetable/lists/statistics_lists_td.h"
#include "timetable/lists/teacher_timetables_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"

namespace {

void Sizes(benchmark::State& state) {
  state.counters["roll_classes"] = RollClassTDList->Count();
  state.counters["teachers"] = TeacherList()->Count();
}

void MasterTimetableAllDays(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  Project->fTaskTD = TRMasterTimetables;
  RegT->fAllDaysOnPageMasterTT = true;
  RegT->fCompressTT = false;
  TAdvStringGrid grid;
  for (auto _ : state) ListTRMasterTimetable(&grid);
  if (grid.RowCount() < 2) state.SkipWithError("no timetable");
  benchmark::DoNotOptimize(grid.RowCount());
  Sizes(state);
}

void EveryTeachersTimetable(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  Project->fTaskTD = TRIndividualTeacherTimetables;
  TAdvStringGrid grid;
  const int teachers = TeacherList()->Count();
  for (auto _ : state)
    for (int k = 1; k <= teachers; ++k) {
      TheNumberList->SetTheNumber(k, lnTeacherTD);
      ListTRIndividualTeacherTimetables(&grid);
    }
  benchmark::DoNotOptimize(grid.RowCount());
  Sizes(state);
}

// The reports stage, its teacher tables built afresh each time as on the task's first display.
void TeacherStatisticsReports(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  Project->fTaskTD = TRTeacherStatistics;
  RegT->fTRStatisticsInfoStage = false;
  TAdvStringGrid grid;
  for (auto _ : state) {
    TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
    ListTRTeacherStatistics(&grid);
  }
  TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
  if (grid.RowCount() < 3) state.SkipWithError("no teachers");
  benchmark::DoNotOptimize(grid.RowCount());
  Sizes(state);
}

}  // namespace

int main(int argc, char** argv) {
  InstallFrameHooks();  // the current items are found through the list hooks
  return td_bench::RunSchoolFileBenchmarks(
      argc, argv, {QStringLiteral("--large")}, [](const QString& name, const QString& file) {
        benchmark::RegisterBenchmark(("MasterTimetableAllDays/" + name).toStdString().c_str(),
                                     MasterTimetableAllDays, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EveryTeachersTimetable/" + name).toStdString().c_str(),
                                     EveryTeachersTimetable, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("TeacherStatisticsReports/" + name).toStdString().c_str(),
                                     TeacherStatisticsReports, file)
            ->Unit(benchmark::kMillisecond);
      });
}
