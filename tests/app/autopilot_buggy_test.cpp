// What the built-in driver reads of the moon buggy: its turn is held by the
// steering lock when slow and by the tyres' grip when fast, and its motion
// comes from its body in the terms of the driver's grip model.
#include <cmath>

#include "app/autopilot_buggy.h"
#include "vehicles/moon_buggy_test_support.h"

namespace zuvo::test {
namespace {

TEST(AutopilotBuggy, TheYawRateIsTheSmallerOfTheLockAndTheGripLimit) {
  struct Case {
    float speed;
    float expected;
  };
  const float lock = 35, wheelbase = 2.3f, grip = 19.6f;
  const float perSpeed = std::tan(lock * 3.14159265f / 180) / wheelbase;  // the lock's yaw per unit of speed
  const Case cases[] = {
      {2, 2 * perSpeed},   // slow: the lock decides
      {7, 7 * perSpeed},
      {12, grip / 12},     // fast: the tyres give out first
      {20, grip / 20},
      {0, 0.5f * perSpeed},  // standing: counted as barely rolling
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    EXPECT_NEAR(buggyYawRate(c.speed, lock, wheelbase, grip), c.expected, 1e-4f);
  }
}

class AutopilotReadsTheBuggy : public MoonBuggyTest {};

TEST_F(AutopilotReadsTheBuggy, ItsTravelAndSpeedAreTheBodysMotion) {
  enterStage("moon");
  MoonCarCtrl* buggy = spawnBuggy();
  seconds(3);
  const AutopilotVehicle v = readAutopilotVehicle(buggy->transform());
  const Vec3 velocity = buggy->rb->velocity();
  const Vec3 flat{velocity.x, 0, velocity.z};
  const Vec3 moved = v.state.travel * v.state.speed;  // per second, in the driver's model
  EXPECT_NEAR(moved.x, flat.x, 1e-3f);
  EXPECT_NEAR(moved.z, flat.z, 1e-3f);
  EXPECT_NEAR(v.state.travel.magnitude(), v.handling.straightGrip, 1e-4f);
  EXPECT_GT(v.handling.topSpeed * v.handling.straightGrip, flat.magnitude()) << "still short of its top speed";
  EXPECT_GT(v.handling.turnSpeed, 0.5f);
  EXPECT_NEAR(v.handling.halfExtents.z, 2.9f / 2, 1e-3f) << "the footprint is the buggy's collider box";
  EXPECT_EQ(v.body, buggy->rb.get());
}

}  // namespace
}  // namespace zuvo::test
