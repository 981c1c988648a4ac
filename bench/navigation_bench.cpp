// Navigation cost on a full-size stage: a 560 x 560 m floor with blocks, N
// pursuers chasing a target that circles the middle.
//  - BM_CrowdUpdate: the crowd alone on a baked mesh with a few carving
//    wrecks; one iteration = one frame (goals, tile cache, crowd), in
//    microseconds per update.
//  - BM_NavigationModuleStep: the same chase as scene objects in an engine
//    with the physics and navigation modules; each pursuer is a Rigidbody,
//    a BoxCollider and a NavMeshAgent that moves its object. Frames of one
//    step length, so one iteration = one fixed step (start pass, pursuers'
//    goals, physics step, navigation phase), in microseconds per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace zuvo;
using namespace zuvo::nav;

constexpr float kFrame = 1.0f / 60.0f;

// Built once and shared by every run; the bake takes about half a second.
NavMesh& stage() {
  static std::unique_ptr<NavMesh> mesh = [] {
    Geometry g;
    g.addGroundQuad(-280, -280, 280, 280, 0);
    for (int i = -3; i <= 3; ++i)
      for (int j = -3; j <= 3; ++j)
        if (i != 0 || j != 0) g.addBox({i * 70.0f, 2, j * 70.0f}, {8, 2, 5}, 15.0f * (i + j));
    std::unique_ptr<NavMesh> m = NavMesh::build(g, BakeSettings{});
    for (int k = 0; k < 8; ++k) {
      const float a = k * 0.785f;
      m->addObstacle(BoxObstacle{{120 * std::cos(a), 0.5f, 120 * std::sin(a)}, {2, 1, 1}, 30.0f * k});
    }
    for (int i = 0; i < 200 && !m->obstaclesSettled(); ++i) m->update(kFrame);
    return m;
  }();
  return *mesh;
}

Vec3 targetAt(int frame) {
  const float t = frame * kFrame * 0.15f;  // about 15 m/s on a 100 m circle
  return {100 * std::cos(t), 0, 100 * std::sin(t)};
}

void BM_CrowdUpdate(benchmark::State& state) {
  NavMesh& mesh = stage();
  Crowd crowd;
  crowd.setNavMesh(&mesh, {});
  const int count = static_cast<int>(state.range(0));
  std::vector<AgentId> ids;
  AgentParams p;
  p.speed = 12;
  p.acceleration = 10;
  p.radius = 1.2f;
  for (int i = 0; i < count; ++i) {
    const float a = i * 2.399963f;  // golden-angle spiral over the stage
    const float r = 30.0f + 230.0f * std::sqrt((i + 0.5f) / count);
    ids.push_back(crowd.addAgent(p, {r * std::cos(a), 0, r * std::sin(a)}));
  }
  int frame = 0;
  auto step = [&] {
    const Vec3 target = targetAt(frame++);
    for (const AgentId& id : ids) crowd.setDestination(id, target);
    mesh.update(kFrame);
    crowd.update(kFrame);
  };
  for (int i = 0; i < 120; ++i) step();  // paths planned, the chase under way
  for (auto _ : state) step();
  state.counters["agents_on_mesh"] = crowd.agentsOnMesh();
  state.SetComplexityN(count);
}

BENCHMARK(BM_CrowdUpdate)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// Re-targets its agent at the circling target every step, as the police do.
class NavPursuer : public Component {
 public:
  void FixedUpdate() override {
    const float t = Time::time() * 0.15f;
    getComponent<NavMeshAgent>()->setDestination({100 * std::cos(t), 0, 100 * std::sin(t)});
  }
};

void BM_NavigationModuleStep(benchmark::State& state) {
  log::setMinLevel(log::Level::Warning);  // the bake line, once per run
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  engine.addModule(std::make_unique<PhysicsModule>(engine));
  NavigationModule& nav = engine.addModule(std::make_unique<NavigationModule>(engine));
  GameObject* ground = engine.createObject("Ground");
  ground->setLayer(8);
  ground->transform().setPosition({0, -0.5f, 0});
  ground->addComponent<BoxCollider>()->setSize({560, 1, 560});
  for (int i = -3; i <= 3; ++i)
    for (int j = -3; j <= 3; ++j) {
      if (i == 0 && j == 0) continue;
      GameObject* block = engine.createObject("Block");
      block->transform().setPosition({i * 70.0f, 2, j * 70.0f});
      block->transform().setEulerAngles({0, 15.0f * (i + j), 0});
      block->addComponent<BoxCollider>()->setSize({16, 4, 10});
    }
  for (int i = 0; i < count; ++i) {
    const float a = i * 2.399963f;  // golden-angle spiral over the stage
    const float r = 30.0f + 230.0f * std::sqrt((i + 0.5f) / count);
    GameObject* p = engine.createObject("Pursuer");
    p->transform().setPosition({r * std::cos(a), 0.75f, r * std::sin(a)});
    Rigidbody* body = p->addComponent<Rigidbody>();
    body->setMass(1200);
    body->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    p->addComponent<BoxCollider>()->setSize({1.8f, 1.5f, 4.0f});
    NavMeshAgent* agent = p->addComponent<NavMeshAgent>();
    agent->setSpeed(12);
    agent->setAcceleration(10);
    agent->setRadius(1.2f);
    agent->setBaseOffset(0.75f);
    p->addComponent<NavPursuer>();
  }
  nav.navMesh();  // bake before timing
  const int64_t stepUs = engine.clock().fixedDeltaUs;
  for (int i = 0; i < 120; ++i) engine.runFrame(stepUs);  // paths planned, the chase under way
  for (auto _ : state) engine.runFrame(stepUs);
  state.counters["agents_on_mesh"] = nav.crowd().agentsOnMesh();
  state.SetComplexityN(count);
  log::setMinLevel(log::Level::Info);
}

BENCHMARK(BM_NavigationModuleStep)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
