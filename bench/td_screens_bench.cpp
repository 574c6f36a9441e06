// The processing and report screens over the large school made by testdata/timetable/make_school.py
// (--tiny: the tiny one alone): the final-stage statistics, their tables built afresh as each display
// builds them, with every teacher's and roll class's taught loads and classes.
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"

namespace {

using namespace TRTimetableStatisticsUnit;

void FinalStageStatistics(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  qint64 total = 0;
  for (auto _ : state) {
    FreeStatisticsDictionaries();
    CreateTeacherStatsFinalDirectory();
    CreateRollClassStatsFinalDirectory();
    total = 0;
    for (const TTeacherTD* teacher : TeacherList()->Records())
      total += TeacherClassLoadFinal(teacher, false) + TeacherNoStudentClassesCountedFinal(teacher);
    for (const TRollClassTD* rollClass : RollClassList()->Records())
      total += RollClassClassLoadFinal(rollClass) + RollClassStudentLoadFinal(rollClass) +
               RollClassNoStudentClassesCountedFinal(rollClass);
  }
  FreeStatisticsDictionaries();
  if (total == 0) state.SkipWithError("no taught figures");
  benchmark::DoNotOptimize(total);
  state.counters["teachers"] = TeacherList()->Count();
  state.counters["roll_classes"] = RollClassList()->Count();
}

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString& name, const QString& file) {
                                             benchmark::RegisterBenchmark(
                                                 ("FinalStageStatistics/" + name).toStdString().c_str(),
                                                 FinalStageStatistics, file)
                                                 ->Unit(benchmark::kMillisecond);
                                           });
}
