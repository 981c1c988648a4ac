/*
 * Rotations are judged mostly by their effect: a quaternion turns a known vector, or is compared
 * with another built by a simpler route. The first tests fix the conventions, +x right, +y up, +z
 * forward and the Euler order, and later tests use Euler to state their expected results, so a
 * failure there can make many others fail. Since q and -q are the same rotation, comparisons go
 * through SameRotation unless an exact identity is required. Much of the rest covers inputs with
 * no unique answer, such as zero vectors, opposite directions and vertical views.
 */
#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include <vector>

#include "math_test_helpers.h"
#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"

namespace zuvo {
namespace {

using test::Near;
using test::SameRotation;

// These name the world axes for the tests below; yaw turns about kUp, pitch about kRight and roll
// about kForward.
const Vec3 kForward = Vec3::forward(), kRight = Vec3::right(), kUp = Vec3::up();

TEST(Quaternion, AxisConventionsOfTheLeftHandedWorld) {
  struct Case {
    const char* name;
    Quat rotation;
    Vec3 input, expected;
  };
  // Roll is applied first, then pitch, then yaw. In the "x then y" row, pitch leaves right alone
  // and yaw carries it to back; yaw first would give back, which pitch then lifts to up.
  const std::vector<Case> cases = {
      {"yaw +90 turns forward to the right", AngleAxis(90, kUp), kForward, kRight},
      {"Euler yaw +90", Euler(0, 90, 0), kForward, kRight},
      {"Euler yaw -90", Euler(0, -90, 0), kForward, Vec3::left()},
      {"Euler yaw 180", Euler(0, 180, 0), kForward, Vec3::back()},
      {"pitch +90 turns the nose down", Euler(90, 0, 0), kForward, Vec3::down()},
      {"roll +90 turns right to up", Euler(0, 0, 90), kRight, kUp},
      // Order checks: each of these lands elsewhere if the axes are applied in another order.
      {"x then y", Euler(90, 90, 0), kRight, Vec3::back()},
      {"z then y", Euler(0, 90, 90), kRight, kUp},
      {"z then x", Euler(90, 0, 90), kRight, kForward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
  }
}

TEST(Quaternion, EulerComposesYawPitchRollAboutWorldAxes) {
  const std::vector<Vec3> angles = {{10, 20, 30}, {-45, 135, 60}, {89, 1, -179}, {200, 300, 10}};
  for (Vec3 e : angles) {
    SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
    // The rightmost factor acts first, so this reads as roll, then pitch, then yaw, each about a
    // fixed world axis. Changing the order of the factors changes the convention.
    const Quat expected = AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
    EXPECT_TRUE(SameRotation(Euler(e), expected));
  }
}

TEST(Quaternion, EulerAnglesReadBackTheSameAnglesInZeroTo360) {
  struct Case {
    Vec3 input, expected;
  };
  // The expected pitches stay within 90 degrees of level, counting 300 as -60 and 330 as -30,
  // because only there is the angle triple unique. Whole turns drop out: 405 reads back as 45 and
  // 720 as 0.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}},          {{10, 20, 30}, {10, 20, 30}},
      {{80, 270, 359}, {80, 270, 359}}, {{300, 180, 90}, {300, 180, 90}},
      {{-30, -90, -10}, {330, 270, 350}}, {{45, 405, 720}, {45, 45, 0}},
      {{0, 0, 400}, {0, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y << ", " << c.input.z);
    const Vec3 e = EulerAngles(Euler(c.input));
    // DeltaAngle compares around the circle, so reading 359.999 where 0 is expected counts as an
    // error of 0.001 and not of nearly 360.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(DeltaAngle(e[i], c.expected[i]), 0.0f, 2e-3f) << i;
  }
}

TEST(Quaternion, EulerAnglesOfAmbiguousRotationsStillRebuildThem) {
  // Pitch beyond 90 and straight up or down have other angle triples for the
  // same rotation; tiny negative angles must not read back as 360.
  const std::vector<Vec3> inputs = {
      {120, 0, 0}, {90, 30, 0}, {-90, 10, 40}, {270, 200, 15}, {0, -1e-5f, -1e-5f}, {-1e-5f, 0, 0}};
  // A pitch of 120 is the same rotation as (60, 180, 180), and at 90 or -90 yaw and roll turn
  // about the same line. The angles themselves are therefore not compared, only their range and
  // the rotation they rebuild.
  for (Vec3 input : inputs) {
    SCOPED_TRACE(testing::Message() << input.x << ", " << input.y << ", " << input.z);
    const Quat q = Euler(input);
    const Vec3 e = EulerAngles(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The upper bound is strict. Adding 360 to -1e-5 rounds to exactly 360 in float, so wrapping
      // by a single addition would fail here.
      EXPECT_LT(e[i], 360.0f);
    }
    EXPECT_TRUE(SameRotation(Euler(e), q, 1e-4f));
  }
}

TEST(Quaternion, AngleAxisWithZeroAxisIsIdentityAndScaledAxisIsNormalised) {
  // A zero axis has no direction, and dividing by its length would give NaN; the result must be
  // exactly identity whatever the angle.
  EXPECT_EQ(AngleAxis(45, Vec3::zero()), Quat::identity());
  EXPECT_TRUE(SameRotation(AngleAxis(30, {0, 5, 0}), AngleAxis(30, kUp)));
}

TEST(Quaternion, AngleIsTheShortestTurnBetweenRotations) {
  struct Case {
    Quat a, b;
    float expected;
  };
  const Quat yaw90 = Euler(0, 90, 0);
  // A turn of 270 is 90 the other way. For q and -q the dot product is -1, so its sign must be
  // ignored to get 0. For 0.01 degrees the dot product rounds to 1 in float, and an arccosine of
  // it would return 0.
  const std::vector<Case> cases = {
      {Quat::identity(), yaw90, 90},
      {Quat::identity(), Euler(0, 270, 0), 90},
      {yaw90, Quat{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w}, 0},  // q and -q
      {Quat::identity(), Euler(0, 180, 0), 180},
      {Quat::identity(), Euler(0.01f, 0, 0), 0.01f},  // small angles stay accurate
  };
  for (const Case& c : cases) EXPECT_NEAR(Angle(c.a, c.b), c.expected, 1e-3f);
}

TEST(Quaternion, FromToRotationMapsFromOntoTo) {
  struct Case {
    Vec3 from, to;
  };
  // The lengths differ on purpose, as only direction may matter. For opposite vectors the cross
  // product is zero and gives no axis, so a perpendicular one has to be chosen; the diagonal pair
  // checks that choice away from the main axes.
  const std::vector<Case> cases = {
      {kForward, kRight}, {{2, 0, 0}, {0, 3, 0}}, {{1, 2, 3}, {-3, 1, 0.5f}},
      {kForward, kForward},                              // same: identity
      {kForward, Vec3::back()}, {kUp, Vec3::down()},     // opposite: half turn
      {{1, 1, 0}, {-1, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y << ", " << c.to.z);
    EXPECT_TRUE(Near(FromToRotation(c.from, c.to) * Normalize(c.from), Normalize(c.to)));
  }
  EXPECT_EQ(FromToRotation(kForward, kForward), Quat::identity());
  // Turning around keeps up: a half turn about y.
  EXPECT_TRUE(Near(FromToRotation(kForward, Vec3::back()) * kUp, kUp));
  // A zero vector points nowhere, so there is no turn to make and identity is expected.
  EXPECT_EQ(FromToRotation(Vec3::zero(), kUp), Quat::identity());
}

TEST(Quaternion, LookRotationBuildsRightAsUpCrossForward) {
  struct Case {
    Vec3 forward, up;
  };
  // Some of these up vectors are neither unit length nor perpendicular to forward; up is only a
  // hint for the roll.
  const std::vector<Case> cases = {
      {kForward, kUp}, {kRight, kUp}, {{1, 1, 1}, kUp}, {{0, -2, 5}, {0, 3, 0}}, {{3, 0, -4}, kRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
    const Quat q = LookRotation(c.forward, c.up);
    const Vec3 f = Normalize(c.forward);
    // Right comes from the hint and forward, and the true up is then rebuilt from forward and
    // right. Swapping the operands of either cross product would flip that axis.
    const Vec3 r = Normalize(Cross(c.up, f));
    EXPECT_TRUE(Near(q * kForward, f));
    EXPECT_TRUE(Near(q * kRight, r));
    EXPECT_TRUE(Near(q * kUp, Cross(f, r)));
  }
  // Without an up argument the result must match a plain yaw, so world up is the default.
  EXPECT_TRUE(SameRotation(LookRotation(kRight), Euler(0, 90, 0)));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
  struct Case {
    const char* name;
    Vec3 forward, up;
    Quat expected;
  };
  // When up is zero or parallel to forward, up cross forward is zero and cannot give a right axis.
  // The expected fallback is the direct turn from +z to the requested direction. A forward of
  // length 1e-7 counts as zero.
  const std::vector<Case> cases = {
      {"zero forward", Vec3::zero(), kUp, Quat::identity()},
      {"tiny forward", {1e-7f, 0, 0}, kUp, Quat::identity()},
      {"forward along up", {0, 4, 0}, kUp, FromToRotation(kForward, kUp)},
      {"forward against up", Vec3::down(), kUp, FromToRotation(kForward, Vec3::down())},
      {"forward against a forward up", Vec3::back(), kForward, FromToRotation(kForward, Vec3::back())},
      {"zero up", kRight, Vec3::zero(), FromToRotation(kForward, kRight)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat q = LookRotation(c.forward, c.up);
    EXPECT_TRUE(SameRotation(q, c.expected));
    // The zero and tiny forward rows are left out, since identity does not turn +z towards them;
    // their squared lengths are 0 and about 1e-14.
    if (c.forward.sqrMagnitude() > 1e-6f) {
      EXPECT_TRUE(Near(q * kForward, Normalize(c.forward)));
    }
  }
}

TEST(Quaternion, SlerpClampsAndTakesTheShortWay) {
  const Quat yaw90 = Euler(0, 90, 0);
  const Quat minusYaw90{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};  // same rotation, other sign
  struct Case {
    const char* name;
    Quat a, b;
    float t;
    Quat expected;
  };
  // For the negated end, the sign must be flipped before blending; otherwise the midpoint would
  // lie on the long way round, at yaw -135 instead of 45. Nearly equal ends matter because the
  // sine of the angle between them, the usual divisor, is close to zero.
  const std::vector<Case> cases = {
      {"midpoint", Quat::identity(), yaw90, 0.5f, Euler(0, 45, 0)},
      {"quarter", Quat::identity(), yaw90, 0.25f, Euler(0, 22.5f, 0)},
      {"t below 0 clamps", Quat::identity(), yaw90, -1.0f, Quat::identity()},
      {"t above 1 clamps", Quat::identity(), yaw90, 2.0f, yaw90},
      {"negated end", Quat::identity(), minusYaw90, 0.5f, Euler(0, 45, 0)},
      {"270 degrees goes back 90", Quat::identity(), Euler(0, 270, 0), 0.5f, Euler(0, -45, 0)},
      {"nearly equal", Quat::identity(), Euler(0, 1, 0), 0.5f, Euler(0, 0.5f, 0)},
      {"general", Euler(10, 20, 30), Euler(-40, 100, 5), 1.0f, Euler(-40, 100, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameRotation(Slerp(c.a, c.b, c.t), c.expected));
  }
  // Unclamped, t = 2 continues the 90 degree turn to 180, and t = -0.5 runs it backwards to -45.
  EXPECT_TRUE(SameRotation(SlerpUnclamped(Quat::identity(), yaw90, 2.0f), Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(SlerpUnclamped(Quat::identity(), yaw90, -0.5f), Euler(0, -45, 0)));
}

TEST(Quaternion, LerpIsNormalisedClampedAndFlipsHemispheres) {
  const Quat yaw90 = Euler(0, 90, 0);
  const Quat minusYaw90{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
  struct Case {
    Quat b;
    float t;
    Quat expected;
  };
  // Only the midpoint and the ends are listed, because there a normalised lerp agrees with a
  // slerp. At t = 0.25 it would give a yaw of about 21.6 instead of 22.5.
  const std::vector<Case> cases = {
      {yaw90, 0.5f, Euler(0, 45, 0)},  // symmetric, so nlerp hits the true midpoint
      {minusYaw90, 0.5f, Euler(0, 45, 0)},
      {yaw90, 3.0f, yaw90},
      {yaw90, -3.0f, Quat::identity()},
  };
  for (const Case& c : cases) {
    const Quat q = Lerp(Quat::identity(), c.b, c.t);
    // The plain average of identity and yaw90 has a squared length of about 0.854, so this fails
    // if normalising is left out.
    EXPECT_NEAR(Dot(q, q), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(q, c.expected));
  }
}

TEST(Quaternion, RotateTowardsStepsByDegreesWithoutOvershoot) {
  const Quat yaw90 = Euler(0, 90, 0);
  struct Case {
    Quat from, to;
    float maxDegrees;
    Quat expected;
  };
  // The step is capped at the remaining angle, so 500 degrees still lands on yaw90. When both
  // rotations are equal that angle is 0, and a fraction computed as step over angle must not be
  // used.
  const std::vector<Case> cases = {
      {Quat::identity(), yaw90, 30, Euler(0, 30, 0)},
      {Quat::identity(), yaw90, 90, yaw90},
      {Quat::identity(), yaw90, 500, yaw90},
      {Quat::identity(), yaw90, 0, Quat::identity()},
      {Quat::identity(), yaw90, -30, Euler(0, -30, 0)},  // negative turns away
      {Quat::identity(), Euler(0, 270, 0), 30, Euler(0, -30, 0)},  // the short way
      {yaw90, yaw90, 10, yaw90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxDegrees);
    EXPECT_TRUE(SameRotation(RotateTowards(c.from, c.to, c.maxDegrees), c.expected));
  }
}

TEST(Quaternion, NormalizeOfZeroIsIdentity) {
  EXPECT_EQ(Normalize(Quat{0, 0, 0, 0}), Quat::identity());
  // {0, 2, 0, 2} divided by its length gives 0.7071 for y and w, the sine and cosine of 45
  // degrees, which is a yaw of 90.
  EXPECT_TRUE(SameRotation(Normalize(Quat{0, 2, 0, 2}), Euler(0, 90, 0)));
}

}  // namespace
}  // namespace zuvo
