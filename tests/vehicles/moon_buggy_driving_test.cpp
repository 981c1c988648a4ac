// How the moon buggy drives: its handling rules, and the buggy on our wheel
// model under the moon's gravity going straight, steering and braking.
#include <cmath>

#include "moon_buggy_test_support.h"
#include "platform/physics/physics_api.h"
#include "vehicles/moon_car_ctrl_handling.h"

namespace zuvo::test {
namespace {

using namespace moon_handling;

// The first three tests feed numbers straight into the handling functions for throttle, steering
// angle, grip and lean, with no engine running. The last two spawn a real buggy on the "moon"
// stage, step it for some seconds and read its wheels, speed and position. Those runs build on
// their earlier state: the turn is measured from where the straight drive ended, and the braking
// against the speed just before the round was over.
TEST(MoonHandling, ThrottleAndSteeringLockFollowSteerAndSpeed) {
  struct Case {
    float steer, speed;
    float throttle, angle;
  };
  // Throttle drops from 1 to 0.4 once steering reaches 0.5 to either side. Full steering gives 35
  // degrees at speeds 5 and 15, half of that at 30 (17.5), and still 1.75 at 600.
  const Case cases[] = {
      {0, 5, 1, 0},          {0.49f, 5, 1, 0.49f * 35}, {0.5f, 5, 0.4f, 17.5f}, {-1, 5, 0.4f, -35},
      {1, 15, 0.4f, 35},     {1, 30, 0.4f, 17.5f},      {-1, 30, 0.4f, -17.5f}, {1, 600, 0.4f, 1.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "steer " << c.steer << " at speed " << c.speed);
    EXPECT_FLOAT_EQ(throttleFor(c.steer), c.throttle);
    EXPECT_NEAR(steerAngleFor(c.steer, c.speed), c.angle, 1e-4f);
  }
}

TEST(MoonHandling, SidewaysGripFadesSlowlyWhenFastAndReturnsQuicklyWhenSlow) {
  // Grip moves between 3 when slow and 2 when fast, at rates 0.5 and 4 per second. With a step of
  // 0.02 that is 0.5 * 0.02 = 1 % and 4 * 0.02 = 8 % of the remaining gap.
  const GripEase front{3, 2, 0.5f, 4};
  const float step = 0.02f;
  // Above half the top speed (10): 1 % of the way to 2 per update.
  EXPECT_NEAR(nextSidewaysStiffness(3, front, 10.5f, 20, step), 3 - 0.01f, 1e-5f);
  // At or below it: 8 % of the way back to 3.
  EXPECT_NEAR(nextSidewaysStiffness(2, front, 10, 20, step), 2 + 0.08f, 1e-5f);
  float s = 3;
  int updates = 0;
  // Each update keeps 99 % of the gap, so halving it takes 69 updates; regaining at 92 % takes 9,
  // and 69 exceeds 6 * 9 = 54. The 10000 cap ends the loop if grip stops moving.
  while (s > 2.5f && updates < 10000) {
    s = nextSidewaysStiffness(s, front, 15, 20, step);
    ++updates;
  }
  int back = 0;
  while (s < 2.75f && back < 10000) {  // half the way back, as it lost half the way
    s = nextSidewaysStiffness(s, front, 5, 20, step);
    ++back;
  }
  EXPECT_GT(updates, 6 * back) << "lost " << updates << " updates, regained in " << back;
}

TEST(MoonHandling, TheBodyLeansIntoTurnsOnlyWhenMovingAndWithOneFinger) {
  struct Case {
    const char* what;
    float steer, speed;
    int touches;
    float degrees;
  };
  // Lean grows with steering and speed up to 10, half the top speed of 20: half left at 5 gives
  // -0.5 * 15 * 5 / 10 = -3.75.
  const Case cases[] = {
      {"full right at speed 10", 1, 10, 0, 15},   {"half left at speed 5", -0.5f, 5, 1, -3.75f},
      {"faster than 10 leans no more", 1, 30, 0, 15}, {"at speed 2 or less: upright", 1, 2, 0, 0},
      {"two fingers: upright", 1, 10, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(leanDegrees(c.steer, c.speed, 20, c.touches, 15), c.degrees, 1e-4f);
  }
}

TEST_F(MoonBuggyTest, DrivesOffUnderTheMoonsGravityAndTurnsWhereItIsSteered) {
  enterStage("moon");
  // The driving fixture set -15 earlier, so this value shows that entering the stage changed
  // gravity.
  EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
  MoonCarCtrl* buggy = spawnBuggy();
  ASSERT_NE(buggy, nullptr);
  seconds(3);
  EXPECT_EQ(gm->getPlayer(), &buggy->transform()) << "the buggy registers as the player";
  EXPECT_EQ(gm->target.get(), &buggy->gameObject());
  EXPECT_FLOAT_EQ(pad->steerSpeed, buggy->turnSpeed) << "its steering rate is registered at start";
  const Vec3 p = buggy->transform().position();
  EXPECT_GT(p.z, 8) << "it drives itself forward";
  EXPECT_NEAR(p.x, 0, 0.5f);
  EXPECT_NEAR(p.y, 0, 0.3f) << "it rides on its wheels";
  EXPECT_GT(speedOf(*buggy), 6);
  EXPECT_TRUE(buggy->grounded);
  EXPECT_TRUE(buggy->fourWheelGrounded);
  EXPECT_FLOAT_EQ(buggy->throttle, 1);
  // At throttle 1 the motor torque equals the speed field, which is a torque setting here and not
  // how fast the buggy moves.
  EXPECT_FLOAT_EQ(buggy->FrontLeftWheel->motorTorque(), buggy->speed) << "front-wheel drive";
  EXPECT_FLOAT_EQ(buggy->BackLeftWheel->motorTorque(), 0);

  hold(Key::Right);
  seconds(1);
  EXPECT_FLOAT_EQ(buggy->throttle, 0.4f) << "steering hard cuts the throttle";
  EXPECT_GT(buggy->FrontRightWheel->steerAngle(), 5);
  EXPECT_LE(buggy->FrontRightWheel->steerAngle(), 35);
  EXPECT_FLOAT_EQ(buggy->BackRightWheel->steerAngle(), 0) << "the rear wheels do not steer";
  EXPECT_GT(buggy->transform().position().x, p.x + 1) << "steering right turns it right";
  release(Key::Right);
  seconds(6);
  EXPECT_LT(speedOf(*buggy), 20) << "the drag holds its top speed";
}

TEST_F(MoonBuggyTest, OnceTheRoundIsOverEveryWheelBrakes) {
  enterStage("moon");
  MoonCarCtrl* buggy = spawnBuggy();
  seconds(2);
  // Taken before the round ends, so braking is judged relative to it: less than a fifth may remain
  // after two seconds.
  const float moving = speedOf(*buggy);
  endRoundAt(2);
  seconds(2);
  for (WheelCollider* w : buggy->wheels()) {
    EXPECT_FLOAT_EQ(w->brakeTorque(), 5000);
    EXPECT_FLOAT_EQ(w->motorTorque(), 0);
  }
  EXPECT_LT(speedOf(*buggy), moving * 0.2f);
  EXPECT_FALSE(buggy->stopAll) << "a round ended by anything else does not wreck the buggy";
}

}  // namespace
}  // namespace zuvo::test
