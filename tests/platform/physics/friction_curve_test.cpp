// The wheel grip curve: full grip to the extremum, a linear fall to the
// asymptote, flat beyond, scaled by stiffness, symmetric in the slip's sign.
#include <gtest/gtest.h>

#include "platform/physics/wheel_types.h"

namespace zuvo::physics {
namespace {

TEST(PhysicsFrictionCurve, GripAlongTheCurve) {
  const FrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  struct Case {
    float slip, grip;
  };
  for (const Case& k : {Case{0, 1}, Case{0.4f, 1}, Case{0.6f, 0.75f}, Case{-0.6f, 0.75f}, Case{0.8f, 0.5f},
                        Case{5.0f, 0.5f}}) {
    EXPECT_NEAR(c.gripAt(k.slip), k.grip, 1e-6f) << k.slip;
  }
}

TEST(PhysicsFrictionCurve, StiffnessScalesAndNeverGoesNegative) {
  FrictionCurve c{0.2f, 1.0f, 0.5f, 0.75f, 2.0f};
  EXPECT_NEAR(c.gripAt(0.1f), 2.0f, 1e-6f);
  EXPECT_NEAR(c.gripAt(1.0f), 1.5f, 1e-6f);
  c.stiffness = 0;
  EXPECT_EQ(c.gripAt(0.1f), 0.0f);
  c = {0.5f, 1.0f, 0.5f, 0.25f, 1.0f};  // asymptote at the extremum: a step, no division by zero
  EXPECT_NEAR(c.gripAt(0.6f), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace zuvo::physics
