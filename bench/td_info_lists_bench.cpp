// The written allocation check with its set-up (analysis tables and allocation codes), and the thirteen
// timetable-data tables built and written as CSV sheets, over the large school made by
// testdata/timetable/make_school.py (--tiny: the tiny one).
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/td_bench_school.h"
#include "files/xml/timetable/read_td_control.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/lists/timetable_data_td.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/objects_td.h"

namespace {

using td_bench::OpenSchool;

// Times the analysis set-up, the allocation codes and the written check as one unit, since all
// three run again in every iteration.
void CheckAllocations(benchmark::State& state, const QString& AFile) {
  // Outside the timed loop, and OpenSchool returns at once when this file was the last one read,
  // so repeated calls of the function reuse the model.
  OpenSchool(AFile);
  qsizetype lines = 0;
  for (auto _ : state) {
    if (!AnalysisTablesSetUp(false, false)) state.SkipWithError("the set-up failed");
    AllocationsSetup();
    QStringList report;
    CheckEntriesReport(report, false);
    // Overwritten rather than summed, so the counter gives the length of the last report, whatever
    // the iteration count.
    lines = report.size();
  }
  state.counters["lines"] = double(lines);
  state.counters["groups"] = NoGroupsTD();
}

void ExportCsv(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  // Made before the timing starts and shared by the iterations; its destructor removes the folder
  // with the exported sheets.
  QTemporaryDir folder;
  for (auto _ : state)
    if (!ExportTimetableDataTD(folder.path(), true)) state.SkipWithError("the export failed");
}

}  // namespace

int main(int argc, char** argv) {
  // With --tiny the list is replaced by that one size. "--large" becomes the name "large", giving
  // CheckAllocations/large and ExportCsv/large over large.tdf9.
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString& name, const QString& file) {
                                             // Only registers: the body runs later, once
                                             // RunSchoolFileBenchmarks has created the project.
                                             benchmark::RegisterBenchmark(("CheckAllocations/" + name).toStdString().c_str(),
                                                                          CheckAllocations, file)
                                                 ->Unit(benchmark::kMillisecond);
                                             benchmark::RegisterBenchmark(("ExportCsv/" + name).toStdString().c_str(),
                                                                          ExportCsv, file)
                                                 ->Unit(benchmark::kMillisecond);
                                           });
}
