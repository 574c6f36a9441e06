// The options model's nomination index: a whole rebuild over every preference of every student, on the
// main options instance (--tiny: 60 students).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "bench/options_bench_module.h"
#include "options/model/indices_so.h"
#include "options/model/objects_so.h"
#include "testing/options_instances.h"

namespace {

// Times a full index rebuild together with one nomination query per entry of OptionSbSOList, so
// the figure covers both. The queries' sum is kept from the optimizer and reported as a counter.
void NominationIndexRebuild(benchmark::State& state) {
  int nominators = 0;
  for (auto _ : state) {
    OptionSbStudentListSO->SetReset(true);
    OptionSbStudentListSO->CreateList();
    // Zeroed in each pass, so the counter holds one pass's sum: 500 nominators over 10 iterations
    // report 500, not 5,000.
    nominators = 0;
    for (const TBaseName* item : *OptionSbSOList)
      nominators += OptionSbStudentListSO->NoNominations(static_cast<const TOptionSbSO*>(item), true, true);
    benchmark::DoNotOptimize(nominators);
  }
  state.counters["nominators"] = nominators;
  state.counters["students"] = StudentSOList->Count();
  state.counters["classes"] = ClassSOList->Count();
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  QCoreApplication app(args.count, args.data());
  // Creates Project and the empty lists, which must exist before Build fills them.
  OpenOptionsBenchModule();
  OptionsInstances::TShape shape;
  if (args.tiny) shape.students = 60;
  OptionsInstances::Build(shape);
  benchmark::RegisterBenchmark(args.tiny ? "NominationIndexRebuild/tiny" : "NominationIndexRebuild/main",
                               NominationIndexRebuild)
      ->Unit(benchmark::kMillisecond);
  // The model is freed only after the last benchmark, as the counters read its lists.
  return RunOptionsBenchmarks(args);
}
