/*
 * Mat4 is tested through what it does to points as well as through its elements. Transforms built
 * by TRS are inverted, multiplied and compared with the same steps done by vector and quaternion
 * operations. The view and projection builders are then checked by sending known points through
 * them, with GLM as a second reference for LookAtLH. The conventions held fixed are column
 * vectors, column-major storage, a left-handed view along +z and clip depth from -1 to 1.
 */
#include "platform/math/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "math_test_helpers.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace zuvo {
namespace {

using test::Near;

::testing::AssertionResult MatrixNear(const Mat4& a, const Mat4& b, float tolerance = 1e-5f) {
  // The tolerance is absolute and applies to each element. Only the first mismatch is reported;
  // its index counts down the columns, so 12 is the x translation.
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tolerance) {
      return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

struct Transform {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// No scale here may be zero, since a singular matrix has no inverse to multiply back to identity.
// The uneven scale matters too: with it, the inverse of the upper 3x3 part is not simply its
// transpose.
const std::vector<Transform> kTransforms = {
    {{0, 0, 0}, Quat::identity(), {1, 1, 1}},
    {{1, 2, 3}, Euler(0, 90, 0), {1, 1, 1}},
    {{-5, 0.5f, 12}, Euler(30, -60, 15), {2, 0.5f, 3}},
    {{100, -40, 7}, Euler(170, 10, 280), {-1, 1, 1}},  // mirrored
};

TEST(Matrix, TrsTimesInverseIsIdentity) {
  for (const Transform& t : kTransforms) {
    const Mat4 m = Mat4::TRS(t.position, t.rotation, t.scale);
    // Both orders are tried, with a looser tolerance because translations up to 100 magnify the
    // rounding error.
    EXPECT_TRUE(MatrixNear(m * m.inverse(), Mat4::identity(), 1e-4f));
    EXPECT_TRUE(MatrixNear(m.inverse() * m, Mat4::identity(), 1e-4f));
  }
}

TEST(Matrix, TrsTransformsLikeScaleThenRotateThenMove) {
  const std::vector<Vec3> points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-2, 3, 0.5f}};
  for (const Transform& t : kTransforms) {
    const Mat4 m = Mat4::TRS(t.position, t.rotation, t.scale);
    for (Vec3 p : points) {
      // Scaling must come first, along the object's own axes; with uneven scale, rotating first
      // gives another point. MultiplyVector is expected to stop here, without the translation.
      const Vec3 scaledRotated = t.rotation * Scale(t.scale, p);
      EXPECT_TRUE(Near(m.MultiplyPoint(p), t.position + scaledRotated, 1e-4f));
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), t.position + scaledRotated, 1e-4f));
      EXPECT_TRUE(Near(m.MultiplyVector(p), scaledRotated, 1e-4f));
    }
  }
}

TEST(Matrix, ProductAppliesTheRightHandSideFirst) {
  const Mat4 move = Mat4::TRS({10, 0, 0}, Quat::identity(), Vec3::one());
  const Mat4 yaw = Mat4::TRS(Vec3::zero(), Euler(0, 90, 0), Vec3::one());
  // Turn, then move: forward becomes right, then shifts.
  EXPECT_TRUE(Near((move * yaw).MultiplyPoint(Vec3::forward()), {11, 0, 0}));
  // Move, then turn about the origin: (10, 0, 1) turns to (1, 0, -10).
  EXPECT_TRUE(Near((yaw * move).MultiplyPoint(Vec3::forward()), {1, 0, -10}));
}

TEST(Matrix, LayoutIsColumnMajorWithTranslationLast) {
  const Mat4 m = Mat4::TRS({4, 5, 6}, Quat::identity(), Vec3::one());
  // The index is column * 4 + row, so row 0 of column 3 is element 12. Transposed, it becomes row
  // 3 of column 0, element 3.
  EXPECT_EQ(m.data()[12], 4);
  EXPECT_EQ(m.data()[13], 5);
  EXPECT_EQ(m.data()[14], 6);
  EXPECT_EQ(m(0, 3), 4);
  const Mat4 t = m.transpose();
  EXPECT_EQ(t(3, 0), 4);
  EXPECT_EQ(t.data()[3], 4);
  EXPECT_EQ(t.transpose(), m);
}

TEST(Matrix, SingularInverseIsZero) {
  // A y scale of 0 flattens space onto a plane, so the determinant is 0. The inverse must then be
  // exactly zero, with no infinities or NaN.
  const Mat4 flat = Mat4::TRS({1, 2, 3}, Euler(10, 20, 30), {1, 0, 1});
  EXPECT_EQ(flat.inverse(), Mat4::zero());
}

