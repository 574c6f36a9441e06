// The processing and report screens over the large school made by testdata/timetable/make_school.py
// (--tiny: the tiny one alone): the final-stage statistics, their tables built afresh as each display
// builds them, with every teacher's and roll class's taught loads and classes; the automatic room
// assignment of every lesson after the classes lose their rooms.
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tp_edit_timetable_unit.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"

namespace {

using namespace TRTimetableStatisticsUnit;

void FinalStageStatistics(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  qint64 total = 0;
  for (auto _ : state) {
    FreeStatisticsDictionaries();
    CreateTeacherStatsFinalDirectory();
    CreateRollClassStatsFinalDirectory();
    total = 0;
    for (const TTeacherTD* teacher : TeacherList()->Records())
      total += TeacherClassLoadFinal(teacher, false) + TeacherNoStudentClassesCountedFinal(teacher);
    for (const TRollClassTD* rollClass : RollClassList()->Records())
      total += RollClassClassLoadFinal(rollClass) + RollClassStudentLoadFinal(rollClass) +
               RollClassNoStudentClassesCountedFinal(rollClass);
  }
  FreeStatisticsDictionaries();
  if (total == 0) state.SkipWithError("no taught figures");
  benchmark::DoNotOptimize(total);
  state.counters["teachers"] = TeacherList()->Count();
  state.counters["roll_classes"] = RollClassList()->Count();
}

// "All lessons" on the school with no rooms given: its own rooms taken off every class first and put
// back afterwards.
void AssignRoomsAllLessons(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  QList<std::pair<TClassTD*, TRoomTD*>> own;
  for (TClassTD* c : *ClassList()) {
    own.append({c, c->GetRoom()});
    c->SetRoom(nullptr);
  }
  const auto edits = [] {
    qint64 n = 0;
    for (TClassTD* c : *ClassList()) n += c->_ListClassRoomEdits.Count();
    return n;
  };
  qint64 given = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (TClassTD* c : *ClassList()) c->_ListClassRoomEdits.Clear();
    state.ResumeTiming();
    TPEditTimetableUnit::AssignRoomsFor(3);
    state.PauseTiming();
    given = edits();
    state.ResumeTiming();
  }
  for (const auto& [c, room] : own) {
    c->_ListClassRoomEdits.Clear();
    c->SetRoom(room);
  }
  if (given == 0) state.SkipWithError("no rooms given");
  state.counters["rooms_given"] = double(given);
}

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString& name, const QString& file) {
                                             benchmark::RegisterBenchmark(
                                                 ("FinalStageStatistics/" + name).toStdString().c_str(),
                                                 FinalStageStatistics, file)
                                                 ->Unit(benchmark::kMillisecond);
                                             benchmark::RegisterBenchmark(
                                                 ("AssignRoomsAllLessons/" + name).toStdString().c_str(),
                                                 AssignRoomsAllLessons, file)
                                                 ->Unit(benchmark::kMillisecond);
                                           });
}
