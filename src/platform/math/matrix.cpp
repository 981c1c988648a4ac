/*
 * Builds and applies transforms for column vectors: in a * b, b acts first. The products are
 * written out here, while inversion and the projections go through glm by way of ToGlm and
 * FromGlm. The view matrix is put together from LookRotation and TRS.
 */
#include "platform/math/matrix.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace zuvo {

namespace {

// Both types store 16 column-major floats.
glm::mat4 ToGlm(const Mat4& a) { return glm::make_mat4(a.m.data()); }
Mat4 FromGlm(const glm::mat4& g) {
  Mat4 a;
  std::memcpy(a.m.data(), glm::value_ptr(g), sizeof(a.m));
  return a;
}

}  // namespace

// q must be of unit length, as nothing here normalises it and any other length would distort the
// axes. The bottom row is never written: it stays 0, 0, 0, 1 from the default identity.
Mat4 Mat4::TRS(Vec3 position, Quat q, Vec3 scale) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Mat4 r;
  // Columns are the rotated, scaled axes.
  r(0, 0) = (1 - 2 * (yy + zz)) * scale.x;
  r(1, 0) = 2 * (xy + wz) * scale.x;
  r(2, 0) = 2 * (xz - wy) * scale.x;
  r(0, 1) = 2 * (xy - wz) * scale.y;
  r(1, 1) = (1 - 2 * (xx + zz)) * scale.y;
  r(2, 1) = 2 * (yz + wx) * scale.y;
  r(0, 2) = 2 * (xz + wy) * scale.z;
  r(1, 2) = 2 * (yz - wx) * scale.z;
  r(2, 2) = (1 - 2 * (xx + yy)) * scale.z;
  r(0, 3) = position.x;
  r(1, 3) = position.y;
  r(2, 3) = position.z;
  return r;
}

Mat4 Mat4::operator*(const Mat4& b) const {
  // Has to start from zero, because the loop accumulates and a default Mat4 is the identity.
  Mat4 r = zero();
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 4; ++k) r(row, col) += (*this)(row, k) * b(k, col);
  return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
  const Mat4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  const Vec4 h = *this * Vec4{p.x, p.y, p.z, 1.0f};
  // A point on the camera plane has no projection; leave it undivided rather than infinite.
  const float w = h.w != 0.0f ? h.w : 1.0f;
  return {h.x / w, h.y / w, h.z / w};
}

Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
  const Vec4 h = *this * Vec4{p.x, p.y, p.z, 1.0f};
  return {h.x, h.y, h.z};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  // With w = 0 the translation column drops out.
  const Vec4 h = *this * Vec4{v.x, v.y, v.z, 0.0f};
  return {h.x, h.y, h.z};
}

Mat4 Mat4::transpose() const {
  Mat4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) r(row, col) = (*this)(col, row);
  return r;
}

Mat4 Mat4::inverse() const {
  const glm::mat4 g = ToGlm(*this);
  // Only an exact zero counts as singular. Very small scales can get there by underflow: a uniform
  // 1e-16 has determinant 1e-48, below the smallest float.
  if (glm::determinant(g) == 0.0f) return zero();
  return FromGlm(glm::inverse(g));
}

Mat4 PerspectiveLH(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  // glm takes the vertical field of view in radians.
  return FromGlm(glm::perspectiveLH_NO(fovYDegrees * kDeg2Rad, aspect, nearPlane, farPlane));
}

Mat4 OrthographicLH(float left, float right, float bottom, float top, float nearPlane,
                    float farPlane) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Mat4 LookAtLH(Vec3 eye, Vec3 target, Vec3 up) {
  // The inverse of the camera's own transform. LookRotation builds the same
  // basis as glm::lookAtLH but copes with eye == target and up along the view.
  const Quat toView = LookRotation(target - eye, up).inverse();
  // TRS rotates before it translates, so the eye has to be rotated too: p becomes R * p - R * eye,
  // which puts the eye at the origin. For an eye at (0, 0, -10) looking at the origin with up =
  // +y, R is the identity, the translation is (0, 0, 10) and the target lands at z = 10.
  return Mat4::TRS(-(toView * eye), toView, Vec3::one());
}

}  // namespace zuvo
