// The automatic assignment of students: the whole run (arrays, phases, write-back, report) on the main options
// instance (1,200 students, 40 options, 6 lines) and on the companion instance (600 students, tags, same-class
// groups and option constraints), each built afresh outside the timing; and the arrays alone. --tiny: the
// main instance with 60 students, one iteration each.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "bench/no_dialogs.h"
#include "bench/options_bench_module.h"
#include "options/engines/auto_assign_so.h"
#include "options/model/objects_so.h"
#include "platform/modal_service.h"
#include "testing/options_instances.h"

namespace {

bool Tiny = false;

void Open(bool companion) {
  FreeObjectsSO();
  CreateObjectsSO();
  if (companion) {
    OptionsInstances::Companion();
  } else {
    OptionsInstances::TShape shape;
    if (Tiny) shape.students = 60;
    OptionsInstances::Build(shape);
  }
}

void Counters(benchmark::State& state) {
  const TAutoAssignSO* e = LastAutoAssignSO();
  if (!e) return;
  const TAutoAssignSO::TFigures f = e->Figures();
  int over = 0;
  for (int c = 0; c < ClassSOList->Count(); ++c) {
    TClassSO* k = ClassSOList->Class(c);
    k->SetClassSizeActual(-1);
    if (k->GetClassSizeActual() > k->GetClassSizeMax()) ++over;
  }
  state.counters["students"] = StudentSOList->Count();
  state.counters["assigned"] = f.assigned;
  state.counters["not_assigned"] = f.notAssigned;
  state.counters["students_short"] = f.notFullyAssigned;
  state.counters["classes_over_max"] = over;
}

void WholeRun(benchmark::State& state, bool companion) {
  for (auto _ : state) {
    state.PauseTiming();
    Open(companion);
    state.ResumeTiming();
    benchmark::DoNotOptimize(autoAssignToStudents(false, false));
  }
  Counters(state);
}

void Arrays(benchmark::State& state) {
  Open(false);
  for (auto _ : state) {
    TAutoAssignSO e;
    benchmark::DoNotOptimize(e.initialiseAssign());
  }
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  Tiny = args.tiny;
  QCoreApplication app(args.count, args.data());
  TNoDialogsResponder responder;
  ModalService::SetResponder(&responder);
  OpenOptionsBenchModule();
  const int iterations = Tiny ? 1 : 5;
  benchmark::RegisterBenchmark(Tiny ? "AutoAssign/tiny" : "AutoAssign/main", WholeRun, false)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(iterations);
  benchmark::RegisterBenchmark(Tiny ? "AutoAssign/companion-tiny" : "AutoAssign/companion", WholeRun, true)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(iterations);
  auto* arrays = benchmark::RegisterBenchmark(Tiny ? "InitialiseAssign/tiny" : "InitialiseAssign/main", Arrays);
  arrays->Unit(benchmark::kMillisecond);
  if (Tiny) arrays->Iterations(1);
  const int result = RunOptionsBenchmarks(args);
  ModalService::SetResponder(nullptr);
  return result;
}
