#pragma once
// A fixture for tests that play a shipped stage scene: the game's components,
// silent audio, physics, navigation, a renderer that draws nothing and the
// shipped scenes; the world's gravity, which a stage sets, is put back after.
#include <memory>
#include <string>
#include <string_view>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "support/shipped_stage.h"

namespace zuvo::test {

class ShippedStageWorld : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  // Enters `stage` with `vehicle` as the runner does; the round manager, or null.
  GeneralManager* enterStage(const std::string& stage, std::string_view vehicle = "CAR") {
    gm = enterShippedStage(engine, stage, vehicle);
    return gm;
  }

  GeneralManager* gm = nullptr;

 private:
  Vec3 previousGravity_;
};

}  // namespace zuvo::test
