// The LISS exchange on the large school (testdata/timetable/make_school.py --large; --tiny: a small one): the
// timetable and class-membership requests built, a getter's answer of 5,000 records read (50 with --tiny), and
// the longest gap of a 10 ms user-interface timer while a direct call waits for a slow loopback server.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <iostream>
#include <memory>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/import/import_readers.h"
#include "exchange/liss/liss_client.h"
#include "exchange/liss/liss_server_for_tests.h"
#include "platform/client_data_set.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "ui/dialogs/marquee_progress_form.h"

namespace {

// Measures building requests from an opened school, parsing a records answer held in memory, and
// how long the event loop goes unserved during a direct call. main has a script write the school
// file, then creates the project and registry objects before any benchmark runs. The two request
// benchmarks share one routine and open that file themselves, while the other two make their own
// input. The path and the size flag are globals because the benchmark functions receive only their
// state.
QString gSchool;
bool gTiny = false;

void StartExchange() {
  initialLISS(QStringLiteral("S1"), QStringLiteral("user"), QStringLiteral("pw"), QStringLiteral("http://127.0.0.1:1/"),
              QStringLiteral("Marlowick"), QStringLiteral("12302"));
}

// The request of the method built from the open school, its size in characters as a counter.
void Request(benchmark::State& state, TMethodCall AMethod) {
  // Opening the school and starting the exchange stay outside the loop, so only the building of
  // the request is timed.
  td_bench::OpenSchool(gSchool);
  StartExchange();
  qsizetype size = 0;
  for (auto _ : state) size = CreateXmlRequest(AMethod).size();
  state.counters["characters"] = double(size);
}

void TimetableRequest(benchmark::State& state) { Request(state, mcPublishTimetable); }
void ClassMembershipsRequest(benchmark::State& state) { Request(state, mcPublishClassMemberships); }

void RecordsReply(benchmark::State& state) {
  QList<QList<TLissMember>> records;
  const int count = gTiny ? 50 : 5000;
  // The values cycle with different periods: year levels run from 7 to 12 and roll classes from
  // 7A0 to 7A8, while the student numbers stay unique from 100000 up.
  for (int i = 0; i < count; ++i)
    records << QList<TLissMember>{{"StudentId", "string", QString::number(100000 + i)},
                                  {"FamilyName", "string", QStringLiteral("Family %1").arg(i)},
                                  {"GivenName", "string", QStringLiteral("Given %1").arg(i % 97)},
                                  {"YearLevel", "int", QString::number(7 + i % 6)},
                                  {"Active", "boolean", QStringLiteral("1")},
                                  {"DateOfBirth", "dateTime.iso8601", QStringLiteral("20120214T08:30:00")},
                                  {"RollClass", "string", QStringLiteral("7A%1").arg(i % 9)}};
  // The answer and the parser configuration are made once, so the loop times the parsing alone.
  const QString answer = QString::fromUtf8(LissRecordsAnswer(records));
  const std::unique_ptr<TXMLParseConfig> config(StandardXMLParseConfig());
  for (auto _ : state)
    if (!ParseLISSMethodResponse(answer, config.get())) state.SkipWithError("the records were not read");
  // Read before the import table is released below; a missing record table counts as 0.
  state.counters["records"] = double(LissRecords() ? LissRecords()->RecordCount() : 0);
  ADOTableWiz.reset();
}

void SlowReplyTimerGap(benchmark::State& state) {
  TLissLoopbackServer server;
  initialLISS(QStringLiteral("S1"), QStringLiteral("user"), QStringLiteral("pw"), server.Url(),
              QStringLiteral("Marlowick"), QStringLiteral("12302"));
  // Declared outside the loop, so the counter reports the worst gap over all iterations, not an
  // average.
  qint64 longest = 0;
  for (auto _ : state) {
    // The delayed answer is set up before the call that waits for it: 1,000 ms, or 100 ms with
    // --tiny.
    server.Reply("<methodResponse><params/></methodResponse>", 200, gTiny ? 100 : 1000);
    QElapsedTimer since;
    since.start();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      // restart returns the time since the previous tick and begins the next gap in one step. The
      // timer is declared after the clock and so is destroyed first, which ends the connection
      // before the captured clock goes away.
      longest = std::max(longest, since.restart());
    });
    timer.start(10);
    if (setMethodCall(mcHello).isEmpty()) state.SkipWithError("the call failed");
    // Counts the stretch from the last tick to the end of the call. If the call never let the
    // event loop run, no tick came at all, and this line alone records the whole wait, about 1,000
    // ms; with ticks arriving on time the result stays near 10 ms.
    longest = std::max(longest, since.elapsed());
  }
  state.counters["longest_gap_ms"] = double(longest);
}

}  // namespace

BENCHMARK(TimetableRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassMembershipsRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordsReply)->Unit(benchmark::kMillisecond);
// Three fixed rounds, since each one waits out the server's full delay.
BENCHMARK(SlowReplyTimerGap)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  gTiny = args.tiny;
  td_bench::TNoDialogs responder;
  // The direct call sets up its client through the marquee form.
  const TBenchApplication<QApplication> app(args, responder);
  QTemporaryDir folder;
  gSchool = folder.filePath(QStringLiteral("school.tdf9"));
  // execute blocks until the script ends and gives a negative value if it cannot start or crashes,
  // so the test for non-zero covers those cases as well as a failing script. Leaving here is
  // simple because the project and registry objects do not exist yet.
  if (QProcess::execute(QStringLiteral("python3"), {SourceTreeFile("testdata/timetable/make_school.py"), gSchool,
                                                     args.tiny ? QStringLiteral("--tiny") : QStringLiteral("--large")}) != 0) {
    std::cerr << "the school could not be made\n";
    return 1;
  }
  Project = new TProject;
  Project->SetModule(TD);
  RegCore = new TRegCore;
  RegCore->fLISSStartDAte = QDateTime(QDate(2026, 2, 2), QTime(0, 0));
  RegCore->fLISSEndDate = QDateTime(QDate(2026, 6, 26), QTime(0, 0));
  args.RunBenchmarks();
  // Freed while the application object still exists, as Qt requires of widgets; app is destroyed
  // only when main returns.
  FreeMarqueeProgressF();
  delete RegCore;
  RegCore = nullptr;
  td_bench::FreeTimetableProgram();
  return 0;
}
