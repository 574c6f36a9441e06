#pragma once
// The options list benchmarks: the main options instance (1,200 students, 40 options; --tiny: 60
// students) open in the options module, and one list of a task built again and again into one grid
// that measures with the real fonts.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

#include "bench/bench_args.h"
#include "bench/options_bench_module.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/options_instances.h"

using TOptionsListRoutine = void (*)(TAdvStringGrid*);

inline void OpenOptionsBenchInstance(const TBenchArgs& args) {
  OpenOptionsBenchModule();
  OptionsInstances::TShape shape;
  if (args.tiny) shape.students = 60;
  OptionsInstances::Build(shape);
}

// The list's rows and columns are reported; with ARows of 0 or more a grid of another size is an error.
inline void OptionsListBench(benchmark::State& state, TTaskSO ATask, TOptionsListRoutine AList, int ARows = -1) {
  Project->fTaskSO = ATask;
  TAdvStringGrid grid;
  for (auto _ : state) {
    AList(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
  state.counters["rows"] = grid.RowCount();
  state.counters["cols"] = grid.ColCount();
  if (ARows >= 0 && grid.RowCount() != ARows + 1) state.SkipWithError("not every item listed");
}

// Registers "<name>/main" (or "/tiny", one iteration) in milliseconds.
inline void RegisterOptionsBench(const TBenchArgs& args, const char* AName,
                                 std::function<void(benchmark::State&)> ARun) {
  const std::string name = std::string(AName) + (args.tiny ? "/tiny" : "/main");
  auto* bench = benchmark::RegisterBenchmark(name.c_str(), std::move(ARun));
  bench->Unit(benchmark::kMillisecond);
  if (args.tiny) bench->Iterations(1);
}
