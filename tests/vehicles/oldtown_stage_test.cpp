// The stage "oldtown" as shipped: it loads cleanly, holds the market's
// hooligan targets and the runner's cars, no house hides a lane from the
// classic camera, and the lanes are wide enough for the pursuers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game_registry.h"
#include "platform/core/core_test_support.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/input/input_module.h"
#include "platform/navigation/navigation_api.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "round/general_manager.h"
#include "social/achievement_flags.h"
#include "support/shipped_stage.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/driver_parked.h"
#include "vehicles/dummy_guide.h"

namespace zuvo::test {
namespace {

class OldtownStage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<InputModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

 private:
  Vec3 previousGravity_;
};

TEST_F(OldtownStage, HoldsTheMarketsTargetsAndTheRunnersCars) {
  LogCapture log;
  GeneralManager* gm = enterShippedStage(engine, "oldtown", "CAR");
  ASSERT_NE(gm, nullptr);
  frame();
  for (const std::string& line : log.lines)
    if (line.rfind("scene: ", 0) == 0 && line.find("activated") == std::string::npos) ADD_FAILURE() << line;
  EXPECT_EQ(engine.findObjectsOfType<AchHooligan>().size(), 8u) << "stalls, cafe sets and flower carts";
  int parked = 0;
  for (CarCtrlCS* car : engine.findObjectsOfType<CarCtrlCS>()) {
    if (!car->parked) continue;
    ++parked;
    SCOPED_TRACE(car->gameObject().name());
    EXPECT_EQ(car->gameObject().tag(), "Parked");
    const DriverParked* hider = car->getComponent<DriverParked>();
    ASSERT_NE(hider, nullptr);
    ASSERT_TRUE(hider->driver);
    EXPECT_FALSE(hider->driver->activeSelf()) << "the driver waits hidden";
  }
  EXPECT_EQ(parked, 3);
  EXPECT_NE(engine.findObjectOfType<DummyGuide>(), nullptr);
  EXPECT_NE(engine.find("mainCamRoot"), nullptr);
}

TEST_F(OldtownStage, NoHouseHidesADrivablePlaceFromTheClassicCamera) {
  ASSERT_NE(enterShippedStage(engine, "oldtown", "CAR"), nullptr);
  frame();
  const GameObject* camera = engine.find("Main Camera");
  ASSERT_NE(camera, nullptr);
  const Vec3 towardCamera = camera->transform().forward() * -1.0f;
  // Every drivable point of a 4 m grid (the ground straight below, nothing
  // solid on it) at a car's roof height, looked at along the camera's view.
  int looked = 0;
  for (float x = -98; x <= 98; x += 4) {
    for (float z = -98; z <= 98; z += 4) {
      const Vec3 top{x, 30, z};
      const auto down = Physics::raycast(top, Vec3::down(), 40);
      if (!down || !down->gameObject || down->gameObject->layer() != 8) continue;  // under a house or a prop
      const Vec3 roof{x, 1.5f, z};
      const auto blocked = Physics::raycast(roof, towardCamera, 80);
      ++looked;
      if (blocked && blocked->gameObject && blocked->gameObject->name().rfind("Houses", 0) == 0) {
        // The lane's edge by a house's eaves is the one place a car may be half hidden.
        EXPECT_LT(blocked->distance, 4.0f) << "hidden at (" << x << ", " << z << ") by " << blocked->gameObject->name();
      }
    }
  }
  EXPECT_GT(looked, 500);
}

TEST_F(OldtownStage, PursuersFindAWayFromEveryStartSpotToTheSpawn) {
  ASSERT_NE(enterShippedStage(engine, "oldtown", "CAR"), nullptr);
  frame();
  const GameObject* spawn = engine.find("PlayerSpawn");
  ASSERT_NE(spawn, nullptr);
  for (const char* name : {"Police_West", "Police_East", "Police_North"}) {
    SCOPED_TRACE(name);
    const GameObject* police = engine.find(name);
    ASSERT_NE(police, nullptr);
    const nav::PathResult path = Navigation::calculatePath(police->transform().position(), spawn->transform().position());
    EXPECT_TRUE(path.complete);
    EXPECT_GT(path.length(), 40) << "round the blocks, not through them";
  }
}

}  // namespace
}  // namespace zuvo::test
