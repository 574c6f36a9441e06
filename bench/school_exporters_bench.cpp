// Every school-system kind of the export in a row over the large school (testdata/timetable/make_school.py
// --large; --tiny: a small one), each run once through the dispatch into a fresh folder with its questions
// answered, as a user confirming the offered values would; VASS reads a candidate file naming every student.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "exchange/export/export_kinds.h"
#include "exchange/export/export_unit.h"
#include "platform/modal_service.h"
#include "platform/registry.h"
#include "timetable/model/student_td.h"

namespace {

QString gSchool;
QTemporaryDir* gSettings = nullptr;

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

// A candidate file naming every student, so that the VASS file matches them all.
QString CandidateFile() {
  const QString path = QDir(gSettings->path()).filePath(QStringLiteral("candidates.vass"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write("Candidate|Code|First|Surname|Middle\r\n");
  int n = 0;
  for (TStudentTD* student : StudentList()->Records())
    file.write(QStringLiteral("%1|%2|x|y|z\r\n").arg(++n).arg(student->GetCode()).toUtf8());
  return path;
}

void RunKind(benchmark::State& state, TFileType AKind) {
  td_bench::OpenSchool(gSchool);
  if (AKind == ftVASS) VASSCandidateFile = CandidateFile();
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

const TFileType kKinds[] = {
    ftCASES21, ftStudyTurf, ftCESA, ftAccelerus, ftApp4Students, ftDaisyEPlanner, ftManageBac, ftDeltaLink,
    ftDenbigh, ftDESIRE2LEARN, ftMyEDiary, ftSYNERGY, ftSEQTA, ftHumanEdge, ftEdumate, ftLearningField, ftCanvas,
    ftSchoolBox, ftReadCloud, ftiSAMS, ftPASS, ftSeemis,
    fteMinerva, fteMinervaBCE, ftMillennium, ftLearningPoint, ftVirtuoso, ftuEducateUs, ftEdrolo, ftSPA, ftLiteratu,
    ftEducationPerfect, ftPivotProfessionalLearning, ftAppleSchoolManager, ftMyExtras, ftSchoolEdge,
    ftRoomBookingSystem, ftEngage, ftEngageYD, ftReportCard, ftSTAR, ftSWIFT, ftSIMON, ftXunoSuite, ftVASS, ftCivica,
    ftMarkBook, ftSMReports, ftQuad, ftSchoolPro, ftMAZE, ftReportMaker, ftMasterFile, ftLMBR, ftReportCard3,
    ftParentTeacherOnLine, ftParentPaperWork, ftClassmate, fteLockers, ftGradeXpert, ftVivoMiles, ftJacaranda,
    ftAtomi, ftEdge, ftCampionEducation, ftFaronicsInsight,
};

}  // namespace

int main(int argc, char** argv) {
  // The remembered answers go to a store of this run, not the user's.
  QTemporaryDir settings;
  gSettings = &settings;
  TRegistry::SetStoreFolder(settings.path());
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")}, [](const QString&, const QString& file) {
    gSchool = file;
    for (TFileType kind : kKinds)
      benchmark::RegisterBenchmark(ExportKind(kind).Name, [kind](benchmark::State& state) { RunKind(state, kind); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  });
}
