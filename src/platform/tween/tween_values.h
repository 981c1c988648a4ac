#pragma once
// Interpolation rules for the value types a tween can drive. Progress p may lie
// outside [0, 1] (Back and Elastic overshoot), so nothing here clamps.
// Cost: a few flops; Quat uses one acos/sin. Stateless.
#include "platform/math/vector.h"

namespace zuvo::tween_values {

float interpolate(float a, float b, float p);
Vec3 interpolate(Vec3 a, Vec3 b, float p);
Color interpolate(Color a, Color b, float p);
// Spherical, the short way round, unclamped in p; the result is unit length.
Quat interpolate(Quat a, Quat b, float p);

// Start of loop `loop` of an Incremental tween from a to b: a + (b - a) * loop
// (for rotations: the a-to-b turn applied `loop` times).
float offsetByLoops(float a, float b, int loop);
Vec3 offsetByLoops(Vec3 a, Vec3 b, int loop);
Color offsetByLoops(Color a, Color b, int loop);
Quat offsetByLoops(Quat a, Quat b, int loop);

// Signed difference b - a in degrees wrapped into (-180, 180]: the short way.
float shortestAngleDelta(float a, float b);

}  // namespace zuvo::tween_values
