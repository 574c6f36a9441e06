// The export's heavy paths on the large school (testdata/timetable/make_school.py --large; --tiny: a small
// one): the student timetable file NStudTT.txt, the lesson walk by class, and forming, quoting and stably
// sorting 60,000 lines.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "core/project.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "timetable/model/class_td.h"

namespace {

QString gSchool;
// Points to the folder on main's stack, so it is valid only while main runs.
QTemporaryDir* gFolder = nullptr;
bool gTiny = false;

// Opening the school is not timed. Every iteration exports under the same file name in the
// temporary folder.
void NStudTT(benchmark::State& state) {
  td_bench::OpenSchool(gSchool);
  ExportFolder = gFolder->path();
  for (auto _ : state) ExportNStudTTtxt(false, 0, QStringLiteral("NStudTT.txt"));
}

void LessonWalk(benchmark::State& state) {
  td_bench::OpenSchool(gSchool);
  for (auto _ : state) {
    // A new collector for each iteration; a shared one would grow and make every sort longer than
    // the last.
    TExportLines lines(false, 0, TCommaRule::Rfc4180);
    ForEachLessonByClass([&lines](const TLesson& ALesson) {
      // The sort key comes from the raw day number and the period number, not from the day text
      // shown in the line.
      lines.Add({TBaseName::CodeOf(ALesson.ClassName), TBaseName::CodeOf(ALesson.Teacher),
                 TBaseName::CodeOf(ALesson.Room), DayNoStr(ALesson.Period), QString::number(PeriodNo(ALesson.Period))},
                DayPeriodKey(RawDayNo(ALesson.Period), PeriodNo(ALesson.Period)));
    });
    lines.SortByKey();
    benchmark::DoNotOptimize(lines.Count());
  }
}

void QuoteAndSort(benchmark::State& state) {
  const int count = gTiny ? 600 : 60000;
  QList<QStringList> rows;
  rows.reserve(count);
  // 7919 is prime and does not divide 600 or 60,000, so the student numbers are a shuffled run
  // without repeats: with 60,000 rows, i = 1 gives 7919 and i = 8 gives 3352. The comma and quotes
  // in the name force quoting under RFC 4180.
  for (int i = 0; i < count; ++i)
    rows << QStringList{QStringLiteral("Student %1, \"S\"").arg((i * 7919) % count), QString::number(i % 37),
                        QStringLiteral("MA%1").arg(i % 11), QStringLiteral("Room <Blank>%1").arg(i % 13)};
  for (auto _ : state) {
    TExportLines lines(true, 0, TCommaRule::Rfc4180);
    // No key is passed here, unlike in LessonWalk.
    for (const QStringList& row : rows) lines.Add(row);
    lines.SortByKey();
    benchmark::DoNotOptimize(lines.Count());
  }
}

}  // namespace

BENCHMARK(NStudTT)->Unit(benchmark::kMillisecond);
BENCHMARK(LessonWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(QuoteAndSort)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QTemporaryDir folder;
  gFolder = &folder;
  // Only notes the flag for QuoteAndSort; the arguments are passed on whole to
  // RunSchoolFileBenchmarks.
  for (int i = 1; i < argc; ++i) gTiny = gTiny || QByteArray(argv[i]) == "--tiny";
  // The callback stores the path of the school file, which NStudTT and LessonWalk open when they
  // run.
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString&, const QString& file) { gSchool = file; });
}
