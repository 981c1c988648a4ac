// The shipped "moon" scene: the placed buggy is the player under the moon's
// gravity, four UFOs hunt it at heights that keep them from ramming one
// another and two drift along as friends, the endless floor grows under the
// buggy as it drives, and no prop blocks a tile centre (which would leave a
// hole in the floor).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actors/ufo_ai.h"
#include "app/autopilot.h"
#include "app/runner_input.h"
#include "cameras/follower.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/input/input_module.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "pooling/stage_populate.h"
#include "round/general_manager.h"
#include "support/shipped_stage.h"
#include "vehicles/moon_car_ctrl.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo::test {
namespace {

// Loads the shipped moon stage with no sound and a null renderer and checks what stands in it.
// SetUp adds the modules, enters the stage and runs one frame before it looks up the buggy, so a
// test body starts only when the round manager and the buggy were both found. Three tests inspect
// the scene as it stands; the last drives it, handing the autopilot's queued input to the input
// module frame by frame. Gravity is global state, so the fixture saves it and puts it back.
class MoonScene : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    // Read before the stage can change it and before the first assertion, because TearDown runs
    // even when SetUp fails and then needs a real value to restore.
    previousGravity_ = Physics::gravity();
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
    gm = enterShippedStage(engine, "moon", "MOON_BUGGY");
    ASSERT_NE(gm, nullptr);
    frame();
    buggy = engine.findObjectOfType<MoonCarCtrl>();
    ASSERT_NE(buggy, nullptr);
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  InputModule* input = nullptr;
  GeneralManager* gm = nullptr;
  MoonCarCtrl* buggy = nullptr;

 private:
  Vec3 previousGravity_;
};

TEST_F(MoonScene, ThePlacedBuggyIsThePlayerUnderTheMoonsGravity) {
  EXPECT_TRUE(gm->roundActive) << "the stage's loader starts the round";
  EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
  EXPECT_EQ(gm->player.get(), &buggy->gameObject());
  EXPECT_EQ(buggy->gameObject().tag(), "Player");
  EXPECT_EQ(engine.find("PlayerSpawn"), nullptr) << "the buggy is placed, not spawned";
  for (WheelCollider* w : buggy->wheels()) EXPECT_NE(w, nullptr);
  ASSERT_NE(buggy->crashDummy.get(), nullptr);
  const GameObject* rig = engine.find("mainCamRoot");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->getComponent<Follower>()->target.get(), &buggy->gameObject());
}

TEST_F(MoonScene, FourUfosHuntAtHeightsApartAndTwoFriendlyOnesDrift) {
  std::vector<float> heights;
  int hunters = 0, friends = 0;
  // Returning true keeps the walk going, also past an object without a UfoAI, so one bad object is
  // reported and the rest are still counted.
  engine.forEachWithTag("Enemy", [&](GameObject& o) {
    const UfoAI* ufo = o.getComponent<UfoAI>();
    EXPECT_NE(ufo, nullptr) << o.name();
    if (!ufo) return true;
    EXPECT_EQ(o.layer(), 12);
    EXPECT_FALSE(o.getComponent<Rigidbody>()->useGravity());
    (ufo->friendly ? friends : hunters) += 1;
    heights.push_back(ufo->startY);
    return true;
  });
  EXPECT_EQ(hunters, 4);
  EXPECT_EQ(friends, 2);
  // The manager's count takes in the friendly ships as well: 4 hunters and 2 friends make 6.
  EXPECT_EQ(gm->currentEnemies, 6);
  // Once sorted, comparing neighbours is enough to cover every pair. Six ships give five gaps, so
  // the lowest and highest end up at least 10.05 apart.
  std::sort(heights.begin(), heights.end());
  // A hull is 1 high and bobs by up to 1: two hovering closer than 2 apart could touch.
  for (size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i] - heights[i - 1], 2.01f);
}

TEST_F(MoonScene, NoPropStandsOnATileCentreOfThePlayArea) {
  const Vec3 start = buggy->transform().position();
  int blocked = 0;
  // Steps of 10 from the buggy's start give a grid of about 15 by 15 points, less those outside x
  // -75 to 75 or z -70 to 80. Each ray runs from height 5 down to -5 and yields one hit, so a prop
  // counts only when it covers the centre itself. A ray that meets nothing passes.
  for (float x = start.x - 70; x <= start.x + 70; x += 10) {
    for (float z = start.z - 40; z <= start.z + 100; z += 10) {
      if (x < -75 || x > 75 || z < -70 || z > 80) continue;
      const auto hit = Physics::raycast({x, 5, z}, {0, -1, 0}, 10, Physics::kAllLayers, Physics::TriggerRule::Ignore);
      if (hit && hit->gameObject->name() != "stage_0_0" && hit->gameObject != &buggy->gameObject()) {
        ADD_FAILURE() << hit->gameObject->name() << " covers the tile centre (" << x << ", " << z << ")";
        ++blocked;
      }
    }
  }
  EXPECT_EQ(blocked, 0);
}

TEST_F(MoonScene, TheFloorGrowsUnderTheBuggyAsTheDriverTakesItAround) {
  InputQueue queued;
  Autopilot pilot(engine, queued);
  float lowest = 0;
  const ObjectRef driven(&buggy->gameObject());  // a wreck removes the buggy's controller, then the buggy
  for (int i = 0; i < 60 * 12 && !gm->gameOver; ++i) {
    // The queue must reach the input module before the frame that is to act on it.
    pilot.afterFrame();
    queued.deliver(*input);
    frame();
    // The frame may have destroyed the buggy, so the handle is tested before its transform is
    // read. A wreck ends the drive early without failing the test.
    if (!driven) break;
    lowest = std::min(lowest, driven->transform().position().y);
    // The ray starts 2 above the buggy and ends 2 below it, and sees layer 8 alone, so neither the
    // buggy's height nor a prop can pass for floor further down.
    const auto floor = Physics::raycast(driven->transform().position() + Vec3{0, 2, 0}, {0, -1, 0}, 4, 1u << 8,
                                        Physics::TriggerRule::Ignore);
    ASSERT_TRUE(floor.has_value()) << "floor under the buggy at frame " << i;
    if (gm->gameOver) break;
  }
  EXPECT_GT(lowest, -1) << "it never fell through";
  int tiles = 0;
  // Adds 1 for a Ground object with a StagePopulate and 0 for one without, so other ground does
  // not help to reach 40.
  for (GameObject* o : engine.findGameObjectsWithTag("Ground")) tiles += o->getComponent<StagePopulate>() != nullptr;
  EXPECT_GE(tiles, 40);
}

}  // namespace
}  // namespace zuvo::test
