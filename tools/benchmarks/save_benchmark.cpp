#include "benchmarks/frame_times.h"
#include "support/records.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

// A save returns only when it is on the disk, so the frame that asks for one is this much longer.
void Save(benchmark::State& state) {
  const TemporaryFolder folder;
  const HeadlessGame game(Saved(RichRecord(), {.playerFolder = folder.Path()}));
  std::vector<double> times;
  for (auto _ : state) {
    ++UserData::Instance->gem;
    const double start = Now();
    UserData::SaveData();
    times.push_back(Now() - start);
  }
  ReportFrameTimes(state, times);
}

BENCHMARK(Save)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brakkon
