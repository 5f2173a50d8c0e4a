/*
 * Starts programs as separate processes and turns the figure lines that they print into benchmark
 * counters. Each iteration of Launch runs one process to its end and parses its output; a failed
 * exit stops the benchmark with that output as the error.
 */
#include <filesystem>
#include <map>
#include <sstream>

#include "benchmarks/frame_times.h"
#include "benchmarks/probes.h"
#include "support/process.h"

namespace brakkon {
namespace {

constexpr int kLaunches = 5;

// Runs a program that lies beside this one, and reports the median of each figure that it prints. A moment, whose
// name ends in "_at", counts from the launch.
void Launch(benchmark::State& state, std::vector<std::string> command) {
  command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.front());
  const TemporaryFolder home;
  // The child process inherits this. The folder is shared by the iterations, so a later launch
  // finds whatever an earlier one left there.
  setenv("XDG_DATA_HOME", home.Path().c_str(), /*overwrite=*/1);
  std::map<std::string, std::vector<double>> figures;
  for (auto _ : state) {
    const double start = Now();
    Process process(command);
    if (process.WaitForExit() != EXIT_SUCCESS) return state.SkipWithError(process.Output().c_str());
    std::istringstream output(process.Output());
    for (std::string word; output >> word;) {
      double value = 0;
      // Other output is skipped word by word. After a match, word holds the figure's name instead
      // of the marker.
      if (word != "figure" || !(output >> word >> value)) continue;
      const bool isMoment = word.ends_with("_at");
      // Parent and child read the same monotonic clock: with a start at 5000, "lobby_at 5300" is
      // stored as 300 under lobby_at_ms.
      figures[isMoment ? word + "_ms" : word].push_back(isMoment ? value - start : value);
    }
  }
  for (const auto& [name, values] : figures) state.counters[name] = Percentile(values, 50);
}

BENCHMARK_CAPTURE(Launch, bare_window, {"bare_window"})->Iterations(kLaunches)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Launch, game, {"benchmarks", kProbeOption, "launch"})
    ->Iterations(kLaunches)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Launch, promotion_none, {"benchmarks", kProbeOption, "promotion_none"})->Apply(Once);
BENCHMARK_CAPTURE(Launch, promotion, {"benchmarks", kProbeOption, "promotion"})->Apply(Once);
BENCHMARK_CAPTURE(Launch, promotion_quit, {"benchmarks", kProbeOption, "promotion_quit"})->Apply(Once);
BENCHMARK_CAPTURE(Launch, fifty_runs, {"benchmarks", kProbeOption, "memory"})->Apply(Once);

}  // namespace
}  // namespace brakkon
