/*
 * Eases a key-driven axis toward its target in steps scaled by frame time, and rescales analogue
 * readings around a dead zone.
 */
#include "platform/input/key_axis.h"

#include <algorithm>
#include <cmath>

namespace zuvo {
namespace {
float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void KeyAxis::update(float direction, float dt) {
  if (!(dt > 0)) return;  // a zero or bad delta holds the value
  if (direction > 0 || direction < 0) {
    const float target = direction > 0 ? 1.0f : -1.0f;
    // From -0.6 with direction +1 and dt 0.1, the value goes to 0 and then to 0.3.
    if (value_ * target < 0) value_ = 0;  // reversal: snap through zero
    value_ = moveTowards(value_, target, kSensitivity * dt);
  } else {
    value_ = moveTowards(value_, 0.0f, kGravity * dt);
  }
}

float applyDeadZone(float value, float zone) {
  if (std::isnan(value)) return 0;
  const float magnitude = std::fabs(value);
  if (magnitude < zone) return 0;
  // With zone 0.19, a reading of 0.595 gives 0.405 / 0.81 = 0.5.
  const float scaled = std::min((magnitude - zone) / (1.0f - zone), 1.0f);
  return value < 0 ? -scaled : scaled;
}

}  // namespace zuvo
