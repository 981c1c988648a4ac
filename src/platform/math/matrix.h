#pragma once
// 4x4 transform and projection matrices, column-major as OpenGL takes them.
// Views are left-handed like the rest of the game: the camera looks down +z.
#include <array>

#include "platform/math/vector.h"

namespace zuvo {

struct Mat4 {
  // Element (row, col) is m[col * 4 + row]. Default constructed: identity.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Mat4 identity() { return {}; }
  static constexpr Mat4 zero() {
    Mat4 z;
    z.m.fill(0.0f);
    return z;
  }
  // Scales, then rotates, then translates.
  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  const float* data() const { return m.data(); }
  constexpr bool operator==(const Mat4&) const = default;

  Mat4 operator*(const Mat4& b) const;
  Vec4 operator*(Vec4 v) const;
  // Transforms a point including the perspective divide (for projections).
  Vec3 MultiplyPoint(Vec3 p) const;
  // Transforms a point by an affine matrix: rotation, scale and translation only.
  Vec3 MultiplyPoint3x4(Vec3 p) const;
  // Transforms a direction: no translation.
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 transpose() const;
  // The zero matrix when this one is singular.
  Mat4 inverse() const;
};

// Left-handed perspective projection to OpenGL clip space (depth -1 at near, +1 at far).
// Needs aspect > 0 and nearPlane != farPlane.
Mat4 PerspectiveLH(float fovYDegrees, float aspect, float nearPlane, float farPlane);
// Left-handed orthographic projection to OpenGL clip space.
Mat4 OrthographicLH(float left, float right, float bottom, float top, float nearPlane,
                    float farPlane);
// View matrix for a camera at eye looking at target: target ends up on +z in view
// space, with up as close to +y as the view allows. Same degenerate cases as LookRotation.
Mat4 LookAtLH(Vec3 eye, Vec3 target, Vec3 up);

}  // namespace zuvo
