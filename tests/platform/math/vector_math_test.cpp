/*
 * Checks the vector helpers against results worked out by hand, mostly as tables of inputs and
 * expected values walked by one loop. Vec3 results are compared through the tolerant Near, angles
 * with an explicit tolerance, and Vec2 and colour results mostly with ==, so the inputs there give
 * round numbers. The axes are +x right, +y up and +z forward, and the expected signs of turns
 * depend on that. The rows are independent, so one can be added or dropped without touching the
 * others.
 */
#include "platform/math/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "math_test_helpers.h"

namespace zuvo {
namespace {

using test::Near;

const Vec3 kForward = Vec3::forward(), kRight = Vec3::right(), kUp = Vec3::up();
// About 0.7071, the sine and cosine of 45 degrees: a unit vector halfway between two axes has this
// value in both components.
const float kHalfSqrt2 = std::sqrt(0.5f);

// A vector too short to have a direction comes back as zero instead of being blown up to unit
// length. The rows put the cutoff between 1e-6, which gives zero, and 2e-5, which still gives a
// full unit vector.
TEST(VectorMath, NormalizeIsSafeForTinyVectors) {
  struct Case {
    Vec3 input, expected;
  };
  const std::vector<Case> cases = {
      {{3, 4, 0}, {0.6f, 0.8f, 0}},  {{0, 0, -7}, {0, 0, -1}}, {Vec3::zero(), Vec3::zero()},
      {{1e-6f, 0, 0}, Vec3::zero()}, {{2e-5f, 0, 0}, kRight},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(Normalize(c.input), c.expected));

  EXPECT_EQ(Normalize(Vec2{0, -2}), (Vec2{0, -1}));
  EXPECT_EQ(Normalize(Vec2{1e-6f, 0}), (Vec2{0, 0}));
}

TEST(VectorMath, AngleInDegrees) {
  struct Case {
    Vec3 from, to;
    float expected;
  };
  const std::vector<Case> cases = {
      {kForward, kRight, 90},
      {kForward, Vec3::back(), 180},
      {kForward, kForward * 5, 0},
      {{1, 0, 0}, {1, 1, 0}, 45},
      {Vec3::zero(), kRight, 0},
      {{1e-4f, 0, 0}, {0, 1e-4f, 0}, 0},   // |a|^2 |b|^2 = 1e-16: too short to have an angle
      {{1e-3f, 0, 0}, {0, 1e-3f, 0}, 90},  // 1e-12: still measured
      {{1, 0, 0}, {1, 1e-4f, 0}, 0.00572958f},  // nearly parallel stays accurate
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Angle(c.from, c.to), c.expected, 1e-5f) << c.to.x << ", " << c.to.y;
  }
}

// The sign follows the side of the axis that Cross(from, to) points to. For {1, 0, 1} to forward
// the cross is (0, -1, 0), against up, hence -45. Opposite vectors have a zero cross and so no
// side, and the result is fixed at +180.
TEST(VectorMath, SignedAngleIsPositiveForRightTurnsAboutUp) {
  struct Case {
    const char* name;
    Vec3 from, to, axis;
    float expected;
  };
  // Cross(+z, +x) = +y, so turning from forward to the right is positive about up.
  const std::vector<Case> cases = {
      {"forward to right", kForward, kRight, kUp, 90},
      {"right to forward", kRight, kForward, kUp, -90},
      {"forward to left", kForward, Vec3::left(), kUp, -90},
      {"axis flipped", kForward, kRight, Vec3::down(), -90},
      {"desired right of forward", {1, 0, 1}, kForward, kUp, -45},
      {"opposite counts as positive", kForward, Vec3::back(), kUp, 180},
      {"same direction", kForward, kForward, kUp, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.expected, 1e-4f) << c.name;
  }
}

// In the diagonal row the way to the target is (3, 4, 0), 5 long, so a step of 2.5 covers half of
// it and ends at (2.5, 3, 1). A negative limit clamps to zero and must not flip the vector.
TEST(VectorMath, MoveTowardsAndClampMagnitude) {
  struct Case {
    const char* name;
    Vec3 actual, expected;
  };
  const std::vector<Case> cases = {
      {"MoveTowards steps", MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}},
      {"MoveTowards diagonal", MoveTowards({1, 1, 1}, {4, 5, 1}, 2.5f), {2.5f, 3, 1}},
      {"MoveTowards lands on target", MoveTowards({0, 0, 0}, {1, 1, 0}, 5), {1, 1, 0}},
      {"MoveTowards at target", MoveTowards({2, 2, 2}, {2, 2, 2}, 1), {2, 2, 2}},
      {"ClampMagnitude shortens", ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}},
      {"ClampMagnitude leaves short", ClampMagnitude({0, 3, 4}, 6), {0, 3, 4}},
      {"ClampMagnitude negative limit", ClampMagnitude({0, 3, 4}, -1), Vec3::zero()},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(c.actual, c.expected)) << c.name;
}

