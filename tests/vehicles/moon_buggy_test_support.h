#pragma once
// The moon buggy on test stages: "moon" (flat ground under the moon's
// gravity) and "crater" (the same ground with a wall 60 m ahead), with the
// game's real buggy template.
#include "driving_test_support.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/moon_car_ctrl.h"

namespace zuvo::test {

class MoonBuggyTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"moon", "driving_flat"}, {"crater", "driving_wall"}});
  }
  MoonCarCtrl* spawnBuggy(Vec3 at = {0, 0.55f, 0}) {
    GameObject* source = engine.scenes().loadTemplate("vehicle_moon_buggy");
    EXPECT_NE(source, nullptr);
    if (!source) return nullptr;
    InstantiateOptions options;
    options.position = at;
    return engine.instantiate(*source, options)->getComponent<MoonCarCtrl>();
  }
  static float speedOf(const MoonCarCtrl& b) { return b.rb ? b.rb->velocity().magnitude() : 0.0f; }
};

}  // namespace zuvo::test
