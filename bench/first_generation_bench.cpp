// The first-generation engine's full run, as a press of Auto Allocate makes it (the rows no timetable can
// complete set aside while it searches), over schools made clash-free by testdata/timetable/make_school.py
// and then cleared, so that each can be filled: the sample and the medium school (--tiny: the tiny one),
// and each again made infeasible on purpose (its busiest teacher has one period more to teach than free),
// which the run must end with advice for. Each runs with repairs and again without, for the periods left.
// --school PATH runs once over that file with its unlocked (automatic) allocations cleared and prints
// the time, the periods placed and the periods left, the passes, the remembered passes and resource
// analyses and a hash of the cells; --check with it runs every remembered pass and analysis again and
// says how many it checked and how many differ; --seconds S sets the run's time limit.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "bench/td_bench_teardown.h"
#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "testing/allocation_takeover.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"

namespace {

// The engine's closing messages are answered and echoed; nothing waits.
class TEchoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    std::cerr << "message: " << request.text.toStdString() << '\n';
    return TModalReply{mrOk, false, {}};
  }
};

void OpenCleared(const QString& AFile, bool AKeepManual) {
  FreeObjectsTD();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(AFile, false)) std::abort();
  for (TGroupTD* group : GroupTDList->Records())
    for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i)
      if (!AKeepManual || !group->_ListPeriodsAllocated.Items(i)->fManual)
        group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(i));
  if (!AKeepManual)
    for (TMeetingTD* meeting : MeetingTDList->Records()) meeting->SetPeriod(nullptr);
}

// A hash of every cell code of the engine.
std::uint64_t CellsHash() {
  std::uint64_t h = 14695981039346656037ull;
  for (const auto& row : TheCells.PossibleAA)
    for (std::uint8_t code : row) h = (h ^ code) * 1099511628211ull;
  return h;
}

int PeriodsPlaced() {
  int n = 0;
  for (const auto& row : TheCells.PossibleAA)
    for (std::uint8_t code : row) n += code == 2 || code == 4 || code == 6;
  return n;
}

// The press of Auto Allocate on the set-up tables: the run the program makes, the rows no timetable can
// complete set aside while it searches.
void Run() {
  if (!AnalysisTablesSetUp(false, false)) std::abort();
  AllocationRun::Run(AllocationRun::TMode::FirstGeneration, false, {AllocationRun::RunSeconds});
}

// A run that places nothing has measured nothing worth a figure.
bool gNothingPlaced = false;

void FullRun(benchmark::State& state, const QString& AFile, bool AInfeasible, bool ARepairs) {
  FirstGeneration::RepairsOn = ARepairs;
  for (auto _ : state) {
    state.PauseTiming();
    OpenCleared(AFile, false);
    if (AInfeasible) engine_testing::LeaveBusiestTeacherOnePeriodShort();
    state.ResumeTiming();
    Run();
  }
  const FirstGeneration::TRunCounters& counters = FirstGeneration::RunCounters();
  state.counters["placed"] = PeriodsPlaced();
  if (PeriodsPlaced() == 0 && !AInfeasible) {
    gNothingPlaced = true;
    state.SkipWithError("the run placed nothing");
  }
  state.counters["left"] = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  state.counters["passes"] = counters.Passes;
  state.counters["choice_rounds"] = counters.ChoiceRounds;
  state.counters["step_backs"] = counters.StepBacks;
  state.counters["repairs_tried"] = FirstGeneration::RepairCounters.Calls;
  state.counters["repairs_made"] = FirstGeneration::RepairCounters.Repaired;
  state.counters["loop_guard_stops"] = FirstGeneration::RepairCounters.LoopGuardStops;
  FirstGeneration::AutoClear();
  FirstGeneration::RepairsOn = true;
}

}  // namespace

int main(int argc, char** argv) {
  static QString school;
  TBenchArgs args(argc, argv, [](int argc, char** argv, int& i) {
    if (std::strcmp(argv[i], "--check") == 0) return CheckFeasibilityMemo = true;
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      AllocationRun::RunSeconds = std::atof(argv[++i]);
      return true;
    }
    if (std::strcmp(argv[i], "--school") != 0 || i + 1 >= argc) return false;
    school = QString::fromLocal8Bit(argv[++i]);
    return true;
  }, "[--check] [--seconds S] [--school FILE.tdf9]");
  const QStringList sizes = args.tiny ? QStringList{QStringLiteral("--tiny")} : QStringList{QString(), QStringLiteral("--medium")};
  TEchoDialogs responder;
  const TBenchApplication<QCoreApplication> app(args, responder);
  Project = new TProject;
  Project->SetModule(TD);
  QTemporaryDir folder;
  if (!school.isEmpty()) {
    OpenCleared(school, true);
    QElapsedTimer timer;
    ResetFeasibilityMemoTotals();
    timer.start();
    Run();
    // The counts of every hold the run took.
    const TFeasibilityMemoStatistics memo = FeasibilityMemoTotals();
    std::cout << "time " << timer.elapsed() / 1000.0 << " s, periods placed " << PeriodsPlaced()
              << ", periods left " << AllocationRun::PeriodsLeft(TheCells.PossibleAA) << ", passes "
              << FirstGeneration::RunCounters().Passes << ", passes remembered " << memo.hits << " of "
              << memo.hits + memo.misses << ", resources remembered " << memo.resourceHits << " of "
              << memo.resourceHits + memo.resourceMisses << ", choices remembered " << memo.choiceHits << " of "
              << memo.choiceHits + memo.choiceMisses;
    if (CheckFeasibilityMemo)
      std::cout << ", checked " << memo.hits << " passes, " << memo.resourceHits << " resources and " << memo.choiceHits
                << " choices, differing " << memo.mismatches;
    std::cout << ", cells " << std::hex << CellsHash() << std::dec << '\n';
    gNothingPlaced = PeriodsPlaced() == 0;
  } else {
    for (const QString& size : sizes) {
      const QString name = td_bench::SchoolName(size);
      const QString file = td_bench::MakeSchoolFile(folder, size, name + ".tdf9");
      if (file.isEmpty()) return 1;
      for (bool infeasible : {false, true})
        for (bool repairs : {true, false})
          benchmark::RegisterBenchmark(("FullRun/" + name + (infeasible ? "-infeasible" : "") +
                                        (repairs ? "" : "/no-repairs"))
                                           .toStdString()
                                           .c_str(),
                                       FullRun, file, infeasible, repairs)
              ->Unit(benchmark::kSecond)
              ->Iterations(1);
    }
    args.RunBenchmarks();
  }
  FirstGeneration::AutoClear();
  FreeAnalysisTables();
  td_bench::FreeTimetableProgram();
  if (gNothingPlaced) {
    std::cerr << "a run placed nothing\n";
    return 1;
  }
  return 0;
}
