#pragma once
// Comparisons shared by the math tests.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace zuvo::test {

inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
  if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
         << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation: compare with whichever sign is closer.
// The 4D distance is about half the angle between the rotations, in radians.
inline ::testing::AssertionResult SameRotation(Quat actual, Quat expected,
                                               float tolerance = 1e-5f) {
  auto distance = [&](float sign) {
    const float dx = actual.x - sign * expected.x, dy = actual.y - sign * expected.y;
    const float dz = actual.z - sign * expected.z, dw = actual.w - sign * expected.w;
    return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
  };
  const float d = std::fmin(distance(1.0f), distance(-1.0f));
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
         << ") is not the rotation (" << expected.x << ", " << expected.y << ", " << expected.z
         << ", " << expected.w << "), distance " << d;
}

}  // namespace zuvo::test
