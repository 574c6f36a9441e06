// The teacher totals over two linked daily files, each of 200 stored dates of a school of 120 teachers (made
// by testdata/daily/make_daily.py --bench; --tiny: 10 dates of the tiny school), every date inside the
// links' windows. The whole load, and the two files' opens alone (their share of the load).
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>

#include "bench/bench_args.h"
#include "bench/daily_bench_file.h"
#include "bench/td_bench_school.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/linked_daily_file.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/file/teacher_totals_list.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reg_d.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "timetable/model/reg_t.h"

namespace {

// Loads the one shared list again from the same links in every iteration. The counters are read
// after the loop, so they describe the last load and their cost is not timed.
void TeacherTotals(benchmark::State& state) {
  for (auto _ : state) {
    TTeacherTotalsList::List().LoadData(FileUsedDOList);
    benchmark::DoNotOptimize(TTeacherTotalsList::List().Count());
  }
  // Adds up the absent periods of every teacher in the list, a figure that shows whether the load
  // found any absences in the linked files.
  int absences = 0;
  for (const auto& [code, teacher] : TTeacherTotalsList::List().fItems)
    absences += TTeacherTotalsList::List().PeriodsAbsentTotal(code);
  state.counters["teachers"] = TTeacherTotalsList::List().Count();
  state.counters["absent load"] = absences;
}

// Opens the files of the "T" links that main adds, without totalling anything, so its time can be
// set against that of TeacherTotals. Each mapper is freed before the next file is opened.
void Opens(benchmark::State& state) {
  for (auto _ : state)
    for (const TFileUsedDO* link : LinkedFilesOfType(QStringLiteral("T"))) {
      std::unique_ptr<TDODataModelMapper> mapper = OpenLinkedDailyFile(*link);
      benchmark::DoNotOptimize(mapper->GetDateMapper().Count());
    }
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  QCoreApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  // Holds the daily file and both copies, and removes them when main returns, so it must live
  // until the benchmarks have run.
  QTemporaryDir folder;
  const QString file = daily_bench::OpenBenchDailyFile(folder.path(), args.tiny);
  if (file.isEmpty()) return 1;
  const QStringList linked = {folder.filePath(QStringLiteral("term1.dof9")), folder.filePath(QStringLiteral("term2.dof9"))};
  // The two linked files are copies of the open one, so they hold the same dates and teachers.
  // QFile::copy does not overwrite, which is no hindrance in a new folder.
  for (const QString& copy : linked)
    if (!QFile::copy(file, copy)) {
      std::cerr << "the linked files could not be made\n";
      return 1;
    }
  // The window runs from 1 January 2026 to 1 January 2027 and is the same for both links.
  const int start = DateValueFromDate(QDate(2026, 1, 1));
  const int end = DateValueFromDate(QDate(2027, 1, 1));
  // The last argument is worked out before Add runs, so each link gets a number one above the
  // links already in the list.
  for (const QString& copy : linked)
    FileUsedDOList->Add(new TFileUsedDO(copy, QString(), QStringLiteral("T"), start, end, FileUsedDOList->Count() + 1));
  benchmark::RegisterBenchmark("DailyTotals/TeacherTotals", TeacherTotals)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DailyTotals/OpensAlone", Opens)->Unit(benchmark::kMillisecond);
  args.RunBenchmarks();
  // The list is shared and would outlive main's work, so it is emptied while the daily objects
  // still exist.
  TTeacherTotalsList::List().Clear();
  daily_bench::FreeBenchDaily();
  return 0;
}
