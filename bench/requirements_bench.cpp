// The requirement sheets over the large school made by testdata/timetable/make_school.py (--tiny: the
// tiny one): every sheet file written from the data, and each built sheet read and tested; the class
// allocation details of every class, and the compromise search over the non-split classes rows.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "core/project.h"
#include "files/requirements/requirement_files.h"
#include "timetable/model/group_list_td.h"
#include "timetable/requirements/class_allocation_details.h"
#include "timetable/requirements/classes_sheet.h"
#include "timetable/requirements/requirement_lookups.h"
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

void AllocationDetails(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  for (auto _ : state) getClassAllocationDetails(false, true);
  state.counters["classes"] = double(CList.size());
}

// The set-up, then the search of every class as a row of its own; the rows start Achieved each time.
void Compromises(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  const QList<TClassTD*> classes = *ClassList();
  TRequirementSheet sheet;
  sheet.theFileNo = 10;
  sheet.rows.resize(classes.size());
  int compromised = 0;
  for (auto _ : state) {
    prepareClassesAnalysis(false);
    compromised = 0;
    for (int j = 1; j <= sheet.NoRequire(); ++j) {
      sheet.SetResult(j, Achieved, QString());
      TClassTD* c = classes[j - 1];
      lookForCompromises(sheet, j, GroupOfClass(c), {c});
      if (sheet.Row(j).RequireResult == Compromised) ++compromised;
    }
  }
  state.counters["rows"] = sheet.NoRequire();
  state.counters["compromised"] = compromised;
}

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString& name, const QString& file) {
                                             benchmark::RegisterBenchmark(("CreateAllSheets/" + name).toStdString().c_str(),
                                                                          CreateAll, file)
                                                 ->Unit(benchmark::kMillisecond);
                                             benchmark::RegisterBenchmark(("ClassAllocationDetails/" + name).toStdString().c_str(),
                                                                          AllocationDetails, file)
                                                 ->Unit(benchmark::kMillisecond);
                                             benchmark::RegisterBenchmark(("CompromiseSearch/" + name).toStdString().c_str(),
                                                                          Compromises, file)
                                                 ->Unit(benchmark::kMillisecond);
                                             for (int sheet = 1; sheet <= 17; ++sheet) {
                                               if (!SheetRoutines(sheet)) continue;
                                               const QString label = "ReadAndTest/" + FindReqHeadingName(sheet).remove(' ') + "/" + name;
                                               benchmark::RegisterBenchmark(label.toStdString().c_str(), ReadAndTest, file, sheet)
                                                   ->Unit(benchmark::kMillisecond);
                                             }
                                           });
}
