#include "platform/math/quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"

namespace zuvo {

namespace {

// Dot products above this treat two rotations or directions as the same.
constexpr float kSameDot = 1.0f - 1e-6f;

// Maps any finite angle in degrees into [0, 360).
float WrapDegrees(float degrees) { return Repeat(degrees, 360.0f); }

// Quaternion of the rotation whose matrix has columns right, up and forward
// (orthonormal, right-handed in the algebraic sense: right x up = forward).
Quat FromBasis(Vec3 r, Vec3 u, Vec3 f) {
  // Matrix elements m<row><col>; columns are r, u, f.
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // Divide by the largest of the four candidates to stay accurate.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;  // 4x
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;  // 4y
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;  // 4z
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quat Scaled(Quat q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quat Added(Quat a, Quat b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Quat Negated(Quat q) { return {-q.x, -q.y, -q.z, -q.w}; }

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 n = Normalize(axis);
  if (n == Vec3::zero()) return Quat::identity();
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3::up()) * AngleAxis(x, Vec3::right()) * AngleAxis(z, Vec3::forward());
}

Vec3 EulerAngles(Quat q) {
  q = Normalize(q);
  // Rotation matrix elements needed below. For R = Ry * Rx * Rz:
  //   m12 = -sin x,  m02 = sin y cos x,  m22 = cos y cos x,
  //   m10 = cos x sin z,  m11 = cos x cos z.
  const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

  const float cosX = std::sqrt(m02 * m02 + m22 * m22);
  const float x = std::atan2(-m12, cosX);
  float y, z;
  if (cosX > 1e-6f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Pitched straight up or down: y and z turn about the same axis, so put it all in y.
    y = std::atan2(-m20, m00);
    z = 0.0f;
  }
  return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

Quat Normalize(Quat q) {
  const float length = std::sqrt(Dot(q, q));
  if (length < kMinDirectionLength) return Quat::identity();
  return Scaled(q, 1.0f / length);
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(Quat a, Quat b) {
  // The rotation taking a to b; its angle is 2 atan2(|xyz|, |w|), accurate near zero.
  const Quat d = a.conjugate() * b;
  const float sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.0f * std::atan2(sinHalf, std::fabs(d.w)) * kRad2Deg;
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalize(from);
  const Vec3 b = Normalize(to);
  if (a == Vec3::zero() || b == Vec3::zero()) return Quat::identity();
  const float d = Dot(a, b);
  if (d >= kSameDot) return Quat::identity();
  if (d <= -kSameDot) {
    // Half a turn about an axis at right angles to `from`: the vertical one
    // where possible, so +z to -z turns about y instead of flipping over.
    Vec3 axis = ProjectOnPlane(Vec3::up(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = ProjectOnPlane(Vec3::right(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vec3 c = Cross(a, b);
  return Normalize(Quat{c.x, c.y, c.z, 1.0f + d});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalize(forward);
  if (f == Vec3::zero()) return Quat::identity();
  const Vec3 r = Normalize(Cross(up, f));
  if (r == Vec3::zero()) return FromToRotation(Vec3::forward(), f);
  return FromBasis(r, Cross(f, r), f);
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {  // q and -q are the same rotation; go the short way
    b = Negated(b);
    d = -d;
  }
  if (d > 0.9995f) {
    // Nearly equal: sin(theta) is too small to divide by, and nlerp is exact enough.
    return Normalize(Added(Scaled(a, 1.0f - t), Scaled(b, t)));
  }
  const float theta = std::acos(std::min(d, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Normalize(Added(Scaled(a, wa), Scaled(b, wb)));
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  if (Dot(a, b) < 0.0f) b = Negated(b);
  return Normalize(Added(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace zuvo
