#pragma once
// The options benchmarks' module: an empty options file open in the options module before the
// benchmarks are registered, and closed after they have run.
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "core/project.h"
#include "options/model/objects_so.h"

inline void OpenOptionsBenchModule() {
  Project = new TProject;
  Project->SetModule(SO);
  CreateObjectsSO();
}

// Runs every registered benchmark, then frees the options file and the module.
inline int RunOptionsBenchmarks(TBenchArgs& args) {
  args.RunBenchmarks();
  FreeObjectsSO();
  delete Project;
  Project = nullptr;
  return 0;
}
