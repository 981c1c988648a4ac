/*
 * Runs the registered benchmarks with SDL on dummy audio and, without DISPLAY, offscreen video;
 * drivers already set win.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
