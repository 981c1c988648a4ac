/*
 * Steps a car's grip, travel vector and speed by one frame and keeps no state: the caller stores
 * each result and passes it back. driftAngle helps nextFriction decide which grip to ease toward,
 * and the friction value both scales and paces the turn in nextTravel.
 */
#include "vehicles/grip_model.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"

namespace zuvo::grip {

float driftAngle(Vec3 travel, Vec3 forward) {
  const double lengths = std::sqrt(static_cast<double>(travel.sqrMagnitude()) * forward.sqrMagnitude());
  if (lengths < 1e-15) return 0;
  // Rounding can push the quotient slightly past 1, where acos returns NaN.
  const double cosine = std::fmax(-1.0, std::fmin(1.0, Dot(travel, forward) / lengths));
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

float nextFriction(float friction, const GripRates& rates, bool steeringHeld, bool blocked, Vec3 travel, Vec3 forward,
                   float dt) {
  if (steeringHeld && !blocked && driftAngle(travel, forward) < rates.angleLimit)
    return Lerp(friction, rates.sideFriction, rates.deceleration * dt);
  return Lerp(friction, rates.initFriction, rates.acceleration * dt);
}

Vec3 nextTravel(Vec3 travel, Vec3 forward, float friction, float dt) {
  return Lerp(travel, forward * friction, friction * friction * dt);
}

float regainSpeed(float speed, float topSpeed, float acceleration, float dt) {
  // Easing alone would only creep toward the top; a speed already above it drops to it at once.
  if (topSpeed - speed > 0.1f) return Lerp(speed, topSpeed, acceleration * dt);
  return topSpeed;
}

bool marksTheGround(float steer, Vec3 travel, float friction) {
  const float slow = 0.8f * friction;
  return std::fabs(steer) > 0.7f || travel.sqrMagnitude() < slow * slow;
}

}  // namespace zuvo::grip
