// The flat table exports of a large timetable: the module's tables read from its saved file and written as
// one workbook, and the version-8 layout tables built from the open timetable. The school is made by testdata/timetable/make_school.py (--tiny: a small one); the model
// is open on the same file, so that the tables find their periods, students and groups.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/td_bench_school.h"
#include "bench/thread_cpu_time.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/tables/generic_table_exports.h"
#include "exchange/export/tables/layout_tables_v8.h"

namespace {

QString gSchool;

using bench_time::Median;
using bench_time::ThreadSeconds;

void ModuleTableWorkbook(benchmark::State& state) {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
  Project->fFileTD = gSchool;
  QTemporaryDir folder;
  ExportFolder = folder.path();
  FileTypeExport = ftExcel;
  std::vector<double> runs;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (!ExportExcelFile(gSchool)) std::abort();
    runs.push_back(ThreadSeconds() - start);
  }
  state.counters["first s"] = runs.front();
  state.counters["workbook kB"] = double(QFileInfo(ExcelWorkbookPath(gSchool)).size()) / 1024;
  state.counters["median s"] = Median(runs);
}

BENCHMARK(ModuleTableWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

void LayoutTablesV8(benchmark::State& state) {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
  QTemporaryDir folder;
  std::vector<double> runs;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (!ExportAllFileTypes(ftHTML, folder.path(), false, 0)) std::abort();
    runs.push_back(ThreadSeconds() - start);
  }
  state.counters["files"] = double(QDir(folder.path()).entryList(QDir::Files).size());
  state.counters["first s"] = runs.front();  // the model works out its loads and rows on the first
  state.counters["median s"] = Median(runs);
}

BENCHMARK(LayoutTablesV8)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString&, const QString& file) { gSchool = file; });
}
