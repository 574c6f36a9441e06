// The grid engine: the possibility codes with one conflict count of every option on the main options
// instance (what Test All repeats on each click), and the first 50 placements of the grid-creation
// instance with their optimisation (--tiny: 60 students, 5 placements).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "bench/options_bench_module.h"
#include "options/engines/conflict_so.h"
#include "options/model/indices_so.h"
#include "options/model/objects_so.h"
#include "testing/options_grid_checks.h"
#include "testing/options_instances.h"

namespace {

bool Tiny = false;

void OpenInstance(bool placed) {
  FreeObjectsSO();
  CreateObjectsSO();
  OptionsInstances::TShape shape;
  shape.placeClasses = placed;
  if (Tiny) shape.students = 60;
  OptionsInstances::Build(shape);
}

// A fingerprint of the grid (every class's option, lesson, line and size, in list order), so that two
// builds of the engine can be shown to give the same grid.
double GridFingerprint() {
  quint32 h = 2166136261u;
  const auto mix = [&h](int v) {
    for (int i = 0; i < 4; ++i) h = (h ^ quint32((v >> (8 * i)) & 0xff)) * 16777619u;
  };
  for (const TBaseName* item : *ClassSOList) {
    const auto* c = static_cast<const TClassSO*>(item);
    mix(TBaseName::OrderNoOf(c->OptionSb()));
    mix(TOptionGrSO::LessonNoOf(c->GetOptionGr()));
    mix(TBaseName::OrderNoOf(c->GetLine()));
    mix(c->GetClassSizeMax());
  }
  return double(h);
}

void CodesAndConflictCounts(benchmark::State& state) {
  OpenInstance(true);
  TConflictSOScope engine;
  for (auto _ : state) {
    engine->SetPossibleValuesForAllOptnSb();
    SearchType = 0;
    for (int o = 0; o < OptionSbSOList->Count(); ++o) engine->ConflictsCountForOptnSbNo(OptionSbSOList->OptionSb(o), 0);
    benchmark::DoNotOptimize(engine->NoConflictsInLine.data());
  }
  quint64 sum = 0;
  for (int o = 1; o <= OptionSbSOList->Count(); ++o)
    for (int L = 1; L <= engine->MaxNoLines(); ++L) sum = sum * 31 + quint64(engine->Code(o, L));
  state.counters["codes"] = double(quint32(sum));
  state.counters["students"] = StudentSOList->Count();
  state.counters["classes"] = ClassSOList->Count();
  state.counters["in_conflict"] = OptionsGridChecks::StudentsInConflict();
}

void FirstPlacementsWithOptimisation(benchmark::State& state) {
  const int placements = Tiny ? 5 : 50;
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenInstance(false);
    state.ResumeTiming();
    {
      TConflictSOScope engine;
      CreateMethod = AutomaticCreate;
      engine->usesAuto = true;
      engine->PrepareRunState();
      for (placed = 0; placed < placements; ++placed) {
        if (!engine->FindTightestOptnSbNoAndLnNo(2)) break;
        if (!engine->AddClassOntoGrid(engine->OptnSbNoTightest, engine->LineNoTightest)) break;
        engine->OptimiseConflicts(engine->OptnSbNoTightest);
      }
    }
  }
  state.counters["students"] = StudentSOList->Count();
  state.counters["placements"] = placed;
  state.counters["classes"] = ClassSOList->Count();
  state.counters["in_conflict"] = OptionsGridChecks::StudentsInConflict();
  state.counters["grid"] = GridFingerprint();
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  Tiny = args.tiny;
  QCoreApplication app(args.count, args.data());
  OpenOptionsBenchModule();
  benchmark::RegisterBenchmark(Tiny ? "CodesAndConflictCounts/tiny" : "CodesAndConflictCounts/main",
                               CodesAndConflictCounts)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(Tiny ? "FirstPlacementsWithOptimisation/tiny" : "FirstPlacementsWithOptimisation/50",
                               FirstPlacementsWithOptimisation)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(Tiny ? 1 : 3);
  return RunOptionsBenchmarks(args);
}
