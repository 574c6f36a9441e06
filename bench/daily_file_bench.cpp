// The daily file on a file made by testdata/daily/make_daily.py --bench: 200 stored dates of a school of
// 120 teachers (--tiny: 10 dates of the tiny school). A date change (the date read against its timetable,
// then the statistics rebuilt from every stored date), a save, and the change test right after a read.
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
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/file/save_do_control.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_statistics_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "timetable/model/reg_t.h"

namespace {

QString gFile;
QList<int> gDates;  // two stored dates a change moves between

void DateChange(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    if (!SetDateData(false, gDates[i++ % 2])) state.SkipWithError("the date did not load");
  }
}

void Save(benchmark::State& state) {
  for (auto _ : state) {
    if (!TSaveDOControl::SaveData(gFile, CalDO->GetActiveDate())) state.SkipWithError("the save failed");
  }
  state.counters["stored dates"] = DODataModelMapper().GetDailyOrganiserDataModel().Get_Dates().Count();
}

void ChangeTestAfterARead(benchmark::State& state) {
  // The date saved and read again: nothing differs, so every family is compared.
  if (!SetDateData(false, gDates[0]) || !TSaveDOControl::SaveData(gFile, gDates[0]) || !SetDateData(false, gDates[0]))
    state.SkipWithError("the date did not load");
  bool changed = true;
  for (auto _ : state) benchmark::DoNotOptimize(changed = IfSave());
  state.counters["changed"] = changed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  QCoreApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  QTemporaryDir folder;
  gFile = daily_bench::OpenBenchDailyFile(folder.path(), args.tiny);
  if (gFile.isEmpty()) return 1;
  gDates = {DateValueFromDate(QDate(2026, 1, 6)), DateValueFromDate(QDate(2026, 1, 7))};
  benchmark::RegisterBenchmark("DailyFile/DateChange", DateChange)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DailyFile/Save", Save)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DailyFile/IfSaveAfterRead", ChangeTestAfterARead)->Unit(benchmark::kMillisecond);
  args.RunBenchmarks();
  daily_bench::FreeBenchDaily();
  return 0;
}
