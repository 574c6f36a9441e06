#pragma once
// A benchmark's command line: its own options ("--tiny" and any the benchmark takes) taken out, Google
// Benchmark's left for it, anything else refused with the usage line; and the run of every registered
// benchmark with what is left.
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Who times the benchmark: Google Benchmark, which takes its own options, or the program itself, which
// has none of them.
enum class TBenchTiming { Google, Own };

struct TBenchArgs {
  // AUsage: the benchmark's own options as its usage line shows them ("[--limit=N] FILE...").
  explicit TBenchArgs(int argc, char** argv, const char* AUsage = "")
      : TBenchArgs(argc, argv, [](int, char**, int&) { return false; }, AUsage) {}

  // AOwn(argc, argv, i) takes the benchmark's own option at argv[i], moving i past any value it reads,
  // and says whether it did. Google Benchmark's options (--benchmark_..., --v=N) are left for it where it
  // times the benchmark (ATiming); any other argument is refused: the usage line on the error stream and
  // exit status 2. --help prints the usage line and exits.
  template <typename F>
  TBenchArgs(int argc, char** argv, F AOwn, const char* AUsage = "", TBenchTiming ATiming = TBenchTiming::Google)
      : fUsage(UsageLine(argc > 0 ? argv[0] : "", AUsage, ATiming)) {
    for (int i = 0; i < argc; ++i) {
      if (i == 0 || (ATiming == TBenchTiming::Google && IsBenchmarkFlag(argv[i]))) {
        rest.push_back(argv[i]);
      } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
        std::fputs(fUsage.c_str(), stdout);
        std::exit(0);
      } else if (std::strcmp(argv[i], "--tiny") == 0) {
        tiny = true;
      } else if (!AOwn(argc, argv, i)) {
        Refuse(argv[i]);
      }
    }
    count = int(rest.size());
  }
  char** data() { return rest.data(); }

  void RunBenchmarks() {
    benchmark::Initialize(&count, data());
    // A --benchmark_ option Google Benchmark does not know is left in the arguments.
    if (count > 1) Refuse(data()[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }

  bool tiny = false;
  std::vector<char*> rest;
  int count = 0;  // of rest; Qt and benchmark::Initialize take it by reference, so it outlives the application

private:
  static bool IsBenchmarkFlag(const char* AArg) {
    return std::strncmp(AArg, "--benchmark_", 12) == 0 || std::strncmp(AArg, "--v=", 4) == 0;
  }
  static std::string UsageLine(const char* AProgram, const char* AUsage, TBenchTiming ATiming) {
    const char* slash = std::strrchr(AProgram, '/');
    std::string line = "usage: " + std::string(slash ? slash + 1 : AProgram) + " [--tiny]";
    if (*AUsage) line += std::string(" ") + AUsage;
    return line + (ATiming == TBenchTiming::Google ? " [--benchmark_<option>=VALUE...]\n" : "\n");
  }
  [[noreturn]] void Refuse(const char* AArg) const {
    std::fprintf(stderr, "unknown argument: %s\n%s", AArg, fUsage.c_str());
    std::exit(2);
  }
  std::string fUsage;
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
