#pragma once
// Shared by the navigation module tests: an engine with the physics and
// navigation modules, the navigation components registered for scene files,
// and builders for small stages made by code.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/navigation_api.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/physics_engine_test.h"

namespace zuvo::test {

constexpr int kFloorLayer = 8;

class NavEngineTest : public PhysicsEngineTest {
 protected:
  void SetUp() override {
    PhysicsEngineTest::SetUp();
    ComponentRegistry& r = ComponentRegistry::instance();
    r.add<Rigidbody>();
    r.add<BoxCollider>();
    r.add<NavMeshAgent>();
    r.add<NavMeshObstacle>();
    nav = &engine.addModule(std::make_unique<NavigationModule>(engine));
  }

  // A module that keeps its bake cache in a fresh folder, removed after the test.
  void useCacheFolder() {
    cacheFolder_ = std::filesystem::path(::testing::TempDir()) /
                   ("nav-cache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(cacheFolder_);
    nav = &engine.addModule(std::make_unique<NavigationModule>(engine, cacheFolder_.string()));
  }
  const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
  void TearDown() override {
    if (!cacheFolder_.empty()) std::filesystem::remove_all(cacheFolder_);
  }

  void load(const char* scene) {
    engine.scenes().loadScene(scene);
    frame();  // activation runs at the end of the frame
  }
  void seconds(float s) { frame(static_cast<int>(s * 60.0f + 0.5f)); }

  // A static floor of `size` metres on the floor layer, top face at y = 0.
  GameObject* floor(float size) { return ground(size, kFloorLayer); }
  // A static box (layer 0: blocks, never walked on).
  GameObject* wall(Vec3 centre, Vec3 size) {
    GameObject* o = engine.createObject("Wall");
    o->transform().setPosition(centre);
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
  }
  NavMeshAgent* agent(const std::string& name, Vec3 position, float speed = 6) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(position);
    NavMeshAgent* a = o->addComponent<NavMeshAgent>();
    a->setSpeed(speed);
    a->setAcceleration(20);
    return a;
  }

  NavigationModule* nav = nullptr;

 private:
  std::filesystem::path cacheFolder_;
};

inline float flat(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace zuvo::test
