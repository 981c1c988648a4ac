/*
 * Scalar maths built in layers. Repeat does the wrapping for PingPong and DeltaAngle, DeltaAngle
 * gives the angle functions their short way round, and the integer roundings all end in
 * ClampedFloatToInt. State between calls lives only in SmoothDamp's velocity argument and in
 * RateOfChange.
 */
#include "platform/math/mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zuvo {

float InverseLerp(float a, float b, float value) {
  // Guards the division. A reversed range also works: a = 10, b = 0, value = 2.5 gives -7.5 / -10
  // = 0.75.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The denormal floor keeps the tolerance above zero, so that 0 and 0 pass the strict comparison.
  const float tolerance =
      std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(b - a) < tolerance;
}

float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // fmod is exact, so this gives the same bits on every platform.
  float r = std::fmod(t, length);
  if (r < 0.0f) r += length;
  // A tiny negative remainder rounds up to length itself; that is 0 on the circle.
  return r >= length ? 0.0f : r;
}

float PingPong(float t, float length) {
  // For t = 5 and length = 3, Repeat(5, 6) is 5, and 3 - |5 - 3| gives 1.
  return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 by 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // Cheap, accurate approximation of exp(-omega * dt).
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float maxChange = maxSpeed * smoothTime;
  // Caps the distance the spring sees. With maxSpeed 10 and smoothTime 0.5, going from 0 to 100
  // gives change = -5 and a limitedTarget of 5.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float limitedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = limitedTarget + (change + temp) * decay;

  // Never overshoot: once past the target, stop on it.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

int ClampedFloatToInt(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exactly representable; INT_MAX itself is not.
  if (f >= 2147483648.0f) return INT_MAX;
  if (f <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

float RoundHalfEven(float f) { return std::nearbyint(f); }
int FloorToInt(float f) { return ClampedFloatToInt(std::floor(f)); }
int CeilToInt(float f) { return ClampedFloatToInt(std::ceil(f)); }
int RoundToInt(float f) { return ClampedFloatToInt(RoundHalfEven(f)); }

float RateOfChange::update(float value, float dt) {
  // last_ is updated even when dt is not positive, so movement during a pause never enters a later
  // rate.
  if (hasLast_ && dt > 0.0f) rate_ = (value - last_) / dt;
  last_ = value;
  hasLast_ = true;
  return rate_;
}

void RateOfChange::reset() {
  hasLast_ = false;
  rate_ = 0.0f;
}

}  // namespace zuvo
