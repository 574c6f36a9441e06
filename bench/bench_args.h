#pragma once
// A benchmark's command line: its own "--tiny" taken out, the rest left for Qt and Google Benchmark.
#include <cstring>
#include <vector>

struct TBenchArgs {
  TBenchArgs(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
      if (std::strcmp(argv[i], "--tiny") == 0)
        tiny = true;
      else
        rest.push_back(argv[i]);
    }
    count = int(rest.size());
  }
  char** data() { return rest.data(); }

  bool tiny = false;
  std::vector<char*> rest;
  int count = 0;  // of rest; Qt and benchmark::Initialize take it by reference, so it outlives the application
};
