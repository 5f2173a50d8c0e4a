#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "benchmarks/gauges.h"

namespace brakkon {

inline double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values.at(std::min(values.size() * percent / 100, values.size() - 1));
}

inline void ReportFrameTimes(benchmark::State& state, const std::vector<double>& milliseconds) {
  state.counters["median_ms"] = Percentile(milliseconds, 50);
  state.counters["p99_ms"] = Percentile(milliseconds, 99);
  state.counters["worst_ms"] = Percentile(milliseconds, 100);
}

// For a benchmark that goes through its story once and speaks through its counters.
inline void Once(benchmark::internal::Benchmark* story) { story->Iterations(1)->Unit(benchmark::kSecond); }

}  // namespace brakkon
