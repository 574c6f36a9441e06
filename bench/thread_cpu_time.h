#pragma once
// CPU time of the calling thread, which a loaded machine disturbs less than the time on the clock, and the
// median of a set of such figures.
#include <time.h>

#include <algorithm>
#include <vector>

namespace bench_time {

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace bench_time
