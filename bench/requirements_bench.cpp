// The requirement sheets over the large school made by testdata/timetable/make_school.py (--tiny: the
// tiny one): every sheet file written from the data, and each built sheet read and tested (the Teachers
// sheet also as read first after a change of allocations); the class
// allocation details of every class, and the compromise search over the non-split classes rows.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "bench/td_bench_school.h"
#include "core/project.h"
#include "files/requirements/requirement_files.h"
#include "platform/modal_service.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/requirements/class_allocation_details.h"
#include "timetable/requirements/classes_sheet.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

using td_bench::OpenSchool;

// The classes sheets report a band allocated in an infeasible manner in an information box, as the
// large school has one: such a box is answered and counted, any other dialog still stops the run.
class TBandReports : public TModalResponder {
public:
  explicit TBandReports(TModalResponder* AOthers) : fOthers(AOthers) {}
  TModalReply Respond(const TModalRequest& request) override {
    if (request.kind != TModalRequest::Kind::Message || !request.text.startsWith("Band Number "))
      return fOthers->Respond(request);
    ++fCount;
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  }
  int fCount = 0;

private:
  TModalResponder* fOthers;
};

// Runs the benchmark's loop with the band reports answered; their count per run is a counter.
template <class F>
void AnsweringBandReports(benchmark::State& state, F ARun) {
  TModalResponder* others = ModalService::Responder();
  TBandReports responder(others);
  ModalService::SetResponder(&responder);
  ARun();
  ModalService::SetResponder(others);
  state.counters["band_reports"] =
      double(responder.fCount) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The sheet files lie beside a timetable file of the temporary folder.
void PointAt(const QTemporaryDir& AFolder) { Project->fFileTD = QDir(AFolder.path()).filePath("school.tdf9"); }

void CreateAll(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  QTemporaryDir folder;
  PointAt(folder);
  for (auto _ : state) createUpdateAllDataDisplays();
}

// ABeforeEach, where given, runs before each read of the sheet, untimed.
void ReadAndTest(benchmark::State& state, const QString& AFile, int ASheet, const std::function<void()>& ABeforeEach) {
  OpenSchool(AFile);
  QTemporaryDir folder;
  PointAt(folder);
  createUpdateAllDataDisplays();
  ReqSheet().theFileNo = ASheet;
  AnsweringBandReports(state, [&] {
    for (auto _ : state) {
      if (ABeforeEach) {
        state.PauseTiming();
        ABeforeEach();
        state.ResumeTiming();
      }
      readTheRequirementFiles(true, true);
    }
  });
  state.counters["rows"] = ReqSheet().NoRequire();
}

// The sheet as first read after a change of allocations (a group's first allocation taken off and put back
// as its last): the teachers' final loads and the look-ups are worked out again.
void ReadAndTestAfterChange(benchmark::State& state, const QString& AFile, int ASheet) {
  OpenSchool(AFile);
  TGroupTD* group = nullptr;
  for (TGroupTD* g : GroupList()->Records())
    if (g->IfAllocated()) {
      group = g;
      break;
    }
  if (!group) {
    state.SkipWithError("no allocated group");
    return;
  }
  ReadAndTest(state, AFile, ASheet, [group] {
    const TPeriodAllocatedTD* first = group->_ListPeriodsAllocated.First();
    TPeriodTD* period = first->fPeriod;
    const bool manual = first->fManual;
    group->DeletePeriodObjAllocated(period);
    group->AllocatePeriod(period, manual);
  });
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
  AnsweringBandReports(state, [&] {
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
  });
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
                                               benchmark::RegisterBenchmark(label.toStdString().c_str(), ReadAndTest, file, sheet, nullptr)
                                                   ->Unit(benchmark::kMillisecond);
                                               if (FindReqHeadingName(sheet) == QLatin1String("Teachers"))
                                                 benchmark::RegisterBenchmark(("ReadAndTestAfterAllocationChange/" + FindReqHeadingName(sheet).remove(' ') + "/" + name).toStdString().c_str(),
                                                                              ReadAndTestAfterChange, file, sheet)
                                                     ->Unit(benchmark::kMillisecond);
                                             }
                                           });
}
