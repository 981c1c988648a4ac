// The built-in driver's choice of key for a car on open ground with one
// obstacle or pursuer ahead of it.
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_engine_test.h"

namespace zuvo::test {
namespace {

struct AutopilotCase {
  const char* name;
  Vec3 obstacle;       // centre of a 6 x 3 x 1 wall; unused when y < 0
  Vec3 pursuer;        // an "Enemy" car; unused when y < 0
  Autopilot::Steer expected;
};

class AutopilotChoice : public PhysicsEngineTest, public ::testing::WithParamInterface<AutopilotCase> {};

TEST_P(AutopilotChoice, SteersAwayFromWhatIsAhead) {
  const AutopilotCase& c = GetParam();
  InputModule& input = engine.addModule(std::make_unique<InputModule>(engine));
  ground(200, 8);
  GameObject* car = engine.createObject("Player");
  car->addComponent<BoxCollider>()->setSize({1.8f, 1.4f, 4.2f});  // its own body never blocks it
  if (c.obstacle.y >= 0) {
    GameObject* wall = engine.createObject("Wall");
    wall->transform().setPosition(c.obstacle);
    wall->addComponent<BoxCollider>()->setSize({6, 3, 1});
  }
  if (c.pursuer.y >= 0) {
    GameObject* police = engine.createObject("Police");
    police->setTag("Enemy");
    police->transform().setPosition(c.pursuer);
  }
  frame();
  Autopilot pilot(engine, input);
  EXPECT_EQ(pilot.decide(car->transform()), c.expected);
}

constexpr Vec3 kNone{0, -1, 0};

INSTANTIATE_TEST_SUITE_P(
    Scenes, AutopilotChoice,
    ::testing::Values(AutopilotCase{"OpenGround", kNone, kNone, Autopilot::Steer::None},
                      AutopilotCase{"WallAheadToTheRight", {2.5f, 1.5f, 14}, kNone, Autopilot::Steer::Left},
                      AutopilotCase{"WallAheadToTheLeft", {-2.5f, 1.5f, 14}, kNone, Autopilot::Steer::Right},
                      AutopilotCase{"PursuerAheadToTheRight", kNone, {2, 0, 16}, Autopilot::Steer::Left},
                      AutopilotCase{"PursuerAheadToTheLeft", kNone, {-2, 0, 16}, Autopilot::Steer::Right}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::test
