#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/probes.h"

int main(int argc, char** argv) {
  // Frames are drawn without a display unless the caller chooses a video driver.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  if (argc == 3 && argv[1] == std::string_view(brakkon::kProbeOption)) {
    brakkon::RunProbe(argv[2]);
    return EXIT_SUCCESS;
  }
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", /*overwrite=*/0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
