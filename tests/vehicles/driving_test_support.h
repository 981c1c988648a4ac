#pragma once
// Shared pieces of the player-car tests: the round managers and the steering
// manager kept across loads, a physics world, stages made from the driving
// fixtures under any stage key, the game's real vehicle templates, and
// steering held through the input module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/gamepad_manager.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_module.h"
#include "platform/math/quaternion.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/round_report.h"
#include "round/round_test_support.h"
#include "support/temp_folder.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system_component.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/skidmarker_cs.h"

namespace zuvo::test {

class DrivingTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    previousGravity_ = Physics::gravity();
    Physics::setGravity({0, -15, 0});
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    inputModule = &engine.addModule(std::make_unique<InputModule>(engine));
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    setRoundEndListener([this](const RoundReport&) { ++roundsEnded; });
  }
  void TearDown() override {
    setRoundEndListener({});
    Physics::setGravity(previousGravity_);
  }

  // Stage scenes under the given keys, each a copy of a driving fixture
  // ("driving_flat" unless named), then the managers; enters the first.
  void useStages(std::initializer_list<std::pair<std::string, std::string>> stages) {
    std::vector<std::string> registry{"splash"};
    std::ofstream(stages_.file("splash.json")) << R"({ "objects": [] })";
    for (const auto& [key, fixture] : stages) {
      std::filesystem::copy_file(std::string(ZUVO_TEST_FIXTURES "/scenes/") + fixture + ".json", stages_.file(key + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
      registry.push_back(key);
    }
    engine.scenes().setSceneFolder(stages_.path());
    engine.scenes().setRegistry(registry);
    makeManagers();
    gm->exploPrefab = engine.scenes().loadTemplate("explosion");
    gm->skidSandPrefab = engine.scenes().loadTemplate("skid_trail_sand");
    gm->skidSnowPrefab = engine.scenes().loadTemplate("skid_trail_snow");
    pad = keep("GamepadManager")->addComponent<GamepadManager>();
    enterStage(stages.begin()->first);
  }
  void enterStage(const std::string& key) {
    enterScene(key);
    startRound();
  }

  // A vehicle from the game's templates, awake, its controller not yet started.
  CarCtrlCS* spawn(const std::string& templateName, Vec3 at = {0, 0.05f, 0}, float yaw = 0) {
    GameObject* source = engine.scenes().loadTemplate(templateName);
    EXPECT_NE(source, nullptr) << templateName;
    if (!source) return nullptr;
    InstantiateOptions options;
    options.position = at;
    options.rotation = Euler(0, yaw, 0);
    return engine.instantiate(*source, options)->getComponent<CarCtrlCS>();
  }
  // The same with `myType` set before the controller wakes.
  CarCtrlCS* spawnAs(const std::string& templateName, CarType type) {
    GameObject* source = engine.scenes().loadTemplate(templateName);
    InstantiateOptions options;
    options.position = Vec3{0, 0.05f, 0};
    options.startInactive = true;
    GameObject* car = engine.instantiate(*source, options);
    CarCtrlCS* ctrl = car->getComponent<CarCtrlCS>();
    ctrl->myType = type;
    car->setActive(true);
    return ctrl;
  }

  // Steering held through the input module from the next frame on.
  void hold(Key key) { inputModule->input().apply(ScriptEvent::keyDown(0, key)); }
  void release(Key key) { inputModule->input().apply(ScriptEvent::keyUp(0, key)); }

  static float yawOf(const CarCtrlCS& car) { return car.transform().eulerAngles().y; }

  InputModule* inputModule = nullptr;
  GamepadManager* pad = nullptr;
  int roundsEnded = 0;

 private:
  TempFolder stages_{"driving-stages"};
  Vec3 previousGravity_;
};

}  // namespace zuvo::test
