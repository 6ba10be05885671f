#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <QtGlobal>

namespace quillory::benchmark {

using Milliseconds = std::chrono::duration<double, std::milli>;

// One figure a line, for the script to gather.
inline void Report(const char* name, double value) {
  std::printf("%s %s\n", name, std::to_string(static_cast<long long>(value * 1000)).append("e-3").c_str());
  std::fflush(stdout);
}

// The script passes the moment at which it started the program, in nanoseconds since the epoch.
inline double MillisecondsSinceLaunch() {
  const std::chrono::nanoseconds launched(qgetenv("BENCHMARK_LAUNCHED").toLongLong());
  return Milliseconds(std::chrono::system_clock::now().time_since_epoch() - launched).count();
}

inline double ResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmRSS:") continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace quillory::benchmark
