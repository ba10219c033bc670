#pragma once
// The clocks and the summary line the window benchmarks share.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

// CPU time of the whole process, every thread, in milliseconds.
inline double cpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double wallMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline void printMedian(const char* what, std::vector<double> v) {
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  std::printf("%s: median %.2f min %.2f max %.2f (n=%zu)\n", what, v[v.size() / 2], v.front(),
              v.back(), v.size());
}

}  // namespace bench
