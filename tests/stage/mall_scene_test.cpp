// The shipped "mall" scene as a player sees it: no place a car fits is hidden
// from the classic camera, the camera keeps the car in view and shows the
// road ahead and the nearest pursuer over whole seeded rounds with the
// built-in driver, the navigation bake is sized for the widest pursuer, and a
// car that is never steered gets a few seconds and meets an obstacle it can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "actors/car_ai_navmesh_pool.h"
#include "app/autopilot.h"
#include "app/runner_input.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_module.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/nav_scene_geometry.h"
#include "platform/navigation/nav_scene_settings.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "round/general_manager.h"
#include "vehicles/vehicle_templates.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

constexpr float kAspect = 16.0f / 9.0f;  // a landscape phone, the narrowest view we plan for
constexpr float kCarCentreHeight = 0.75f;

// What the classic camera showed over a round.
struct ViewRecord {
  float seconds = 0;
  float hiddenSeconds = 0;       // the car's centre behind a solid collider
  float longestHidden = 0;       // the longest unbroken stretch of that
  std::string longestHiddenBy;   // what covered it then
  float fastSeconds = 0;         // time at cruising speed
  float aheadSum = 0;            // metres of ground ahead of the car to the view's edge, summed over fast frames
  float aheadShortest = 1e9f;
  float policeOnScreenSeconds = 0;
  float policeAroundSeconds = 0;       // a police car within 60 m
  float policeCloseSeconds = 0;        // the nearest police car within 25 m
  float policeCloseSeenSeconds = 0;    // ... and on screen
};

class MallScene : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    previousGravity_ = Physics::gravity();
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  // As the runner starts a round on the stage.
  void startRound(uint64_t seed) {
    seedRandom(seed);
    gm = enterShippedStage(engine, "mall", "CAR");
    ASSERT_NE(gm, nullptr);
    if (!gm->roundActive) {
      gm->Start();
      gm->GameStart();
    }
    frame();
    ASSERT_NE(gm->player.get(), nullptr);
    GameObject* cam = engine.find("Main Camera");
    ASSERT_NE(cam, nullptr);
    camera = cam->getComponent<Camera>();
    ASSERT_NE(camera, nullptr);
  }

  bool ownedByPlayer(const GameObject* o) const {
    const GameObject* player = gm->player.get();
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == player) return true;
    return false;
  }

  // The first solid collider between the camera and the car's centre, if any.
  const GameObject* cover(Vec3 carCentre) const {
    const Transform& eye = camera->transform();
    const Vec3 forward = eye.forward();
    const float depth = Dot(carCentre - eye.position(), forward);
    const Vec3 from = carCentre - forward * depth;  // orthographic: every ray runs along the view
    for (const RaycastHit& hit : Physics::raycastAll(from, forward, depth - 0.05f, Physics::kAllLayers,
                                                     Physics::TriggerRule::Ignore)) {
      if (!ownedByPlayer(hit.gameObject)) return hit.gameObject;
    }
    return nullptr;
  }

  // Ground distance from `p` along the ground direction `dir` to the edge of the view.
  float toViewEdge(Vec3 p, Vec3 dir) const {
    const Transform& eye = camera->transform();
    const float halfH = camera->orthographicSize, halfW = halfH * kAspect;
    const Vec3 rel = p - eye.position();
    const float u = Dot(rel, eye.up()), r = Dot(rel, eye.right());
    const float du = Dot(dir, eye.up()), dr = Dot(dir, eye.right());
    float t = 1e9f;
    if (std::fabs(du) > 1e-4f) t = std::min(t, ((du > 0 ? halfH : -halfH) - u) / du);
    if (std::fabs(dr) > 1e-4f) t = std::min(t, ((dr > 0 ? halfW : -halfW) - r) / dr);
    return t;
  }

  bool onScreen(Vec3 p) const {
    const Transform& eye = camera->transform();
    const Vec3 rel = p - eye.position();
    return std::fabs(Dot(rel, eye.up())) <= camera->orthographicSize &&
           std::fabs(Dot(rel, eye.right())) <= camera->orthographicSize * kAspect;
  }

  // Plays until the wreck or `limit` seconds with the built-in driver.
  ViewRecord playWatched(float limit) {
    ViewRecord rec;
    InputQueue queued;
    Autopilot pilot(engine, queued);
    const float dt = 1.0f / 60;
    float hiddenRun = 0;
    Vec3 last = gm->player->transform().position();
    const int frames = static_cast<int>(limit * 60);
    for (int i = 0; i < frames && !gm->gameOver; ++i) {
      pilot.afterFrame();
      queued.deliver(*input);
      frame();
      GameObject* player = gm->player.get();
      if (!player || gm->gameOver) break;
      rec.seconds += dt;
      const Vec3 at = player->transform().position();
      const Vec3 centre = at + Vec3{0, kCarCentreHeight, 0};
      if (const GameObject* by = cover(centre)) {
        rec.hiddenSeconds += dt;
        hiddenRun += dt;
        if (hiddenRun > rec.longestHidden) {
          rec.longestHidden = hiddenRun;
          rec.longestHiddenBy = by->name() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
        }
      } else {
        hiddenRun = 0;
      }
      Vec3 step = at - last;
      step.y = 0;
      last = at;
      if (step.magnitude() / dt > 20) {
        const float ahead = toViewEdge(centre, Normalize(step));
        rec.fastSeconds += dt;
        rec.aheadSum += ahead * dt;
        rec.aheadShortest = std::min(rec.aheadShortest, ahead);
      }
      bool seen = false, around = false;
      float nearest = 1e9f;
      Vec3 nearestAt;
      for (CarAINavmeshPool* police : engine.findObjectsOfType<CarAINavmeshPool>()) {
        const Vec3 p = police->transform().position();
        seen = seen || onScreen(p);
        around = around || Distance(p, at) < 60;
        if (Distance(p, at) < nearest) {
          nearest = Distance(p, at);
          nearestAt = p;
        }
      }
      rec.policeOnScreenSeconds += seen ? dt : 0;
      rec.policeAroundSeconds += around ? dt : 0;
      if (nearest < 25) {
        rec.policeCloseSeconds += dt;
        rec.policeCloseSeenSeconds += onScreen(nearestAt) ? dt : 0;
      }
    }
    return rec;
  }

  InputModule* input = nullptr;
  GeneralManager* gm = nullptr;
  Camera* camera = nullptr;

 private:
  Vec3 previousGravity_;
};

