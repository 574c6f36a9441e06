// Reading a large timetable file as the second file into its timetable, allocation and student-lesson
// tables, beside reading the same file into the timetable model, which is open on that file (so that the
// timetable entries find their periods). "x model read" is the median second-file read as a multiple of
// the median model read, both in CPU time. The school is made by testdata/timetable/make_school.py
// (--tiny: a small one).
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/td_bench_school.h"
#include "bench/thread_cpu_time.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "platform/client_data_set.h"

namespace {

QString gSchool;

using bench_time::Median;
using bench_time::ThreadSeconds;

double ModelRead() {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  CreateObjectsTD();
  const double start = ThreadSeconds();
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
  return ThreadSeconds() - start;
}

// The three tables of the second file; the row count of the three together.
int SecondFileRead() {
  TCompareFileGuard guard;
  if (!OpenXmlCompareFile(gSchool, true)) std::abort();
  return ReadTDTimetable()->RecordCount() + ReadTDAllocations()->RecordCount() + ReadTDStudentLessons()->RecordCount();
}

void ReadAsSecondFile(benchmark::State& state) {
  std::vector<double> reads, models;
  // One untimed round first: the first read of a process also pays for its one-time set-up.
  ModelRead();
  int rows = SecondFileRead();
  for (auto _ : state) {
    state.PauseTiming();
    models.push_back(ModelRead());
    state.ResumeTiming();
    const double start = ThreadSeconds();
    rows = SecondFileRead();
    reads.push_back(ThreadSeconds() - start);
  }
  state.counters["rows"] = rows;
  state.counters["model read ms"] = Median(models) * 1000;
  state.counters["x model read"] = Median(reads) / Median(models);
}

BENCHMARK(ReadAsSecondFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString&, const QString& file) { gSchool = file; });
}
