/*
 * Blends two values at progress p and finds where a later loop of an incremental tween starts.
 * Scalars, vectors and colours use linear arithmetic, while rotations are normalized first and
 * then blended spherically or turned repeatedly.
 */
#include "platform/tween/tween_values.h"

#include <algorithm>
#include <cmath>

namespace zuvo::tween_values {
namespace {

Quat normalized(Quat q) {
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // The negated test also sends a NaN length to identity.
  if (!(len > 1e-12f)) return Quat::identity();
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// q raised to a whole power: the same axis, the angle times n.
Quat power(Quat q, int n) {
  q = normalized(q);
  // q and -q are the same rotation; w >= 0 picks the turn of at most 180 degrees. A 90 degree turn
  // has half = 45, so n = 3 gives 135, a 270 degree turn.
  if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
  const float half = std::acos(std::clamp(q.w, -1.0f, 1.0f));
  const float s = std::sin(half);
  if (s < 1e-6f) return Quat::identity();
  const float scaled = half * static_cast<float>(n);
  const float k = std::sin(scaled) / s;
  return {q.x * k, q.y * k, q.z * k, std::cos(scaled)};
}

}  // namespace

float interpolate(float a, float b, float p) { return a + (b - a) * p; }
Vec3 interpolate(Vec3 a, Vec3 b, float p) { return a + (b - a) * p; }
Color interpolate(Color a, Color b, float p) {
  return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}

Quat interpolate(Quat a, Quat b, float p) {
  a = normalized(a);
  b = normalized(b);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa = 1.0f - p, wb = p;
  // Below about 1.8 degrees of theta the linear weights stay, because sin(theta) nears zero and is
  // a divisor here.
  if (dot < 0.9995f) {
    const float theta = std::acos(std::min(dot, 1.0f));
    const float s = std::sin(theta);
    wa = std::sin((1.0f - p) * theta) / s;
    wb = std::sin(p * theta) / s;
  }
  return normalized({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

float offsetByLoops(float a, float b, int loop) { return a + (b - a) * static_cast<float>(loop); }
Vec3 offsetByLoops(Vec3 a, Vec3 b, int loop) { return a + (b - a) * static_cast<float>(loop); }
Color offsetByLoops(Color a, Color b, int loop) {
  const float n = static_cast<float>(loop);
  return {a.r + (b.r - a.r) * n, a.g + (b.g - a.g) * n, a.b + (b.b - a.b) * n, a.a + (b.a - a.a) * n};
}
Quat offsetByLoops(Quat a, Quat b, int loop) {
  // turn * a equals b, so loop 0 gives a and loop 1 gives b.
  const Quat turn = normalized(b) * normalized(a).inverse();
  return normalized(power(turn, loop) * normalized(a));
}

float shortestAngleDelta(float a, float b) {
  // fmod keeps the sign of b - a: from 350 to 10 it gives -340, which becomes 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace zuvo::tween_values
