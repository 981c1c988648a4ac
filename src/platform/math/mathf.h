#pragma once
// Scalar helpers: clamping, interpolation, angles in degrees, wrapping and
// rounding. Every function is total: no NaN from a zero length or a zero time
// step, and no undefined float-to-int conversion.
#include <concepts>
#include <limits>

namespace zuvo {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
// Integer clamp; a template so that Clamp(someFloat, 0, 1) still picks the float one.
template <std::integral T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Steps current towards target by at most maxDelta without overshooting.
float MoveTowards(float current, float target, float maxDelta);

// +1 for zero and positive values (also -0), -1 otherwise.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
// True when a and b differ by no more than float rounding at their scale.
bool Approximately(float a, float b);

// Wraps t into [0, length); a non-positive length gives 0.
float Repeat(float t, float length);
// Bounces t between 0 and length: length - |Repeat(t, 2 length) - length|.
float PingPong(float t, float length);

// Shortest signed difference from current to target in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Interpolates by the shortest way round (350 -> 10 moves +20); t clamped.
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target. `velocity` carries state between
// calls; the change per call is limited to maxSpeed * smoothTime. A zero
// deltaTime leaves current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Truncates towards zero; NaN gives 0, out-of-range values saturate at INT_MIN/INT_MAX.
int ClampedFloatToInt(float f);
// Nearest integer, ties to even (2.5 -> 2), using the default rounding mode.
float RoundHalfEven(float f);
int FloorToInt(float f);
int CeilToInt(float f);
int RoundToInt(float f);  // ties to even, like RoundHalfEven

// Per-frame rate of a sampled value, e.g. a speed from positions. Frames with a
// non-positive time step (paused or repeated frames) keep the previous rate.
struct RateOfChange {
  // Returns the rate since the previous sample; the first sample only records the value.
  float update(float value, float dt);
  // Forgets the history: the next update only records its value.
  void reset();
  float rate() const { return rate_; }

 private:
  float last_ = 0;
  float rate_ = 0;
  bool hasLast_ = false;
};

}  // namespace zuvo