// Project divides by the squared length, so the normal need not be a unit vector: (3, 4, 5) on (0,
// 2, 0) has dot 8, over 4 is 2, giving (0, 4, 0). Min and Max work on each component separately.
TEST(VectorMath, ProjectionAndReflection) {
  struct Case {
    const char* name;
    Vec3 actual, expected;
  };
  const std::vector<Case> cases = {
      {"Project on a long normal", Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}},
      {"Project on a diagonal", Project({2, 0, 0}, {1, 1, 0}), {1, 1, 0}},
      {"Project on zero", Project({3, 4, 5}, Vec3::zero()), Vec3::zero()},
      {"ProjectOnPlane", ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}},
      {"Reflect off the ground", Reflect({1, -1, 0}, kUp), {1, 1, 0}},
      {"Reflect off a wall", Reflect({0, 0, 2}, Vec3::back()), {0, 0, -2}},
      {"Min", Min({1, 5, -2}, {3, -1, -2}), {1, -1, -2}},
      {"Max", Max({1, 5, -2}, {3, -1, -2}), {3, 5, -2}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(c.actual, c.expected)) << c.name;
}

// Direction and length have separate limits. In "turn and grow" the half turn allowed is more than
// the 90 degrees needed, so the direction stops at the target, while the length goes from 1
// towards 2 by only 0.5.
TEST(VectorMath, RotateTowardsTurnsByRadiansAndStepsLength) {
  constexpr float kQuarter = kPi / 4;
  struct Case {
    const char* name;
    Vec3 current, target;
    float maxRadians, maxMagnitude;
    Vec3 expected;
  };
  const std::vector<Case> cases = {
      {"45 degrees of a right turn", kForward, kRight, kQuarter, 0, {kHalfSqrt2, 0, kHalfSqrt2}},
      {"turn and grow", kForward, kRight * 2, kPi, 0.5f, kRight * 1.5f},
      {"length stops at target", kForward, kRight * 2, kPi, 10, kRight * 2},
      {"keeps length when not allowed to change", kForward * 3, kUp, kPi / 2, 0, kUp * 3},
      {"negative angle turns away", kForward, kRight, -kQuarter, 0, {-kHalfSqrt2, 0, kHalfSqrt2}},
      {"nearly parallel with no turn allowed", kForward, {1e-3f, 0, 1}, 0, 0, kForward},
      {"from zero moves like MoveTowards", Vec3::zero(), kRight * 3, kPi, 1, kRight},
      {"to zero shrinks", kForward * 3, Vec3::zero(), kPi, 1, kForward * 2},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.expected))
        << c.name;
  }
}

// Opposite vectors have no single plane to turn in, so only the length and the 90 degree angle are
// checked, not the side. Up and down are included because their cross with the up axis is zero.
TEST(VectorMath, RotateTowardsOppositeDirectionTurnsAtRightAngles) {
  const std::vector<Vec3> directions = {kForward, kUp, Vec3::down(), {1, 2, 3}};
  for (Vec3 d : directions) {
    const Vec3 turned = RotateTowards(d, -d, kPi / 2, 0);
    EXPECT_NEAR(turned.magnitude(), d.magnitude(), 1e-5f);
    EXPECT_NEAR(Angle(turned, d), 90, 1e-3f);
  }
}

// Lerp holds the factor to 0..1, so 3 gives the end and -2 the start, while LerpUnclamped goes on
// past the ends. Alpha is blended like the other channels: 1 to 0 at half way is 0.5.
TEST(VectorMath, LerpClampsForVectorsAndColours) {
  EXPECT_TRUE(Near(Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.5f), {1, 2, 3}));
  EXPECT_TRUE(Near(Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 3), {2, 4, 6}));
  EXPECT_TRUE(Near(LerpUnclamped(Vec3{0, 0, 0}, Vec3{2, 4, 6}, -1), {-2, -4, -6}));
  EXPECT_EQ(Lerp(Vec2{0, 0}, Vec2{4, 2}, -2), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(Distance(Vec2{1, 1}, Vec2{4, 5}), 5);
  EXPECT_EQ(Lerp(Color::black(), Color{1, 0.5f, 0, 0}, 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(Lerp(Color::black(), Color::white(), 7), Color::white());
}

}  // namespace
}  // namespace zuvo
