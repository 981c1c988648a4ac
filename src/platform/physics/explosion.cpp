/*
 * Computes the force an explosion puts on a body, zero beyond a positive radius or for non-finite
 * input.
 */
#include "platform/physics/explosion.h"

#include <cmath>

namespace zuvo::physics {

Vec3 explosionForce(Vec3 centreOfMass, float strength, Vec3 centre, float radius, float upwardsModifier) {
  if (!std::isfinite(strength) || !std::isfinite(radius) || !std::isfinite(upwardsModifier)) return {};
  const float d = Distance(centreOfMass, centre);
  if (!std::isfinite(d)) return {};
  if (radius > 0 && d > radius) return {};
  // Strength 100 and radius 10 give 60 at distance 4; without a positive radius there is no
  // falloff.
  const float magnitude = radius > 0 ? strength * (1.0f - d / radius) : strength;
  const Vec3 from = centre - Vec3::up() * upwardsModifier;
  const Vec3 offset = centreOfMass - from;
  const float length = offset.magnitude();
  const Vec3 direction = length > 1e-6f ? offset / length : Vec3::up();
  return direction * magnitude;
}

}  // namespace zuvo::physics
