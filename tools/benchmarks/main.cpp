#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Frames are drawn without a display unless the caller chooses a video driver.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
