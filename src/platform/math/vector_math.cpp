#include "platform/math/vector_math.h"

#include <algorithm>
#include <cmath>

namespace zuvo {

namespace {

constexpr float kMinDirectionLengthSqr = kMinDirectionLength * kMinDirectionLength;

// A unit vector at right angles to the unit vector `dir`: its right-hand side
// when seen with y up, or +x/-x for vertical directions.
Vec3 AnyPerpendicular(Vec3 dir) {
  Vec3 side = Cross(Vec3::up(), dir);
  if (side.sqrMagnitude() < kMinDirectionLengthSqr) side = Cross(dir, Vec3::forward());
  return Normalize(side);
}

}  // namespace

Vec3 Normalize(Vec3 v) {
  const float length = v.magnitude();
  return length > kMinDirectionLength ? v / length : Vec3::zero();
}

Vec2 Normalize(Vec2 v) {
  const float length = v.magnitude();
  return length > kMinDirectionLength ? v / length : Vec2{};
}

float Angle(Vec3 from, Vec3 to) {
  if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-15f) return 0.0f;
  // atan2 of |cross| and dot stays accurate for nearly parallel vectors, where acos does not.
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * kRad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
  const Vec3 delta = target - current;
  const float distanceSqr = delta.sqrMagnitude();
  if (distanceSqr == 0.0f ||
      (maxDistanceDelta >= 0.0f && distanceSqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta * (maxDistanceDelta / std::sqrt(distanceSqr));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float currentLength = current.magnitude();
  const float targetLength = target.magnitude();
  if (currentLength <= kMinDirectionLength || targetLength <= kMinDirectionLength) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vec3 from = current / currentLength;
  const Vec3 to = target / targetLength;
  const float length = MoveTowards(currentLength, targetLength, maxMagnitudeDelta);

  const float cosAngle = Dot(from, to);
  const Vec3 toward = to - from * cosAngle;  // in the turning plane, length sin(angle)
  const float sinAngle = toward.magnitude();
  if (std::atan2(sinAngle, cosAngle) <= maxRadiansDelta) return to * length;

  // Taking out what is left along `from` keeps the side exact when `toward` is
  // mostly rounding error. Opposite directions have no turning plane at all;
  // then any perpendicular is a shortest way.
  Vec3 side = Normalize(toward - from * Dot(from, toward));
  if (side == Vec3::zero()) side = AnyPerpendicular(from);
  const Vec3 dir = from * std::cos(maxRadiansDelta) + side * std::sin(maxRadiansDelta);
  return dir * length;
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
  maxLength = std::max(maxLength, 0.0f);
  const float lengthSqr = v.sqrMagnitude();
  if (lengthSqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(lengthSqr));
}

Vec3 Project(Vec3 v, Vec3 onNormal) {
  const float normalSqr = onNormal.sqrMagnitude();
  if (normalSqr < kMinDirectionLengthSqr) return Vec3::zero();
  return onNormal * (Dot(v, onNormal) / normalSqr);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }

}  // namespace zuvo
