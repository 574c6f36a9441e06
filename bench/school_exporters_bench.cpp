// Every school-system kind of the export in a row over the large school (testdata/timetable/make_school.py
// --large; --tiny: a small one), each run once through the dispatch into a fresh folder with its questions
// answered, as a user confirming the offered values would.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "exchange/export/export_kinds.h"
#include "exchange/export/export_unit.h"
#include "platform/modal_service.h"
#include "platform/registry.h"

namespace {

QString gSchool;

// Each input box takes the value offered (a blank or 0 becomes 1), each question Yes, each message OK.
class TConfirmAll : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& ARequest) override {
    TModalReply reply;
    if (ARequest.kind == TModalRequest::Kind::Input) {
      reply.modalResult = mrOk;
      const QString offered = ARequest.inputValue.trimmed();
      reply.inputValue = offered.isEmpty() || offered == QLatin1String("0") ? QStringLiteral("1") : offered;
    } else {
      reply.modalResult = ARequest.buttons & mbYes ? mrYes : mrOk;
    }
    return reply;
  }
};

void RunKind(benchmark::State& state, TFileType AKind) {
  td_bench::OpenSchool(gSchool);
  TConfirmAll responder;
  TModalResponder* before = ModalService::Responder();
  ModalService::SetResponder(&responder);
  for (auto _ : state) {
    QTemporaryDir folder;
    ExportFolder = folder.path();
    FileTypeExport = AKind;
    if (!RunExportPasses()) {
      state.SkipWithError(("export failed: " + ExportFailure).toStdString().c_str());
      break;
    }
    benchmark::DoNotOptimize(QDir(folder.path()).entryList(QDir::Files).size());
  }
  ModalService::SetResponder(before);
}

const TFileType kKinds[] = {ftCASES21, ftStudyTurf, ftCESA, ftAccelerus, ftApp4Students, ftDaisyEPlanner,
                            ftManageBac, ftDeltaLink, ftDenbigh, ftDESIRE2LEARN, ftMyEDiary, ftSYNERGY,
                            ftSEQTA, ftHumanEdge, ftEdumate, ftLearningField, ftCanvas, ftSchoolBox,
                            ftReadCloud, ftiSAMS, ftPASS, ftSeemis};

}  // namespace

int main(int argc, char** argv) {
  // The remembered answers go to a store of this run, not the user's.
  QTemporaryDir settings;
  TRegistry::SetStoreFolder(settings.path());
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")}, [](const QString&, const QString& file) {
    gSchool = file;
    for (TFileType kind : kKinds)
      benchmark::RegisterBenchmark(ExportKind(kind).Name, [kind](benchmark::State& state) { RunKind(state, kind); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  });
}
