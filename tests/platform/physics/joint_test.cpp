// Joints hold their anchors: fixed keeps the relative pose, hinge and cone
// twist keep the anchor point shared while the body swings.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

class PhysicsJoints : public ::testing::TestWithParam<JointType> {};

TEST_P(PhysicsJoints, PendulumKeepsItsAnchor) {
  PhysicsWorld w;
  // A 2 m rod held at one end by a world anchor at the origin, started level.
  const BoxBody bob = addBox(w, {1, 0, 0}, {2.0f, 0.2f, 0.2f});
  JointDesc j;
  j.type = GetParam();
  j.body = bob.body;
  j.anchor = {-1, 0, 0};
  // Hinge about z; the cone's twist axis runs along the arm, so the swing is the fall.
  j.axis = GetParam() == JointType::ConeTwist ? Vec3{-1, 0, 0} : Vec3{0, 0, 1};
  j.swingSpan1 = j.swingSpan2 = 120.0f;
  ASSERT_FALSE(w.createJoint(j).isNull());
  float lowest = 0;
  for (int i = 0; i < 100; ++i) {
    w.step();
    const Vec3 p = w.bodyPosition(bob.body);
    lowest = std::min(lowest, p.y);
    const Vec3 anchor = p + w.bodyRotation(bob.body) * j.anchor;
    ASSERT_LT(anchor.magnitude(), 0.03f) << "step " << i;
  }
  if (GetParam() == JointType::Fixed)
    EXPECT_NEAR(lowest, 0.0f, 0.02f);  // does not swing at all
  else
    EXPECT_LT(lowest, -0.9f);  // swung down through the bottom
}

INSTANTIATE_TEST_SUITE_P(PhysicsTypes, PhysicsJoints, ::testing::Values(JointType::Fixed, JointType::Hinge, JointType::ConeTwist));

TEST(PhysicsJoints, FixedPairFallsAsOne) {
  PhysicsWorld w;
  const BoxBody a = addBox(w, {0, 5, 0});
  const BoxBody b = addBox(w, {2, 5, 0});
  w.setAngularVelocity(a.body, {0, 0, 3});
  JointDesc j;
  j.body = a.body;
  j.connectedBody = b.body;
  j.anchor = {1, 0, 0};
  const JointId id = w.createJoint(j);
  for (int i = 0; i < 30; ++i) w.step();
  EXPECT_NEAR(Distance(w.bodyPosition(a.body), w.bodyPosition(b.body)), 2.0f, 0.02f);
  w.destroyJoint(id);
  EXPECT_FALSE(w.isAlive(id));
  w.destroyBody(b.body);  // no joint left to dangle
  w.step();
}

TEST(PhysicsJoints, DieWithEitherBody) {
  PhysicsWorld w;
  const BoxBody a = addBox(w, {0, 5, 0});
  const BoxBody b = addBox(w, {2, 5, 0});
  JointDesc j;
  j.type = JointType::Hinge;
  j.body = a.body;
  j.connectedBody = b.body;
  const JointId id = w.createJoint(j);
  w.destroyBody(b.body);
  EXPECT_FALSE(w.isAlive(id));
  w.step();
  JointDesc self = j;
  self.connectedBody = a.body;
  EXPECT_TRUE(w.createJoint(self).isNull());
}

}  // namespace
}  // namespace zuvo::physics
