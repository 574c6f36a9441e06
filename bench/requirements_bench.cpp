// The requirement sheets over the large school made by testdata/timetable/make_school.py (--tiny: the
// tiny one): every sheet file written from the data, and each built sheet read and tested.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "core/project.h"
#include "files/requirements/requirement_files.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

using td_bench::OpenSchool;

// The sheet files lie beside a timetable file of the temporary folder.
void PointAt(const QTemporaryDir& AFolder) { Project->fFileTD = QDir(AFolder.path()).filePath("school.tdf9"); }

void CreateAll(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  QTemporaryDir folder;
  PointAt(folder);
  for (auto _ : state) createUpdateAllDataDisplays();
}

void ReadAndTest(benchmark::State& state, const QString& AFile, int ASheet) {
  OpenSchool(AFile);
  QTemporaryDir folder;
  PointAt(folder);
  createUpdateAllDataDisplays();
  ReqSheet().theFileNo = ASheet;
  for (auto _ : state) readTheRequirementFiles(true, true);
  state.counters["rows"] = ReqSheet().NoRequire();
}

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString& name, const QString& file) {
                                             benchmark::RegisterBenchmark(("CreateAllSheets/" + name).toStdString().c_str(),
                                                                          CreateAll, file)
                                                 ->Unit(benchmark::kMillisecond);
                                             for (int sheet = 1; sheet <= 17; ++sheet) {
                                               if (!SheetRoutines(sheet)) continue;
                                               const QString label = "ReadAndTest/" + FindReqHeadingName(sheet).remove(' ') + "/" + name;
                                               benchmark::RegisterBenchmark(label.toStdString().c_str(), ReadAndTest, file, sheet)
                                                   ->Unit(benchmark::kMillisecond);
                                             }
                                           });
}
