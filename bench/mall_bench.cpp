// The headless mall round, from assets/scenes/mall.json as it stands:
//  - BM_MallRoundHeadless: a seeded 60 s round through the runner (built-in
//    driver, restarts through the game-over screen as --rounds plays them);
//    game seconds per wall second of the frames (the load, timed apart, is
//    taken off), with the load included, and per processor second (steadier
//    on a busy machine);
//  - BM_MallSteadyFrame (and BM_MoonSteadyFrame): one frame of a round under way (5 s in): wall time
//    per frame, game seconds per wall and per processor second, and heap
//    allocations per frame; BM_RallycrossSteadyFrame the same on the
//    rallycross lap stage with the BUBBLE;
//  - BM_MallPhysicsNavigationVsRaw: the mall's bodies and agents stepped for
//    two game seconds by Bullet and DetourCrowd alone (a copy of the world's
//    collision objects and a crowd of the same agents on the same mesh)
//    against the same steps through the engine's physics and navigation
//    modules (pose exchange, contacts, re-anchoring, agents moving objects);
//    the ratio is engine time over raw time. Our own wheel model and the
//    crowd's separation pass have no raw counterpart and count as engine time;
//  - BM_MallGroundRay: a ground probe through the engine against the same
//    ray on the Bullet copy of the mall's world.
#include <benchmark/benchmark.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <DetourCrowd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "allocation_counter.h"
#include "app/runner.h"
#include "mall_session.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_crowd_setup.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"

