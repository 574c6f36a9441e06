#pragma once
// A benchmark's command line: its own options ("--tiny" and any the benchmark takes) taken out, the rest
// left for Qt and Google Benchmark; and the run of every registered benchmark with that rest.
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <vector>

struct TBenchArgs {
  TBenchArgs(int argc, char** argv) : TBenchArgs(argc, argv, [](int, char**, int&) { return false; }) {}

  // AOwn(argc, argv, i) takes the benchmark's own option at argv[i], moving i past any value it reads,
  // and says whether it did.
  template <typename F>
  TBenchArgs(int argc, char** argv, F AOwn) {
    for (int i = 0; i < argc; ++i) {
      if (std::strcmp(argv[i], "--tiny") == 0)
        tiny = true;
      else if (i == 0 || !AOwn(argc, argv, i))
        rest.push_back(argv[i]);
    }
    count = int(rest.size());
  }
  char** data() { return rest.data(); }

  void RunBenchmarks() {
    benchmark::Initialize(&count, data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }

  bool tiny = false;
  std::vector<char*> rest;
  int count = 0;  // of rest; Qt and benchmark::Initialize take it by reference, so it outlives the application
};

// A whole-number option given as APrefix followed by the number ("--dates=20") read into AValue; false
// when AArg is another argument.
inline bool IntOption(const char* AArg, const char* APrefix, int& AValue) {
  const std::size_t n = std::strlen(APrefix);
  if (std::strncmp(AArg, APrefix, n) != 0) return false;
  AValue = std::atoi(AArg + n);
  return true;
}

// Widgets without a screen, unless the caller chose a platform.
inline void UseOffscreenScreenUnlessSet() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}
