/*
 * Turns steering, speed and touch readings into throttle, wheel angle, tyre grip and body lean.
 * Nothing is stored here, so the caller passes the last stiffness back in to continue its easing.
 */
#include "vehicles/moon_car_ctrl_handling.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace zuvo::moon_handling {

namespace {
constexpr float kFullLock = 35;
constexpr float kFullLockUpTo = 15;
constexpr float kHardSteer = 0.5f;
constexpr float kThrottleSteering = 0.4f;
}  // namespace

float throttleFor(float steer) { return std::fabs(steer) < kHardSteer ? 1.0f : kThrottleSteering; }

float steerAngleFor(float steer, float speed) {
  // The lower clamp also covers standstill and negative speed; at speed 30 full steering gives 35
  // / 2 = 17.5 degrees.
  return steer * kFullLock / std::clamp(speed / kFullLockUpTo, 1.0f, 20.0f);
}

float nextSidewaysStiffness(float current, const GripEase& ease, float speed, int topSpeed, float physicsStep) {
  if (speed > static_cast<float>(topSpeed) * 0.5f) return Lerp(current, ease.fast, physicsStep * ease.loseRate);
  return Lerp(current, ease.slow, physicsStep * ease.recoverRate);
}

float leanDegrees(float steer, float speed, int topSpeed, int touches, float tiltAngle) {
  if (touches > 1) return 0;
  const float tilttaus = speed > static_cast<float>(topSpeed / 10) ? steer : 0.0f;
  // With steer 1, tiltAngle 15 and speed 5 the lean is 15 * 5 / 10 = 7.5 degrees.
  return tilttaus * tiltAngle * std::clamp(speed, 0.1f, 10.0f) / 10;
}

}  // namespace zuvo::moon_handling
