// What a replay's world digest costs on the mall round under way: one is
// taken every second of game time (and checked once a second on playback),
// so its cost per frame is a sixtieth of the figure here.
#include <benchmark/benchmark.h>

#include "app/replay_digest.h"
#include "allocation_counter.h"
#include "mall_session.h"
#include "platform/core/log.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/physics_module.h"

namespace zuvo::bench {
namespace {

void BM_MallWorldDigest(benchmark::State& state) {
  log::setMinLevel(log::Level::Warning);
  MallSession mall;
  if (!mall.ready()) {
    log::setMinLevel(log::Level::Info);
    state.SkipWithError("no mall round");
    return;
  }
  mall.runUntil(5);
  WorldDigester digester;
  benchmark::DoNotOptimize(digester.take(mall.engine()));  // the agent list grows once
  const uint64_t allocationsBefore = allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(digester.take(mall.engine()));
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_per_digest"] = static_cast<double>(allocationCount() - allocationsBefore) / n;
  state.counters["bodies"] = static_cast<double>(mall.engine().module<PhysicsModule>()->bodyCount());
  state.counters["agents"] = static_cast<double>(mall.engine().module<NavigationModule>()->crowd().agentCount());
  log::setMinLevel(log::Level::Info);
}
BENCHMARK(BM_MallWorldDigest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvo::bench
