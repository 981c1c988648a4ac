#pragma once
// Shared by the pursuer tests: a round on a bare stage with real physics and
// navigation, a floor and walls made by code, the game's police templates,
// a wreck ring and a "Player" stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "actors/car_ai_navmesh_pool.h"
#include "platform/audio/audio_module.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/scene_manager.h"
#include "pooling/wreck_ring.h"
#include "round/round_test_support.h"

namespace zuvo::test {

class PursuitTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    previousGravity_ = Physics::gravity();
    Physics::setGravity({0, -15, 0});
    seedRandom(7);
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    nav = &engine.addModule(std::make_unique<NavigationModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    useBareScenes({"splash", "mall"});
    makeManagers();
    enterScene("mall");
    startRound();
    settings().setFloat("ESpeed", 16);
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  // A floor of size x size metres (top at y = 0) baked into the mesh at once;
  // walls made later are unknown to the mesh, so pursuers drive into them.
  void bakeFloor(float size = 90) {
    GameObject* ground = engine.createObject("Ground");
    ground->setTag("Ground");
    ground->setLayer(8);
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->setSize({size, 1, size});
    nav->rebuild();
  }
  GameObject* wall(Vec3 centre, Vec3 size, const std::string& name = "Wall") {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(centre);
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
  }
  // Something tagged "Player" for the pursuers to chase; no collider.
  GameObject* target(Vec3 at) {
    GameObject* o = engine.createObject("Target");
    o->setTag("Player");
    o->transform().setPosition(at);
    return o;
  }
  // A copy of a game template, set up by `configure` before it wakes.
  template <typename Configure>
  GameObject* spawn(const std::string& templateName, Vec3 at, float yaw, Configure configure) {
    GameObject* source = engine.scenes().loadTemplate(templateName);
    EXPECT_NE(source, nullptr) << templateName;
    InstantiateOptions options;
    options.position = at;
    options.rotation = Euler(0, yaw, 0);
    options.startInactive = true;
    GameObject* car = engine.instantiate(*source, options);
    configure(*car);
    car->setActive(true);
    return car;
  }
  // A placed police car (or another pursuer template) that sets off after 0.1 s.
  CarAINavmeshPool* policeCar(Vec3 at, float yaw = 0, bool respawn = true, const std::string& templateName = "police_car") {
    GameObject* car = spawn(templateName, at, yaw, [respawn](GameObject& c) {
      CarAINavmeshPool* ai = c.getComponent<CarAINavmeshPool>();
      ai->minWait = ai->maxWait = 0.1f;
      ai->respawn = respawn;
    });
    return car->getComponent<CarAINavmeshPool>();
  }
  template <typename Ring = Hylyt>
  Ring* ring(int count = 8) {
    GameObject* o = engine.createObject("Ring");
    o->setActive(false);
    Ring* r = o->addComponent<Ring>();
    r->hylky = engine.scenes().loadTemplate("police_wreck");
    r->hylkyCount = count;
    o->setActive(true);
    return r;
  }
  static float flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  // Runs frames until `done` holds, at most `limit` seconds; true when it held.
  template <typename Done>
  bool runUntil(Done done, float limit) {
    const int frames = static_cast<int>(std::lround(limit * 60));
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  NavigationModule* nav = nullptr;

 private:
  Vec3 previousGravity_;
};

}  // namespace zuvo::test