// Every spot inside the walls where a car fits (nothing within its footprint
// radius) is seen by the classic camera: the view ray to the car's centre, or
// to a point a metre either side of it, is clear of solid colliders. Thin
// posts may cover the centre for a moment but never the whole body.
TEST_F(MallScene, NoPlaceACarFitsIsHiddenFromTheClassicCamera) {
  startRound(1);
  const Vec3 back = -camera->transform().forward();
  const Vec3 side = camera->transform().right();
  const uint32_t solids = Physics::kAllLayers & ~(1u << 8);  // the ground is under the car, never over it
  const auto blocked = [&](Vec3 p) {
    for (const RaycastHit& hit : Physics::raycastAll(p, back, 150, solids, Physics::TriggerRule::Ignore))
      if (!ownedByPlayer(hit.gameObject)) return true;
    return false;
  };
  int free = 0, hidden = 0;
  std::string first;
  for (float x = -106; x <= 106; x += 1) {
    for (float z = -106; z <= 106; z += 1) {
      const Vec3 centre{x, kCarCentreHeight, z};
      bool fits = true;
      for (Collider* c : Physics::overlapSphere(centre, 1.3f, solids, Physics::TriggerRule::Ignore))
        fits = fits && ownedByPlayer(&c->gameObject());
      if (!fits) continue;
      ++free;
      if (blocked(centre) && blocked(centre + side) && blocked(centre - side)) {
        if (hidden++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
      }
    }
  }
  EXPECT_GT(free, 20000) << "the lot should be mostly open ground";
  EXPECT_EQ(hidden, 0) << "hidden spots, the first at " << first;
}

// The bake keeps every pursuer's body clear of what it drives past, and
// climbs no more than a kerb.
TEST_F(MallScene, TheNavigationBakeFitsTheWidestPursuer) {
  startRound(1);
  const nav::NavSceneSettings nav =
      nav::readNavSceneSettings(engine.scenes().activeSettings(), nav::NavSceneSettings{}, "mall");
  for (const char* name : {"police_car", "police_swat", "police_heavy"}) {
    SCOPED_TRACE(name);
    GameObject* pursuer = engine.scenes().loadTemplate(name);
    ASSERT_NE(pursuer, nullptr);
    const BoxCollider* body = pursuer->getComponent<BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_GE(nav.bake.agentRadius + 0.05f, body->size().x / 2);
    EXPECT_GE(nav.bake.agentHeight + 0.05f, body->size().y);
  }
  EXPECT_LE(nav.bake.agentRadius, 1.6f) << "wider than any pursuer closes lanes for nothing";
  EXPECT_LE(nav.bake.agentMaxClimb, 0.35f);
  EXPECT_EQ(nav::settingsProblem(nav.bake), "");
  // The bake walks over anything lower than its climb, so every static
  // hazard stands taller than that: pursuers route round islands and beds
  // instead of wrecking on them.
  for (Collider* c : engine.findObjectsOfType<Collider>()) {
    const GameObject& o = c->gameObject();
    if (c->isTrigger() || o.layer() == nav::kDefaultWalkableLayer || o.compareTag("Score")) continue;
    if (o.layer() == 9 || o.layer() == 10) continue;  // interface buttons, off-stage
    if (!nav::isStaticCollider(*c) || !o.activeInHierarchy()) continue;
    EXPECT_GT(c->bounds().max.y, nav.bake.agentMaxClimb + 0.1f) << o.name() << " is low enough to drive over";
  }
}

// Nobody steers: the car runs up the boulevard for a few seconds and is
// wrecked by something drawn on screen, not by an invisible edge.
TEST_F(MallScene, ACarLeftAloneMeetsAVisibleObstacleAfterAFewSeconds) {
  LogCapture log;
  startRound(1);
  const int frames = 20 * 60;
  for (int i = 0; i < frames && !gm->gameOver; ++i) frame();
  ASSERT_TRUE(gm->gameOver);
  EXPECT_GT(gm->time, 5) << "too little time to react";
  std::string hit;
  for (const std::string& line : log.lines) {
    const size_t at = line.find("wrecked (hit ");
    if (at != std::string::npos) hit = line.substr(at + 13, line.size() - at - 14);
  }
  ASSERT_FALSE(hit.empty()) << "the wreck names what the car hit";
  GameObject* obstacle = engine.find(hit);
  ASSERT_NE(obstacle, nullptr) << hit;
  const MeshRenderer* look = obstacle->getComponentInChildren<MeshRenderer>();
  ASSERT_NE(look, nullptr) << hit << " has nothing drawn";
  EXPECT_TRUE(look->enabled());
}

class MallSceneRounds : public MallScene, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(MallSceneRounds, TheCameraKeepsTheCarInViewAndShowsTheRoadAhead) {
  startRound(GetParam());
  const ViewRecord rec = playWatched(120);
  RecordProperty("seconds", std::to_string(rec.seconds));
  RecordProperty("hidden", std::to_string(rec.hiddenSeconds));
  std::printf("[ mall view ] seed %llu: %.1f s played, hidden %.2f s (longest %.2f s), ahead %.1f m on average "
              "(shortest %.1f), police on screen %.0f%% of the time they were within 60 m (%.0f%% of the round), "
              "the nearest within 25 m on screen %.0f%% of %.1f s\n",
              static_cast<unsigned long long>(GetParam()), rec.seconds, rec.hiddenSeconds, rec.longestHidden,
              rec.fastSeconds > 0 ? rec.aheadSum / rec.fastSeconds : 0.0f, rec.aheadShortest,
              rec.policeAroundSeconds > 0 ? 100 * rec.policeOnScreenSeconds / rec.policeAroundSeconds : 0.0f,
              rec.seconds > 0 ? 100 * rec.policeOnScreenSeconds / rec.seconds : 0.0f,
              rec.policeCloseSeconds > 0 ? 100 * rec.policeCloseSeenSeconds / rec.policeCloseSeconds : 0.0f,
              rec.policeCloseSeconds);
  ASSERT_GT(rec.seconds, 5) << "the round ended before it showed anything";
  EXPECT_LT(rec.longestHidden, 0.5f) << "the car was covered by " << rec.longestHiddenBy;
  EXPECT_LT(rec.hiddenSeconds, 0.02f * rec.seconds);
  ASSERT_GT(rec.fastSeconds, 1);
  // Two seconds at cruising speed (22 m/s) on average; never less than a second and a half.
  EXPECT_GE(rec.aheadSum / rec.fastSeconds, 44);
  EXPECT_GE(rec.aheadShortest, 33);
  // A pursuer closing in (the nearest within 25 m) is on screen.
  EXPECT_GE(rec.policeCloseSeenSeconds, 0.8f * rec.policeCloseSeconds) << "the chase happens off screen";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MallSceneRounds, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace zuvo::test
