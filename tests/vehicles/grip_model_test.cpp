// The grip and drift model in isolation: which grip the car eases toward,
// the drift angle, the regained speed and the tyre marks.
#include "vehicles/grip_model.h"

#include <gtest/gtest.h>

#include "platform/math/quaternion.h"

namespace zuvo::grip {
namespace {

// Feeds plain vectors and numbers to the grip functions, with no engine, stage or physics world.
// Expected values are worked out by the same easing rule, in which a value covers rate times time
// step of the distance to its target. A step of 0.1 s keeps those products easy to check by hand.
// Limits are tested with values just on either side.
constexpr float kDt = 0.1f;

TEST(GripModel, DriftAngleIsUnsignedAndZeroWithoutATravelVector) {
  const Vec3 ahead{0, 0, 1};
  EXPECT_FLOAT_EQ(driftAngle({0, 0, 2}, ahead), 0);
  EXPECT_NEAR(driftAngle({1, 0, 1}, ahead), 45, 1e-4f);
  EXPECT_NEAR(driftAngle({-1, 0, 1}, ahead), 45, 1e-4f);
  EXPECT_NEAR(driftAngle({0, 0, -3}, ahead), 180, 1e-3f);
  EXPECT_EQ(driftAngle({0, 0, 0}, ahead), 0);
  EXPECT_EQ(driftAngle({1e-9f, 0, 0}, {1e-7f, 0, 0}), 0) << "lengths multiplying below 1e-15";
}

TEST(GripModel, SteeringGripAppliesOnlyBelowTheAngleLimitAndNeverWhenBlocked) {
  struct Case {
    const char* what;
    float angleLimit;
    Vec3 travel;  // heading is +z
    bool steering, blocked;
    bool towardSide;
  };
  // A drift angle cannot exceed 180, so a limit of 185 or 270 lets the steering grip apply at
  // every angle while steering is held. Standing still counts as no drift.
  const Case cases[] = {
      {"held, drifting 30 deg, limit 40", 40, Euler(0, 30, 0) * Vec3{0, 0, 2}, true, false, true},
      {"held, drifting 50 deg, limit 40 (ATV)", 40, Euler(0, 50, 0) * Vec3{0, 0, 2}, true, false, false},
      {"held, travelling backwards, limit 185", 185, {0, 0, -2}, true, false, true},
      {"held, travelling backwards, limit 270", 270, {0, 0, -2}, true, false, true},
      {"held, standing still, limit 40", 40, {0, 0, 0}, true, false, true},
      {"not held", 185, {0, 0, 2}, false, false, false},
      {"held but blocked", 185, {0, 0, 2}, true, true, false},
  };
  const GripRates rates{2, 0.95f, 1.1f, 0.14f, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GripRates r = rates;
    r.angleLimit = c.angleLimit;
    const float friction = 1.5f;
    const float next = nextFriction(friction, r, c.steering, c.blocked, c.travel, {0, 0, 1}, kDt);
    // From 1.5, steering grip eases down to 1.4923 (0.55 x 0.014 less), while full grip eases up
    // to 1.555 (0.5 x 0.11 more).
    const float expected = c.towardSide ? friction + (0.95f - friction) * 0.14f * kDt : friction + (2 - friction) * 1.1f * kDt;
    EXPECT_FLOAT_EQ(next, expected);
  }
}

TEST(GripModel, TheTravelVectorEasesTowardTheHeadingScaledByGrip) {
  // The target is the heading times the grip, (0, 0, 2), so x falls from 1 to 0.6 and z rises from
  // 0 to 0.8.
  const Vec3 next = nextTravel({1, 0, 0}, {0, 0, 1}, 2, kDt);  // t = 2^2 x 0.1 = 0.4
  EXPECT_FLOAT_EQ(next.x, 0.6f);
  EXPECT_FLOAT_EQ(next.z, 0.8f);
  // Without the clamp the vector would overshoot its target of 4, reaching x -0.6 and z 6.4.
  const Vec3 clamped = nextTravel({1, 0, 0}, {0, 0, 1}, 4, kDt);  // t = 1.6, clamped to 1
  EXPECT_FLOAT_EQ(clamped.x, 0);
  EXPECT_FLOAT_EQ(clamped.z, 4);
}

TEST(GripModel, SpeedEasesUpAndSnapsOnceWithinATenth) {
  EXPECT_FLOAT_EQ(regainSpeed(0, 11.3f, 1.1f, kDt), 11.3f * 0.11f);
  EXPECT_FLOAT_EQ(regainSpeed(11.15f, 11.3f, 1.1f, kDt), 11.15f + 0.15f * 0.11f) << "0.15 short: still easing";
  EXPECT_EQ(regainSpeed(11.21f, 11.3f, 1.1f, kDt), 11.3f) << "0.09 short: snaps";
  EXPECT_EQ(regainSpeed(12, 11.3f, 1.1f, kDt), 11.3f) << "above the top speed: snaps down";
}

TEST(GripModel, MarksOnSharpSteeringOrWhenSlowerThanItsGrip) {
  struct Case {
    float steer;
    Vec3 travel;
    bool marks;
  };
  // Steering must go beyond 0.7 to either side, as exactly 0.7 leaves no marks. With no steering,
  // the travel length decides: for grip 2 the limit lies between 1.59 and 1.61.
  const Case cases[] = {
      {0.71f, {0, 0, 2}, true},   {-0.71f, {0, 0, 2}, true}, {0.7f, {0, 0, 2}, false},
      {0, {0, 0, 1.59f}, true},   {0, {0, 0, 1.61f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steer);
    EXPECT_EQ(marksTheGround(c.steer, c.travel, 2), c.marks);
  }
}

}  // namespace
}  // namespace zuvo::grip
