// One feasibility pass in mode 0 (an engine step) and in mode 1 (a test of the position) over the
// medium school of testdata/timetable/make_school.py with half of each group's allocations kept: the
// unit cost both engines repeat at every step (--tiny: the tiny school). The counters give how often
// the rule sequence started again for each kind of resource in one pass, and for each rule that started
// it again.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "testing/allocation_takeover.h"
#include "testing/source_files.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/feasibility_frame.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The engine's state with half the allocations of the school in the model.
void PrepareHalfWay(const QString& AFile) {
  FreeObjectsTD();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(AFile, false)) std::abort();
  if (!engine_testing::PrepareEngineRun()) std::abort();
  engine_testing::TakeOverAllocations(2);
}

void Pass(benchmark::State& state, const QString& AFile, int AMode) {
  PrepareHalfWay(AFile);
  DegreesOfFeasibility answer = MoreThanNoDegrees;
  int restarts[3] = {0, 0, 0};
  std::vector<std::pair<std::string, int>> byRule;
  for (auto _ : state) {
    TheCells.nonAllocate.clear();
    TheCells.NoInfeasibilities = 0;
    FeasibilityValue = 0;
    TheMatching.degfreedom = 1000;
    TFeasibilityPass pass(std::uint8_t(AMode), NoPeriodsHalfWay());
    answer = pass.Run();
    std::copy(std::begin(pass.Restarts), std::end(pass.Restarts), restarts);
    byRule = pass.RuleRestarts;
    benchmark::DoNotOptimize(answer);
  }
  state.counters["answer"] = answer;
  state.counters["restarts_roll_classes"] = restarts[0];
  state.counters["restarts_rooms"] = restarts[1];
  state.counters["restarts_teachers"] = restarts[2];
  for (const auto& [rule, count] : byRule)
    if (count > 0) state.counters["restarts_rule_" + rule] = count;
  state.counters["notes"] = TheCells.NoInfeasibilities;
  state.counters["choices"] = TheCells.MoreThan1DegFreeCount;
  state.counters["groups"] = NoGroupsTD();
  state.counters["periods"] = NoPeriodsTD();
  state.counters["roll_classes"] = RollClassTDList->Count();
  state.counters["teachers"] = TeacherTDList->Count();
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  const QString size = args.tiny ? QStringLiteral("--tiny") : QStringLiteral("--medium");
  td_bench::TNoDialogs responder;
  const TBenchApplication<QCoreApplication> app(args, responder);
  QTemporaryDir folder;
  Project = new TProject;
  Project->SetModule(TD);
  const QString name = size.mid(2);
  const QString file = folder.filePath(name + ".tdf9");
  if (QProcess::execute(QStringLiteral("python3"), {SourceTreeFile("testdata/timetable/make_school.py"), file, size}) != 0) {
    std::cerr << "the school could not be made\n";
    return 1;
  }
  for (int mode : {0, 1})
    benchmark::RegisterBenchmark(("AllocationFeasibility/mode" + QString::number(mode) + "/" + name).toStdString().c_str(),
                                 Pass, file, mode)
        ->Unit(benchmark::kMillisecond);
  args.RunBenchmarks();
  td_bench::FreeTimetableProgram();
  return 0;
}
