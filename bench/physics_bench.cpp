// Physics step cost on a 560 x 560 m stage:
//  - the world alone on a static triangle-mesh ground, N cars (box body + 4
//    raycast wheels) driving and steering;
//  - the engine with its physics module, N pursuers (an object with a
//    Rigidbody and a BoxCollider each, a component setting its velocity every
//    step) sliding on a static box ground: pose exchange both ways, the world
//    step and contact delivery together.
// Both report microseconds per fixed step; the cost should grow about
// linearly in N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench_ground.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace zuvo;
using namespace zuvo::physics;

ColliderDesc stageGround(float size, int cells) {
  std::vector<Vec3> v;
  std::vector<uint32_t> idx;
  const float step = size / float(cells), half = size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) v.push_back({-half + float(x) * step, 0, -half + float(z) * step});
  auto at = [&](int x, int z) { return uint32_t(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      idx.insert(idx.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
      idx.insert(idx.end(), {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
    }
  return ColliderDesc::triangleMesh(std::move(v), std::move(idx));
}

struct Car {
  BodyId body;
  WheelId wheels[4];
};

Car addCar(PhysicsWorld& w, Vec3 position) {
  BodyDesc bd;
  bd.position = position;
  bd.mass = 1200;
  Car car;
  car.body = w.createBody(bd);
  w.createCollider(ColliderDesc::box({1.8f, 0.6f, 4.0f}), car.body);
  w.setCentreOfMass(car.body, {0, -0.25f, 0});
  const Vec3 corners[4] = {{-0.85f, -0.25f, 1.4f}, {0.85f, -0.25f, 1.4f}, {-0.85f, -0.25f, -1.4f}, {0.85f, -0.25f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    WheelSettings s;
    s.centre = corners[i];
    s.radius = 0.35f;
    car.wheels[i] = w.createWheel(car.body, s);
  }
  return car;
}

void BM_PhysicsStepWithCars(benchmark::State& state) {
  const int count = int(state.range(0));
  PhysicsWorld w;
  w.setGravity({0, -15, 0});
  w.createCollider(stageGround(560, 56));
  std::vector<Car> cars;
  const int perRow = int(std::ceil(std::sqrt(float(count))));
  for (int i = 0; i < count; ++i) {
    const float x = float(i % perRow - perRow / 2) * 20.0f, z = float(i / perRow - perRow / 2) * 20.0f;
    cars.push_back(addCar(w, {x, 0.8f, z}));
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    const Car& c = cars[i];
    w.setMotorTorque(c.wheels[2], 300);
    w.setMotorTorque(c.wheels[3], 300);
    const float steer = (i % 3 == 0) ? 10.0f : (i % 3 == 1 ? -10.0f : 0.0f);
    w.setSteerAngle(c.wheels[0], steer);
    w.setSteerAngle(c.wheels[1], steer);
  }
  for (int i = 0; i < 50; ++i) w.step();  // settle and get moving

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) w.step();
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

  state.counters["us_per_step"] = us / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["cars"] = double(count);
}

BENCHMARK(BM_PhysicsStepWithCars)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// Chases a point circling its start spot (2 m out, so neighbours 6 m apart
// never meet and the work per pursuer stays the same); hears its contacts.
class Pursuer : public Component {
 public:
  void Start() override { home = transform().position(); }
  void FixedUpdate() override {
    const float t = Time::time() * 2.0f + home.x;
    const Vec3 target = home + Vec3{2 * std::cos(t), 0, 2 * std::sin(t)};
    Vec3 to = target - transform().position();
    to.y = 0;
    Rigidbody* body = getComponent<Rigidbody>();
    if (!body) return;
    Vec3 v = to * 4.0f;
    v.y = body->velocity().y;
    body->setVelocity(v);
  }
  void OnCollisionStay(const Collision&) override { ++contacts; }
  Vec3 home;
  int contacts = 0;
};

// The stage of the module cases: a box ground and `count` pursuers on a grid.
void buildPursuerStage(Engine& engine, int count) {
  bench::addPhysicsAndGround(engine);  // the world case above covers mesh grounds
  const int perRow = int(std::ceil(std::sqrt(float(count))));
  for (int i = 0; i < count; ++i) {
    GameObject* p = engine.createObject("Pursuer");
    p->transform().setPosition({float(i % perRow - perRow / 2) * 6.0f, 0.6f, float(i / perRow - perRow / 2) * 6.0f});
    Rigidbody* body = p->addComponent<Rigidbody>();
    body->setMass(1200);
    body->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    p->addComponent<BoxCollider>()->setSize({1.8f, 1.2f, 4.0f});
    p->addComponent<Pursuer>();
  }
  // One step per frame: frames of exactly one step length.
  for (int i = 0; i < 50; ++i) engine.runFrame(engine.clock().fixedDeltaUs);  // settle and get moving
}

void BM_PhysicsModuleStepWithPursuers(benchmark::State& state) {
  const int count = int(state.range(0));
  const Vec3 previousGravity = Physics::gravity();
  Physics::setGravity({0, -15, 0});
  Engine engine;
  buildPursuerStage(engine, count);
  const int64_t frameUs = engine.clock().fixedDeltaUs;
  const uint64_t stepsBefore = engine.clock().stepCount;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine.runFrame(frameUs);
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const uint64_t steps = engine.clock().stepCount - stepsBefore;

  state.counters["us_per_step"] = us / double(std::max<uint64_t>(steps, 1));
  state.counters["pursuers"] = double(count);
  Physics::setGravity(previousGravity);
}

// A ground probe among the pursuers: every query first checks every body and
// collider for a moved transform, so its cost grows with the scene.
void BM_PhysicsModuleGroundProbe(benchmark::State& state) {
  const int count = int(state.range(0));
  Engine engine;
  buildPursuerStage(engine, count);
  for (auto _ : state) {
    auto hit = Physics::raycast({1, 5, 1}, Vec3::down(), 10, 1u << 8);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["pursuers"] = double(count);
}

BENCHMARK(BM_PhysicsModuleStepWithPursuers)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsModuleGroundProbe)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
