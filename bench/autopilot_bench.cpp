// The built-in driver's cost: one decision (every plan predicted and probed)
// on a lot of N parked boxes, and one probe of each kind it could use, the
// any-hit box query against a sphere overlap that builds its hit list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/autopilot.h"
#include "app/runner_input.h"
#include "bench_ground.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace zuvo;

// A ground (layer 8), `count` car-sized boxes in rows 8 m apart and a
// vehicle in an aisle among them, facing +z. Returns the vehicle.
Transform& buildLot(Engine& engine, int count) {
  bench::addPhysicsAndGround(engine);
  const int perRow = int(std::ceil(std::sqrt(float(count))));
  for (int i = 0; i < count; ++i) {
    GameObject* parked = engine.createObject("Parked");
    parked->transform().setPosition({float(i % perRow - perRow / 2) * 8.0f + 4, 0.75f, float(i / perRow - perRow / 2) * 8.0f});
    parked->addComponent<BoxCollider>()->setSize({1.9f, 1.5f, 4.3f});
  }
  GameObject* car = engine.createObject("Player");
  car->addComponent<Rigidbody>()->setIsKinematic(true);
  BoxCollider* box = car->addComponent<BoxCollider>();
  box->setSize({1.9f, 1.5f, 4.3f});
  box->setCenter({0, 0.75f, 0});
  engine.runFrame(engine.clock().fixedDeltaUs);
  return car->transform();
}

void BM_AutopilotDecision(benchmark::State& state) {
  Engine engine;
  Transform& car = buildLot(engine, int(state.range(0)));
  InputQueue queue;
  Autopilot pilot(engine, queue);
  for (auto _ : state) benchmark::DoNotOptimize(pilot.decide(car));
  state.counters["boxes"] = double(state.range(0));
}

void BM_AnyHitBoxProbe(benchmark::State& state) {
  Engine engine;
  buildLot(engine, int(state.range(0)));
  const Physics::QueryBatch batch;
  const Quat turned = AngleAxis(30, Vec3::up());
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::checkBox({4, 0.8f, 3}, {1.3f, 0.9f, 2.5f}, turned, ~(1u << 8)));
  }
}

void BM_SphereOverlapProbe(benchmark::State& state) {
  Engine engine;
  buildLot(engine, int(state.range(0)));
  const Physics::QueryBatch batch;
  for (auto _ : state) benchmark::DoNotOptimize(Physics::overlapSphere({4, 0.8f, 3}, 2.5f, ~(1u << 8)));
}

}  // namespace

BENCHMARK(BM_AutopilotDecision)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnyHitBoxProbe)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereOverlapProbe)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
