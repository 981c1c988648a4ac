// The menu screens standing still (the title, the stage tape, the vehicle
// row with its turning model): wall time and heap allocations per frame, as
// the headless runner draws them with the null renderer. A steady menu frame
// should allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "app/frame_timer.h"
#include "app/command_line.h"
#include "app/display_setup.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics_module.h"
#include "platform/render/render_module.h"
#include "platform/tween/tween_module.h"

namespace zuvo::bench {
namespace {

void BM_MenuSteadyFrame(benchmark::State& state, const char* scene) {
  log::setMinLevel(log::Level::Warning);
  registerGameComponents();
  auto engine = std::make_unique<Engine>();
  engine->addModule(std::make_unique<InputModule>(*engine));
  engine->addModule(std::make_unique<AudioModule>(*engine, AudioOutput::None));
  engine->addModule(std::make_unique<TweenModule>(*engine));
  engine->addModule(std::make_unique<PhysicsModule>(*engine));
  RunOptions options;
  options.headless = true;
  FrameTimer timer(false);
  if (!installRenderModule(*engine, options) || !engine->scenes().loadRegistry()) {
    state.SkipWithError("no scenes");
    return;
  }
  // Through the splash (the managers), then the screen.
  engine->scenes().loadScene("splash");
  for (int i = 0; i < 240; ++i) engine->runFrame(timer.nextFrameUs());
  engine->scenes().loadScene(scene);
  for (int i = 0; i < 120; ++i) engine->runFrame(timer.nextFrameUs());
  if (engine->scenes().activeName() != scene) {
    state.SkipWithError("the screen did not open");
    return;
  }
  const uint64_t allocationsBefore = allocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine->runFrame(timer.nextFrameUs());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocationCount() - allocationsBefore) / n;
  state.counters["us_per_frame"] = seconds * 1e6 / n;
}

BENCHMARK_CAPTURE(BM_MenuSteadyFrame, title, "title")->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuSteadyFrame, selectStage, "selectStage")->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuSteadyFrame, selectCar, "selectCar")->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvo::bench
