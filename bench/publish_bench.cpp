// Publishing the large school (make_school.py --large; --tiny: a small one): the bare timetable writer beside
// publishing into one folder and into both, each publication with its folder's day-list check; and the
// version-8.1 timetable set (2,000 students, 24,000 lessons in the large school). Publishing gives its median
// as a multiple of the median bare write ("x write", CPU time).
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/bench_application.h"
#include "bench/td_bench_school.h"
#include "bench/thread_cpu_time.h"
#include "core/reg_core.h"
#include "exchange/export/export_unit.h"
#include "exchange/publish/corvelle_text_td.h"
#include "exchange/publish/publish_timetable_form.h"
#include "files/xml/timetable/save_td_control.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/student_td.h"

namespace {

QString gSchool;

// Publishing reports its success in a message; anything else stops the run.
class TPublishAnswers : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    if (request.text.startsWith(QLatin1String("You published your current timetable successfully.")))
      return TModalReply{mrOk, false, {}};
    return td_bench::TNoDialogs().Respond(request);
  }
};

using bench_time::Median;
using bench_time::ThreadSeconds;

struct TFolders {
  QTemporaryDir root;
  QString doFolder = root.filePath("do"), qvFolder = root.filePath("qv");
  TFolders() {
    QDir().mkpath(doFolder);
    QDir().mkpath(qvFolder);
  }
};

double gWriteMedian = 0;

void BareWrite(benchmark::State& state) {
  td_bench::OpenSchool(gSchool);
  TFolders folders;
  const QString target = QDir(folders.doFolder).filePath("bare.ptf9");
  std::vector<double> writes;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (!TSaveTDControl::SaveData(target)) state.SkipWithError("the school was not written");
    writes.push_back(ThreadSeconds() - start);
  }
  gWriteMedian = Median(writes);
}

void Publish(benchmark::State& state, bool ABothFolders) {
  td_bench::OpenSchool(gSchool);
  Project->fFileTD = gSchool;
  TFolders folders;
  RegCore->fDOTimetableArchiveFolder = folders.doFolder;
  RegCore->fQVDataFolder = ABothFolders ? folders.qvFolder : QString();
  TPublishAnswers answers;
  ModalService::SetResponder(&answers);
  std::vector<double> runs;
  for (auto _ : state) {
    state.PauseTiming();
    PublishedTimetablesList()->Clear();
    MiscTD->fDefaultDOArchivePath.clear();
    MiscTD->fDefaultQVArchivePath.clear();
    PubTimetable = nullptr;
    state.ResumeTiming();
    const double start = ThreadSeconds();
    PublishTimetableForm()->PublishTimetable();
    runs.push_back(ThreadSeconds() - start);
    if (!PubTimetable) state.SkipWithError("nothing was published");
  }
  PublishedTimetablesList()->Clear();
  ModalService::SetResponder(nullptr);
  if (gWriteMedian > 0) state.counters["x write"] = Median(runs) / gWriteMedian;
}

void PublishOneFolder(benchmark::State& state) { Publish(state, false); }
void PublishBothFolders(benchmark::State& state) { Publish(state, true); }

void Version81Set(benchmark::State& state) {
  td_bench::OpenSchool(gSchool);
  TFolders folders;
  ExportFolder = folders.qvFolder;
  for (auto _ : state) ExportCorvelleTDV81(true, 0, false);
  state.counters["students"] = StudentList()->Count();
}

BENCHMARK(BareWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PublishOneFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(PublishBothFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(Version81Set)->Unit(benchmark::kMillisecond);

}  // namespace

// The publish dialog is a widget: the run needs a QApplication, here on the offscreen platform.
int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  td_bench::TNoDialogs responder;
  const TBenchApplication<QApplication> app(args, responder);
  QTemporaryDir folder;
  gSchool = folder.filePath("school.tdf9");
  const QStringList arguments = {SourceTreeFile("testdata/timetable/make_school.py"), gSchool,
                                 args.tiny ? QStringLiteral("--tiny") : QStringLiteral("--large")};
  if (QProcess::execute(QStringLiteral("python3"), arguments) != 0) {
    std::cerr << "the school could not be made\n";
    return 1;
  }
  Project = new TProject;
  Project->SetModule(TD);
  RegCore = new TRegCore;
  args.RunBenchmarks();
  FreePublishTimetableForm();
  delete RegCore;
  RegCore = nullptr;
  td_bench::FreeTimetableProgram();
  return 0;
}
