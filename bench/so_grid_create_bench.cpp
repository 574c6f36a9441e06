// Auto Create from the empty grid on the grid-creation instance (1,200 students, 40 options, 6 lines) and
// on the companion instance (600 students on two sub-grids) with its grid cleared, questions answered
// Yes and messages OK; with the result counts beside the time. Also the silent contradiction gate with
// 10 joins, 5 exclusive joins and 5 resources on 60 lines, and the check-information list.
// --tiny: 60 students, one iteration each.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <functional>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/options_bench_module.h"
#include "options/engines/check_information_so.h"
#include "options/engines/conflict_so.h"
#include "options/engines/create_run_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/model/indices_so.h"
#include "options/model/objects_so.h"
#include "platform/modal_service.h"
#include "testing/options_grid_checks.h"
#include "testing/options_instances.h"

namespace {

bool Tiny = false;

// Answers by the buttons a request offers, whatever its kind: a question with Yes among its
// buttons gets Yes, and everything else gets OK.
class TAnswerAll : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    ++asked;
    TModalReply reply;
    reply.modalResult = request.buttons & mbYes ? mrYes : mrOk;
    return reply;
  }
  int asked = 0;
};
TAnswerAll Answers;

// The last run's figures, kept by the redraw at the end of the launcher (the engine goes after it).
int Passes = 0, Moves = 0, Satisfied = 0;

// The build runs on freshly created lists, so nothing of the preceding instance carries over.
// Deleting always takes the class at index 0, as the rest move up, until none is left; a build
// that placed no classes passes straight through.
void Open(const std::function<void()>& build) {
  FreeObjectsSO();
  CreateObjectsSO();
  build();
  while (ClassSOList->Count() > 0) ClassSOList->DeleteClass(ClassSOList->Class(0));
}

// CreateAuto fills the grid, so each iteration needs a new instance with an empty one; that
// rebuild is paused out of the time. The counters are read after the loop and describe the last
// iteration, not a sum or a mean.
void Run(benchmark::State& state, const std::function<void()>& build) {
  for (auto _ : state) {
    state.PauseTiming();
    Open(build);
    state.ResumeTiming();
    CreateAuto(1);
  }
  state.counters["students"] = StudentSOList->Count();
  state.counters["classes_placed"] = ClassSOList->Count();
  state.counters["in_conflict"] = OptionsGridChecks::StudentsInConflict();
  state.counters["satisfied_last_trial"] = Satisfied;
  state.counters["passes"] = Passes;
  state.counters["moves"] = Moves;
}

// Reads Tiny when called, so main must have set it before a benchmark runs.
OptionsInstances::TShape GridShape() {
  OptionsInstances::TShape shape;
  shape.placeClasses = false;
  if (Tiny) shape.students = 60;
  return shape;
}

void AutoCreateGridCreation(benchmark::State& state) {
  Run(state, [] { OptionsInstances::Build(GridShape()); });
}

void AutoCreateCompanion(benchmark::State& state) {
  Run(state, [] {
    if (!Tiny) {
      OptionsInstances::Companion();
      return;
    }
    OptionsInstances::TShape shape;  // its shape, with 60 students
    shape.subGrids = 2;
    // One entry for each of the two sub-grids, 8 lines together.
    shape.linesPerSubGrid = {4, 4};
    shape.options = 30;
    shape.students = 60;
    shape.units = 4;
    shape.preferences = 6;
    shape.onEverySubGridEveryThird = true;
    shape.placeClasses = false;
    OptionsInstances::Build(shape);
  });
}

// 60 proposed lines, 60 options on 2 lines each; 10 joins, 5 exclusive joins and 5 resources over them.
void ConstraintsInstance() {
  OptionsInstances::TShape shape = GridShape();
  shape.linesPerSubGrid = {60};
  shape.options = 60;
  OptionsInstances::Build(shape);
  while (LineSOList->Count() < 60) CreateNextLine();
  // Set on every option before the groups below refer to them.
  for (int i = 0; i < OptionSbSOList->Count(); ++i) {
    OptionSbSOList->OptionSb(i)->SetNoLines(2);
    OptionSbSOList->OptionSb(i)->SetNoLessons(2);
  }
  // The group's number counts from 1 while Group() counts from 0: on an empty list n is 1 and the
  // new group is fetched back as Group(0). The numbers in options are 0-based positions in
  // OptionSbSOList.
  const auto group = [](TOCList* list, TOCType kind, int x, QList<int> options) {
    const int n = list->Count() + 1;
    list->Add(new TOC(n, x, n, QString(), QString(), kind));
    for (int i : options) list->Group(n - 1)->ListOptionSbs().Add(OptionSbSOList->OptionSb(i));
  };
  // The three loops take separate options: joins the pairs 0-1 to 18-19, exclusive joins 20-21 to
  // 28-29, resources the triples 30-31-32 to 42-43-44. Options 45 to 59 belong to no group, and
  // fewer than 45 options would put the last triple out of range.
  for (int g = 0; g < 10; ++g) group(OCJoinList, ocJoin, 1, {g * 2, g * 2 + 1});
  for (int g = 0; g < 5; ++g) group(OCExclusiveJoinList, ocExclusiveJoin, 1, {20 + g * 2, 21 + g * 2});
  for (int g = 0; g < 5; ++g) group(OCResourceList, ocResources, 2, {30 + g * 3, 31 + g * 3, 32 + g * 3});
}

void ContradictionsSilent(benchmark::State& state) {
  // Built once, ahead of the loop, so the set-up stays out of the time and every iteration works
  // on the same instance.
  Open(ConstraintsInstance);
  bool found = false;
  for (auto _ : state) {
    found = CheckConstraintContradictions(nullptr);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
}

void CheckInformationList(benchmark::State& state) {
  Open(ConstraintsInstance);
  int lines = 0;
  for (auto _ : state) {
    lines = int(SPCheckInformationLines().size());
    benchmark::DoNotOptimize(lines);
  }
  state.counters["list_lines"] = lines;
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  Tiny = args.tiny;
  const TBenchApplication<QCoreApplication> app(args, Answers);
  // Each redraw overwrites the figures, so the last one with an engine present counts. A redraw
  // without an engine leaves them as they were, which lets Run read them after CreateAuto has
  // returned.
  EngineHooksSO().RedrawDevelopGrid = [] {
    if (!ConflictSO) return;
    Passes = ConflictSO->FineTunePasses;
    Moves = ConflictSO->FineTuneMoves;
    Satisfied = ConflictSO->FineTuneSatisfied;
  };
  OpenOptionsBenchModule();
  const char* suffix = Tiny ? "/tiny" : "";
  // The count is fixed because the library otherwise chooses it from the timed part alone, and the
  // paused rebuilds would add to the run unseen.
  benchmark::RegisterBenchmark((std::string("AutoCreate/grid_creation") + suffix).c_str(), AutoCreateGridCreation)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(Tiny ? 1 : 5);
  benchmark::RegisterBenchmark((std::string("AutoCreate/companion") + suffix).c_str(), AutoCreateCompanion)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(Tiny ? 1 : 5);
  benchmark::RegisterBenchmark((std::string("CheckConstraintContradictions/silent") + suffix).c_str(), ContradictionsSilent)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((std::string("ListSPCheckInformation") + suffix).c_str(), CheckInformationList)
      ->Unit(benchmark::kMillisecond);
  return RunOptionsBenchmarks(args);
}
