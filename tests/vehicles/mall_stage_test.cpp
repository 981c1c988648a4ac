// The stage "mall" as shipped, with the shipped "splash" managers and the
// scripted steering files: it loads cleanly, holds what a stage needs, and a
// car left alone crashes early while a steered one keeps going.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cameras/follower.h"
#include "game_registry.h"
#include "input/gamepad_manager.h"
#include "platform/core/core_test_support.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera_component.h"
#include "platform/render/render_module.h"
#include "round/general_manager.h"
#include "round/pauser.h"
#include "round/round_report.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/player_spawn.h"
#include "vehicles/vehicle_templates.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

// The fixture builds an engine with physics, input and a null renderer, and startRound takes it
// through the splash scene, the vehicle choice and the mall into a running round. The tests then
// inspect the loaded stage or step frames through survive until the round ends. They share gm,
// which is null until startRound has run, and reports, which the round-end listener fills.
class MallStage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    // Gravity is global and reads -15 once the mall is loaded, so the earlier value is kept here
    // and put back in TearDown.
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
    // The listener captures this fixture, so TearDown replaces it with an empty one before the
    // fixture goes away.
    setRoundEndListener([this](const RoundReport& r) { reports.push_back(r); });
  }
  void TearDown() override {
    setRoundEndListener({});
    Physics::setGravity(previousGravity_);
  }
  // As the runner starts a round: the managers, the chosen vehicle, the stage.
  void startRound(const std::string& vehicle = "CAR") {
    engine.scenes().loadScene("splash");
    engine.scenes().processRequests();
    // The manager is looked up only after the splash request has been processed, and the vehicle
    // is applied to it before the mall loads.
    gm = GeneralManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(applyVehicleSelection(*gm, vehicle));
    engine.scenes().loadScene("mall");
    engine.scenes().processRequests();
    gm->Start();
    gm->GameStart();
  }
  // Gives null both when no player is registered and when the player has no car controller.
  CarCtrlCS* playerCar() const {
    GameObject* p = gm->player.get();
    return p ? p->getComponent<CarCtrlCS>() : nullptr;
  }
  // Seconds of game time until the round ends, at most `limit`.
  float survive(float limit) {
    // At 60 frames per second a limit of 120 gives 7200 frames; rounding keeps a product just
    // under a whole number from losing a frame.
    const int frames = static_cast<int>(std::lround(limit * 60));
    for (int i = 0; i < frames && !gm->gameOver; ++i) frame();
    // This is the round clock, not the frames counted, so callers compare it with some leeway: a
    // 90 s run expects more than 89.
    return gm->time;
  }

  InputModule* input = nullptr;
  GeneralManager* gm = nullptr;
  std::vector<RoundReport> reports;

 private:
  Vec3 previousGravity_;
};

TEST_F(MallStage, LoadsWithoutAProblemAndHoldsWhatAStageNeeds) {
  // Capturing starts before the round so that the messages of both scene loads are seen.
  LogCapture log;
  startRound();
  // Searching backwards from position 0 matches only lines that begin with the prefix; of those,
  // just the ones containing "activated" are accepted.
  for (const std::string& line : log.lines)
    if (line.rfind("scene: ", 0) == 0 && line.find("activated") == std::string::npos) ADD_FAILURE() << line;
  EXPECT_EQ(Physics::gravity().y, -15);
  EXPECT_EQ((std::array<int, 4>{gm->top, gm->bottom, gm->left, gm->right}), (std::array<int, 4>{110, -110, -110, 110}));

  GameObject* ground = engine.find("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->layer(), 8);
  EXPECT_EQ(ground->tag(), "Ground");
  EXPECT_NE(engine.findObjectOfType<PlayerSpawn>(), nullptr);
  EXPECT_NE(engine.findObjectOfType<Pauser>(), nullptr);
  EXPECT_NE(engine.find("GarbageCollectManager"), nullptr);
  GameObject* rig = engine.find("mainCamRoot");
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->getComponent<Follower>(), nullptr);
  EXPECT_GT(rig->getComponent<Follower>()->zOffset, 6) << "the rig leads the car, so most of the view lies ahead";
  for (const char* name : {"Camera_GUI", "Camera_PAUSE"}) {
    SCOPED_TRACE(name);
    GameObject* cam = engine.find(name);
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->getComponent<Camera>(), nullptr);
  }
  EXPECT_FALSE(engine.find("Camera_PAUSE")->getComponent<Camera>()->enabled());

  // Everything solid stands inside the catalogue's bounds.
  for (Collider* c : engine.findObjectsOfType<Collider>()) {
    if (&c->gameObject() == ground) continue;
    if (c->gameObject().compareTag("Button")) continue;  // interface buttons sit off-stage with their cameras
    // The object's position is tested, not the collider's extent, so a wall centred at 110 passes
    // even if its far side lies beyond.
    const Vec3 p = c->transform().position();
    EXPECT_LE(std::fabs(p.x), 110) << c->gameObject().name();
    EXPECT_LE(std::fabs(p.z), 110) << c->gameObject().name();
  }
  int parked = 0;
  for (CarCtrlCS* car : engine.findObjectsOfType<CarCtrlCS>()) parked += car->parked;
  EXPECT_EQ(parked, 3) << "three cars wait to be stolen";
  frame();
  ASSERT_NE(playerCar(), nullptr);
  EXPECT_EQ(rig->getComponent<Follower>()->target.get(), &playerCar()->gameObject());
}

TEST_F(MallStage, LeftAloneTheCarCrashesLongBeforeTwoMinutes) {
  startRound();
  const float t = survive(120);
  EXPECT_TRUE(gm->gameOver);
  EXPECT_LT(t, 30);
  // Exactly one report means the round ended once, and the fatal check protects the index below.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].vehicle, "CAR");
  ASSERT_NE(playerCar(), nullptr);
  EXPECT_TRUE(playerCar()->stopAll) << "wrecked, not stopped by the time limit";
}

TEST_F(MallStage, WithScriptedSteeringTheCarKeepsGoing) {
  // Playback is requested before the round starts, so a script that fails to load ends the test
  // before any driving.
  ASSERT_TRUE(input->playScriptFile(ZUVO_TEST_FIXTURES "/input/mall_circle_right.txt"));
  startRound();
  const float t = survive(90);
  EXPECT_FALSE(gm->gameOver) << "crashed after " << t << " s";
  // Together with the check above, this rules out a round that never crashed merely because its
  // clock hardly ran.
  EXPECT_GT(t, 89);
}

}  // namespace
}  // namespace zuvo::test