TEST(Matrix, LookAtPutsTheTargetOnPositiveZ) {
  struct Case {
    Vec3 eye, target;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 5}}, {{0, 10, -10}, {0, 0, 0}}, {{3, 1, 4}, {-1, 5, 9}}, {{0, 0, 0}, {-7, 0, 0}},
  };
  for (const Case& c : cases) {
    const Mat4 view = LookAtLH(c.eye, c.target, Vec3::up());
    // A view matrix keeps distances, so the target's depth equals its distance from the eye: about
    // 14.14 for the second case.
    EXPECT_TRUE(Near(view.MultiplyPoint(c.target), {0, 0, Distance(c.eye, c.target)}, 1e-4f));
    EXPECT_TRUE(Near(view.MultiplyPoint(c.eye), Vec3::zero(), 1e-4f));
  }
  // A camera at the origin looking down +z sees +x on its right and +y above.
  const Mat4 view = LookAtLH(Vec3::zero(), Vec3::forward(), Vec3::up());
  // The target alone lies on the axis and would not reveal a mirrored x or y; this off-axis point
  // does.
  EXPECT_TRUE(Near(view.MultiplyPoint({1, 2, 3}), {1, 2, 3}));
}

TEST(Matrix, LookAtMatchesGlmAndSurvivesDegenerateInput) {
  const glm::mat4 expected = glm::lookAtLH(glm::vec3(3, 1, 4), glm::vec3(-1, 5, 9), glm::vec3(0, 1, 0));
  Mat4 glmView;
  // GLM also stores columns one after another, so elements copy across index for index.
  for (int i = 0; i < 16; ++i) glmView.m[i] = glm::value_ptr(expected)[i];
  EXPECT_TRUE(MatrixNear(LookAtLH({3, 1, 4}, {-1, 5, 9}, Vec3::up()), glmView));

  // With eye and target equal there is no direction to look in, and the view falls back to moving
  // the eye to the origin without turning.
  const Mat4 same = LookAtLH({1, 2, 3}, {1, 2, 3}, Vec3::up());
  EXPECT_TRUE(MatrixNear(same, Mat4::TRS({-1, -2, -3}, Quat::identity(), Vec3::one())));
  // Looking along up leaves the sideways axis undefined, so only the target's depth is checked,
  // not the roll.
  const Mat4 straightDown = LookAtLH({0, 10, 0}, Vec3::zero(), Vec3::up());
  EXPECT_TRUE(Near(straightDown.MultiplyPoint(Vec3::zero()), {0, 0, 10}, 1e-4f));
}

TEST(Matrix, PerspectiveMapsTheLeftHandedFrustumToClipSpace) {
  const float fov = 60, aspect = 16.0f / 9, nearPlane = 0.3f, farPlane = 1000;
  const Mat4 p = PerspectiveLH(fov, aspect, nearPlane, farPlane);
  // This is the half height at distance 1, tan(30 degrees) = 0.577, so at d = 50 the top edge is
  // about 28.9 up.
  const float halfHeight = std::tan(fov * 0.5f * kDeg2Rad);
  const float d = 50;
  struct Case {
    const char* name;
    Vec3 view, ndc;
  };
  const std::vector<Case> cases = {
      {"near centre", {0, 0, nearPlane}, {0, 0, -1}},
      {"far centre", {0, 0, farPlane}, {0, 0, 1}},
      {"top edge", {0, halfHeight * d, d}, {0, 1, 0}},
      {"right edge", {halfHeight * aspect * d, 0, d}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 ndc = p.MultiplyPoint(c.view);
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4f);
    EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4f);
    // A z of 0 marks the edge rows, whose depth is not checked. Depth is not linear: at distance
    // 50 it is already about 0.99.
    if (c.ndc.z != 0) {
      EXPECT_NEAR(ndc.z, c.ndc.z, 1e-4f);
    }
  }
}

TEST(Matrix, OrthographicMapsTheBoxToClipSpace) {
  // The box is off centre, so its offsets are tested too: its middle is x = (-4 + 6) / 2 = 1, y =
  // 1 and z = 50.25.
  const Mat4 o = OrthographicLH(-4, 6, -1, 3, 0.5f, 100);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -1, 0.5f}), {-1, -1, -1}, 1e-5f));
  EXPECT_TRUE(Near(o.MultiplyPoint({6, 3, 100}), {1, 1, 1}, 1e-5f));
  EXPECT_TRUE(Near(o.MultiplyPoint({1, 1, 50.25f}), {0, 0, 0}, 1e-5f));
}

}  // namespace
}  // namespace zuvo
