#pragma once
// A fixture for tests that play the shipped menu scenes: the round and
// economy managers, tweens, physics (for the buttons' colliders), input,
// and taps on buttons by name.
#include <memory>
#include <string>

#include "platform/physics/physics_module.h"
#include "platform/tween/tween_module.h"
#include "progress/economy_test_support.h"
#include "support/shipped_stage.h"

namespace zuvo::test {

class ShippedMenuTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine.addModule(std::make_unique<TweenModule>(engine));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    useInput();
    ASSERT_TRUE(useShippedScenes(engine));
    makeEconomy();
  }
  // The message "Click" to the object named `button`, as a tap sends it.
  void tap(const std::string& button) {
    GameObject* o = engine.find(button);
    ASSERT_NE(o, nullptr) << button;
    o->sendMessage("Click");
  }
  const std::string& scene() { return engine.scenes().activeName(); }
};

}  // namespace zuvo::test
