#pragma once

#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace brakkon {

inline double Milliseconds(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// The same in every process.
inline double Now() { return Milliseconds(CLOCK_MONOTONIC); }
// Of all threads.
inline double ProcessorTime() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

// A line of the process's status: "VmRSS:" is the memory in use, and "VmHWM:" its peak.
inline double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace brakkon
