// Every school-system kind from eMinerva to Jacaranda, the SIMON and XUNO files, VASS and the timetable
// message run through the dispatch over the large school (testdata/timetable/make_school.py --large;
// --tiny: a small one), prompts answered with the values they offer.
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
QTemporaryDir* gFolder = nullptr;

// Input boxes take the value offered (a date, a name, a code), messages OK or Yes.
class TAcceptAll : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& ARequest) override {
    TModalReply reply;
    reply.modalResult = ARequest.buttons & mbYes ? mrYes : mrOk;
    reply.inputValue = ARequest.inputValue.trimmed().isEmpty() ? QStringLiteral("1") : ARequest.inputValue;
    return reply;
  }
};

const TFileType kKinds[] = {
    fteMinerva, fteMinervaBCE, ftMillennium, ftLearningPoint, ftVirtuoso, ftuEducateUs, ftEdrolo, ftSPA, ftLiteratu,
    ftEducationPerfect, ftPivotProfessionalLearning, ftAppleSchoolManager, ftMyExtras, ftSchoolEdge,
    ftRoomBookingSystem, ftEngage, ftEngageYD, ftReportCard, ftSTAR, ftSWIFT, ftSIMON, ftXunoSuite, ftVASS, ftCivica,
    ftMarkBook, ftSMReports, ftQuad, ftSchoolPro, ftMAZE, ftReportMaker, ftMasterFile, ftLMBR, ftReportCard3,
    ftParentTeacherOnLine, ftParentPaperWork, ftClassmate, fteLockers, ftGradeXpert, ftVivoMiles, ftJacaranda,
    ftAtomi, ftEdge, ftCampionEducation, ftFaronicsInsight,
};

// A candidate file naming every student, so that the VASS file matches them all.
QString CandidateFile() {
  const QString path = gFolder->filePath(QStringLiteral("candidates.vass"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write("Candidate|Code|First|Surname|Middle\r\n");
  int n = 0;
  for (TStudentTD* student : StudentList()->Records())
    file.write(QStringLiteral("%1|%2|x|y|z\r\n").arg(++n).arg(student->GetCode()).toUtf8());
  return path;
}

void Kind(benchmark::State& state, TFileType AKind) {
  td_bench::OpenSchool(gSchool);
  TAcceptAll accept;
  TModalResponder* before = ModalService::Responder();
  ModalService::SetResponder(&accept);
  ExportFolder = gFolder->path();
  VASSCandidateFile = CandidateFile();
  for (auto _ : state) {
    FileTypeExport = AKind;
    if (!RunExportPasses()) {
      state.SkipWithError(ExportFailure.toStdString().c_str());
      break;
    }
  }
  ModalService::SetResponder(before);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir folder;
  gFolder = &folder;
  TRegistry::SetStoreFolder(folder.path());  // the remembered answers stay out of the user's settings
  for (TFileType kind : kKinds)
    benchmark::RegisterBenchmark(ExportKind(kind).Name, [kind](benchmark::State& state) { Kind(state, kind); })
        ->Unit(benchmark::kMillisecond);
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString&, const QString& file) { gSchool = file; });
}
