#pragma once
// Vector and colour helpers on top of the value types in vector.h. Angles are
// in degrees unless the name or parameter says radians.
#include "platform/math/mathf.h"
#include "platform/math/vector.h"

namespace zuvo {

// Vectors shorter than this count as zero: they have no usable direction.
inline constexpr float kMinDirectionLength = 1e-5f;

// ---- Vec3 ----

// Unit vector in the direction of v, or zero when v is shorter than kMinDirectionLength.
Vec3 Normalize(Vec3 v);
// Unsigned angle between two directions, 0..180; 0 when either is (nearly) zero.
float Angle(Vec3 from, Vec3 to);
// Angle signed by which side of `axis` the turn from `from` to `to` lies:
// SignedAngle(forward, right, up) is +90 (a right turn), SignedAngle(right, forward, up) is -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Moves current towards target by at most maxDistanceDelta without overshooting.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
// Turns current towards target by at most maxRadiansDelta and moves its length
// towards target's by at most maxMagnitudeDelta. A negative angle turns away.
// If either vector is (nearly) zero it moves like MoveTowards by maxMagnitudeDelta.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadiansDelta, float maxMagnitudeDelta);
// v shortened to at most maxLength (a negative limit counts as 0).
Vec3 ClampMagnitude(Vec3 v, float maxLength);
// Component of v along onNormal (any length); zero when onNormal is (nearly) zero.
Vec3 Project(Vec3 v, Vec3 onNormal);
// v without its component along planeNormal.
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
// Mirrors direction off a surface with unit normal `normal`.
constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) {
  return direction - normal * (2.0f * Dot(normal, direction));
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

// ---- Vec2 ----

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
Vec2 Normalize(Vec2 v);
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// ---- Color ----

constexpr Color LerpUnclamped(Color a, Color b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

}  // namespace zuvo
