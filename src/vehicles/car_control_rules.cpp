/*
 * Computes torque, throttle, yaw, lean, contact outcome and part mass from arguments alone,
 * keeping no state between calls.
 */
#include "vehicles/car_control_rules.h"

#include <algorithm>
#include <cmath>

namespace zuvo::car_control {

namespace {
constexpr float kLeanSpeed = 15;
constexpr float kThrottleSnap = 0.9f;
}  // namespace

float motorTorque(float friction, float accel, float brake, float speed, int wheelCount) {
  const float pull = accel - brake;
  const float torque = friction * pull * speed * static_cast<float>(wheelCount);
  return pull < 0 ? torque * 0.5f : torque;
}

float nextPlayerThrottle(float accel, float acceleration, float dt) {
  if (accel >= kThrottleSnap) return 1;
  return accel + (1 - accel) * std::clamp(acceleration * dt, 0.0f, 1.0f);
}

// Turning weakens with speed: at steering 1 and turnSpeed 3 the rate is 2.95 at a standstill and 2
// from speed 20 on.
float yawRate(float tmpSteer, float turnSpeed, float velMag) {
  return tmpSteer * (turnSpeed - std::clamp(velMag / 20, 0.05f, 1.0f));
}

// At speed 20, steering 1 and tiltAngle 30 this gives 10 * 1 * 30 / 10 = 30 degrees.
float leanDegrees(float velMag, float tmpSteer, float tiltAngle) {
  const float tilttaus = velMag > kLeanSpeed ? tmpSteer : 0.0f;
  return std::clamp(velMag, 0.1f, 10.0f) * tilttaus * tiltAngle / 10;
}

bool contactWrecks(const ContactFacts& f) {
  if (f.roundOver || f.selfIsTank) return false;
  if (f.otherTag == "TrackBorder" || f.otherName == "driver") return false;
  if (f.otherLayer == 11 || f.otherLayer == 14) return false;
  if (f.contactCount <= 0) return false;
  return Dot(f.firstNormal, f.up) < 0.5f;
}

float partMass(float vehicleMass, int partCount, bool isBodyPart) {
  if (isBodyPart) return vehicleMass * 0.8f;
  // With mass 1000 and five parts, each ordinary part gets 200 / 4 = 50.
  return vehicleMass * 0.2f / static_cast<float>(std::max(1, partCount - 1));
}

}  // namespace zuvo::car_control