namespace zuvo::bench {
namespace {

using WallClock = std::chrono::steady_clock;

double secondsSince(WallClock::time_point start) { return std::chrono::duration<double>(WallClock::now() - start).count(); }

// Processor time of this process, for figures that a busy machine would blur.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct QuietLog {
  QuietLog() { log::setMinLevel(log::Level::Warning); }
  ~QuietLog() { log::setMinLevel(log::Level::Info); }
};

// --- The whole round ---------------------------------------------------------------

struct RunTimes {
  double wall = 0, cpu = 0;
};

RunTimes timedRun(const RunOptions& options) {
  std::ostringstream out;
  const auto start = WallClock::now();
  const double cpuStart = cpuSeconds();
  runGame(options, out);
  return {secondsSince(start), cpuSeconds() - cpuStart};
}

void BM_MallRoundHeadless(benchmark::State& state) {
  const QuietLog quiet;
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / "zuvo-bench-round";
  std::filesystem::create_directories(dir, ec);
  RunOptions options;
  options.headless = true;
  options.stage = "mall";
  options.autopilot = true;
  options.rounds = 1000;
  options.seed = 3;
  options.dataDir = dir.string();
  constexpr float kRoundSeconds = 60;
  RunTimes load, whole;
  for (auto _ : state) {
    std::filesystem::remove(dir / "settings.db", ec);  // every run starts from first-run settings
    options.seconds = 0;
    load = timedRun(options);  // also bakes the navigation cache on the first run
    std::filesystem::remove(dir / "settings.db", ec);
    options.seconds = kRoundSeconds;
    whole = timedRun(options);
  }
  state.counters["x_real_time"] = kRoundSeconds / std::max(whole.wall - load.wall, 1e-9);
  state.counters["x_real_time_with_load"] = kRoundSeconds / std::max(whole.wall, 1e-9);
  state.counters["x_cpu_time"] = kRoundSeconds / std::max(whole.cpu - load.cpu, 1e-9);
}
BENCHMARK(BM_MallRoundHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- One frame under way --------------------------------------------------------------

// Frames of a round 5 s under way: wall time per frame, game seconds per
// wall and per processor second, heap allocations per frame.
void steadyFrames(benchmark::State& state, MallSession& round) {
  if (!round.ready()) {
    state.SkipWithError("no round");
    return;
  }
  round.runUntil(5);
  const uint64_t allocationsBefore = allocationCount();
  const auto start = WallClock::now();
  const double cpuStart = cpuSeconds();
  for (auto _ : state) round.frame();
  const double seconds = secondsSince(start), cpu = cpuSeconds() - cpuStart;
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocationCount() - allocationsBefore) / n;
  state.counters["us_per_frame"] = seconds * 1e6 / n;
  state.counters["x_real_time"] = n / 60.0 / seconds;
  state.counters["x_cpu_time"] = n / 60.0 / cpu;
}

void BM_MallSteadyFrame(benchmark::State& state) {
  const QuietLog quiet;
  MallSession mall;
  steadyFrames(state, mall);
}
// A fixed count of frames (5 s), so every run measures the same stretch of the round.
BENCHMARK(BM_MallSteadyFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same on the moon: the buggy on its wheels, six UFOs and the endless floor.
void BM_MoonSteadyFrame(benchmark::State& state) {
  const QuietLog quiet;
  MallSession moon(3, "moon", std::string("MOON_BUGGY"));
  steadyFrames(state, moon);
}
// 3 s: with this seed the buggy is still driving from 5 s to 8 s.
BENCHMARK(BM_MoonSteadyFrame)->Iterations(180)->Unit(benchmark::kMicrosecond);

// The same on the rallycross lap stage with a wheel-physics vehicle, its
// computer-driven rivals and the police.
void BM_RallycrossSteadyFrame(benchmark::State& state) {
  const QuietLog quiet;
  MallSession rally(3, "rallycross", std::string("BUBBLE"));
  steadyFrames(state, rally);
}
BENCHMARK(BM_RallycrossSteadyFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

// --- Physics and navigation against Bullet and DetourCrowd alone ----------------------------

// A copy of every collision object of the engine's world, sharing its shapes.
class RawBulletWorld {
 public:
  explicit RawBulletWorld(const physics::detail::WorldImpl& source)
      : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(source.world->getGravity());
    world_.setForceUpdateAllAabbs(false);  // as any world with much static scenery is set up
    const btCollisionObjectArray& objects = source.world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) copy(*objects[i]);
  }
  ~RawBulletWorld() {
    for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
  }
  void step(float seconds) { world_.stepSimulation(seconds, 0); }
  int objectCount() const { return world_.getNumCollisionObjects(); }
  int pairCount() { return world_.getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs(); }
  bool rayHits(Vec3 from, Vec3 to) const {
    const btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    btCollisionWorld::ClosestRayResultCallback hit(a, b);
    // The ray test the engine asks Bullet for (exact on rounded shapes, no back faces).
    hit.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_.rayTest(a, b, hit);
    return hit.hasHit();
  }

 private:
  // Bullet's own filtering: static and kinematic objects never pair with each
  // other (the engine decides pairs in its own callback instead).
  void copy(const btCollisionObject& o) {
    const bool fixed = o.isStaticOrKinematicObject();
    const int group = fixed ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    const int mask = fixed ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter : btBroadphaseProxy::AllFilter;
    if (const btRigidBody* rb = btRigidBody::upcast(&o)) {
      const btScalar inverseMass = rb->getInvMass();
      const btVector3 inverseInertia = rb->getInvInertiaDiagLocal();
      auto inv = [](btScalar v) { return v > 0 ? 1 / v : btScalar(0); };
      btRigidBody::btRigidBodyConstructionInfo info(inv(inverseMass), nullptr, const_cast<btCollisionShape*>(rb->getCollisionShape()),
                                                    btVector3(inv(inverseInertia.x()), inv(inverseInertia.y()), inv(inverseInertia.z())));
      auto body = std::make_unique<btRigidBody>(info);
      body->setWorldTransform(rb->getWorldTransform());
      body->setCollisionFlags(rb->getCollisionFlags());
      body->setLinearVelocity(rb->getLinearVelocity());
      body->setAngularVelocity(rb->getAngularVelocity());
      body->setLinearFactor(rb->getLinearFactor());
      body->setAngularFactor(rb->getAngularFactor());
      body->setFriction(rb->getFriction());
      body->setRestitution(rb->getRestitution());
      body->setActivationState(rb->getActivationState());
      body->setCcdMotionThreshold(rb->getCcdMotionThreshold());
      body->setCcdSweptSphereRadius(rb->getCcdSweptSphereRadius());
      world_.addRigidBody(body.get(), group, mask);
      objects_.push_back(std::move(body));
      return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(const_cast<btCollisionShape*>(o.getCollisionShape()));
    object->setWorldTransform(o.getWorldTransform());
    object->setCollisionFlags(o.getCollisionFlags());
    object->setFriction(o.getFriction());
    object->forceActivationState(o.getActivationState());  // static scenery rests
    object->setRestitution(o.getRestitution());
    world_.addCollisionObject(object.get(), group, mask);
    objects_.push_back(std::move(object));
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// DetourCrowd alone on the engine's mesh, with the engine's agents where
// they stand, heading for their goals, set up as the engine sets its crowd
// (nav_crowd_setup.h).
class RawCrowd {
 public:
  RawCrowd(Engine& engine, nav::Crowd& source) {
    dtNavMesh* mesh = source.navMesh() ? nav::detail::detourMesh(*source.navMesh()) : nullptr;
    if (!mesh || !crowd_ || !crowd_->init(256, 2.5f, mesh) || !query_ || dtStatusFailed(query_->init(mesh, 2048))) return;
    nav::detail::configureCrowd(*crowd_);
    for (NavMeshAgent* agent : engine.findObjectsOfType<NavMeshAgent>()) add(source, agent->agentId());
  }
  void update(float dt) { crowd_->update(dt, nullptr); }
  int agentCount() const { return agents_; }

 private:
  void add(nav::Crowd& source, nav::AgentId id) {
    if (!source.isOnNavMesh(id)) return;
    const nav::AgentParams p = source.params(id);
    const dtCrowdAgentParams d = nav::detail::crowdAgentParams(p);
    const Vec3 at = source.position(id) - Vec3{0, p.baseOffset, 0};
    const float pos[3] = {at.x, at.y, at.z};
    const int index = crowd_->addAgent(pos, &d);
    if (index < 0) return;
    ++agents_;
    const std::optional<Vec3> goal = source.destination(id);
    if (!goal) return;
    const float target[3] = {goal->x, goal->y, goal->z}, extents[3] = {2, 4, 2};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusSucceed(query_->findNearestPoly(target, extents, crowd_->getFilter(0), &ref, nearest)) && ref)
      crowd_->requestMoveTarget(index, ref, nearest);
  }

  struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
  };
  std::unique_ptr<dtCrowd, CrowdFree> crowd_{dtAllocCrowd()};
  std::unique_ptr<dtNavMeshQuery, QueryFree> query_{dtAllocNavMeshQuery()};
  int agents_ = 0;
};

void BM_MallPhysicsNavigationVsRaw(benchmark::State& state) {
  const QuietLog quiet;
  MallSession mall;
  Engine& engine = mall.engine();
  PhysicsModule* physics = mall.ready() ? engine.module<PhysicsModule>() : nullptr;
  NavigationModule* navigation = mall.ready() ? engine.module<NavigationModule>() : nullptr;
  if (!physics || !navigation) {
    state.SkipWithError("no mall round");
    return;
  }
  mall.runUntil(5);  // pursuers under way
  constexpr int kFrames = 120;  // two seconds; five steps every six frames, as headless runs
  const float frameSeconds = 1.0f / 60.0f, stepSeconds = float(engine.clock().fixedDeltaUs) / float(zuvo::Clock::kMicros);
  auto stepsDue = [](int frame) { return frame % 6 != 5; };
  double raw = 0, ours = 0;
  int objects = 0, agents = 0, rawPairs = 0;
  for (auto _ : state) {
    RawBulletWorld bullet(physics->world().impl());
    RawCrowd crowd(engine, navigation->crowd());
    objects = bullet.objectCount();
    agents = crowd.agentCount();
    auto rawFrames = [&](int count) {
      for (int f = 0; f < count; ++f) {
        if (stepsDue(f)) bullet.step(stepSeconds);
        crowd.update(frameSeconds);
      }
    };
    rawFrames(12);  // a fresh world builds its pairs and contacts first; the engine's has them
    // Processor time: both sides run on this thread, and a busy machine blurs wall time.
    double start = cpuSeconds();
    rawFrames(kFrames);
    raw = cpuSeconds() - start;
    rawPairs = bullet.pairCount();
    start = cpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
      if (stepsDue(f)) physics->step();
      engine.runPhase(Phase::Navigation);
    }
    ours = cpuSeconds() - start;
  }
  state.counters["raw_us_per_frame"] = raw * 1e6 / kFrames;
  state.counters["engine_us_per_frame"] = ours * 1e6 / kFrames;
  state.counters["engine_over_raw"] = ours / std::max(raw, 1e-12);
  state.counters["collision_objects"] = objects;
  state.counters["agents"] = agents;
  state.counters["raw_pairs"] = rawPairs;
  state.counters["engine_pairs"] = physics->world().impl().world->getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
}
BENCHMARK(BM_MallPhysicsNavigationVsRaw)->Iterations(1)->Unit(benchmark::kMillisecond);

// A ground probe (10 m down onto the ground layer) at the mall's centre, as
// the cars make them: through the engine (pose push included; nothing moved
// since the last one) and on the Bullet copy of the same world.
void BM_MallGroundRay(benchmark::State& state) {
  const QuietLog quiet;
  MallSession mall;
  PhysicsModule* physics = mall.ready() ? mall.engine().module<PhysicsModule>() : nullptr;
  if (!physics) {
    state.SkipWithError("no mall round");
    return;
  }
  mall.runUntil(5);
  RawBulletWorld bullet(physics->world().impl());
  constexpr int kRays = 2000;
  const Vec3 from{0, 5, 0}, down{0, -1, 0};
  int engineHits = 0, rawHits = 0;
  double ours = 0, raw = 0;
  for (auto _ : state) {
    double start = cpuSeconds();
    for (int i = 0; i < kRays; ++i) engineHits += Physics::raycast(from + Vec3{float(i % 40) - 20, 0, 0}, down, 10, 1u << 8) ? 1 : 0;
    ours = cpuSeconds() - start;
    start = cpuSeconds();
    for (int i = 0; i < kRays; ++i) rawHits += bullet.rayHits(from + Vec3{float(i % 40) - 20, 0, 0}, from + Vec3{float(i % 40) - 20, -10, 0}) ? 1 : 0;
    raw = cpuSeconds() - start;
  }
  state.counters["engine_us_per_ray"] = ours * 1e6 / kRays;
  state.counters["raw_us_per_ray"] = raw * 1e6 / kRays;
  state.counters["engine_hits"] = engineHits;
  state.counters["raw_hits"] = rawHits;
}
BENCHMARK(BM_MallGroundRay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuvo::bench
