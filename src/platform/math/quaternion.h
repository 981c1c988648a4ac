#pragma once
// Rotation helpers. Angles are in degrees unless the name says radians.
// Euler(x, y, z) applies z, then x, then y (q = qy * qx * qz); read-backs lie in [0, 360).
#include "platform/math/vector.h"

namespace zuvo {

Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
Vec3 EulerAngles(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);  // zero axis gives identity
Quat Normalize(Quat q);
float Dot(Quat a, Quat b);
float Angle(Quat a, Quat b);  // degrees, 0..180
// right = up x forward; zero forward gives identity; forward parallel to up
// falls back to FromToRotation(+z, forward).
Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up());
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat a, Quat b, float t);  // t clamped to [0, 1], short way
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat Lerp(Quat a, Quat b, float t);   // normalised lerp, flips hemispheres, t clamped
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace zuvo
