// Pose writes: teleports of dynamic and kinematic bodies, kinematic moves,
// centre-of-mass changes and kinematic switches.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Writes poses, velocities, forces and body modes into a fresh PhysicsWorld and checks what reads
// back, some of it at once and some after step(). The expected numbers rest on a step of 0.02 s,
// so a velocity of 3 m/s means 0.06 m per step. A teleport through setBodyPose changes the pose
// alone, while moveKinematic turns the distance to its target into a velocity for the next step.
// The order of writes and steps is part of what is tested, so an extra step() changes the expected
// values.
TEST(PhysicsPoses, TeleportedDynamicBodyKeepsItsVelocity) {
  PhysicsWorld w;
  w.setGravity({});
  const BoxBody box = addBox(w, {});
  // With drag off, the spin of 1 rad/s must come through both steps unchanged.
  w.setAngularDrag(box.body, 0);
  w.setVelocity(box.body, {3, 0, 0});
  w.setAngularVelocity(box.body, {0, 1, 0});
  w.step();
  w.setBodyPose(box.body, {10, 5, 0}, {});
  // Read before any step: the write shows at once and exactly.
  EXPECT_EQ(w.bodyPosition(box.body), (Vec3{10, 5, 0}));
  w.step();
  EXPECT_NEAR(w.velocity(box.body).x, 3.0f, 1e-5f);
  EXPECT_NEAR(w.angularVelocity(box.body).y, 1.0f, 1e-4f);
  // The first step's travel is overwritten, so only one step counts from the new place: 10 + 3 *
  // 0.02 = 10.06. The 10 m jump itself must add no speed.
  EXPECT_NEAR(w.bodyPosition(box.body).x, 10.0f + 3 * 0.02f, 1e-5f);
  EXPECT_NEAR(w.bodyPosition(box.body).y, 5.0f, 1e-6f);
}

TEST(PhysicsPoses, SmallTeleportKeepsTheContact) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  const BoxBody box = addBox(w, {0, 0.5f, 0});
  stepFor(w, 0.5f);
  // The contact must exist before the teleport, or a Stay afterwards would prove nothing.
  ASSERT_NE(findRecord(w, ground, box.collider), nullptr);
  // Settled height and rotation are kept and only x shifts, so the box still rests on the ground.
  // An Enter after this would mean the teleport had dropped the pair.
  w.setBodyPose(box.body, w.bodyPosition(box.body) + Vec3{0.2f, 0, 0}, w.bodyRotation(box.body));
  w.step();
  const ContactRecord* r = findRecord(w, ground, box.collider);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->phase, ContactPhase::Stay);
}

TEST(PhysicsPoses, TeleportedKinematicBodyStopsAndPushesNothing) {
  PhysicsWorld w;
  w.setGravity({});
  const BoxBody k = addBox(w, {}, {1, 1, 1}, 1, true);
  const BoxBody d = addBox(w, {3.2f, 0, 0});
  w.setBodyPose(k.body, {2.0f, 0, 0}, {});  // now overlapping d a little
  w.step();
  // Exact zero: the 2 m jump must not be read as motion over the step.
  EXPECT_EQ(w.velocity(k.body), Vec3{});
  EXPECT_EQ(w.bodyPosition(k.body), (Vec3{2.0f, 0, 0}));
  // d is pushed out of the overlap, but not hit with a jump velocity of 100 m/s.
  EXPECT_LT(w.velocity(d.body).x, 10.0f);
}

TEST(PhysicsPoses, MoveKinematicReachesThePoseWithTheVelocityItTakes) {
  PhysicsWorld w;
  w.setGravity({});
  const BoxBody k = addBox(w, {}, {1, 1, 1}, 1, true);
  const BoxBody d = addBox(w, {1.1f, 0, 0});
  w.moveKinematic(k.body, {0.2f, 0, 0}, axisAngle({0, 1, 0}, 0));
  // The velocity is readable before the step runs: 0.2 m / 0.02 s = 10 m/s.
  EXPECT_NEAR(w.velocity(k.body).x, 10.0f, 1e-4f);
  w.step();
  EXPECT_NEAR(w.bodyPosition(k.body).x, 0.2f, 1e-6f);
  EXPECT_NEAR(w.velocity(k.body).x, 10.0f, 1e-3f);
  const ContactRecord* r = findRecord(w, k.collider, d.collider);
  ASSERT_NE(r, nullptr);
  // orientedFor puts k on side A, which fixes the sign whichever way round the record stores the
  // pair.
  EXPECT_NEAR(r->orientedFor(k.collider).relativeVelocity.x, 10.0f, 1e-3f);
  // The velocity from moveKinematic lasts for one step, so this second step must bring k back to
  // rest while d keeps moving.
  w.step();
  EXPECT_GT(w.velocity(d.body).x, 5.0f);  // shoved along
  // No move this step: it stands still.
  EXPECT_NEAR(w.velocity(k.body).x, 0.0f, 1e-5f);
  EXPECT_NEAR(w.bodyPosition(k.body).x, 0.2f, 1e-6f);
}

TEST(PhysicsPoses, MoveKinematicRotates) {
  PhysicsWorld w;
  const BoxBody k = addBox(w, {}, {1, 1, 1}, 1, true);
  const Quat target = axisAngle({0, 1, 0}, 9);
  w.moveKinematic(k.body, {}, target);
  w.step();
  // 9 degrees is 0.157 rad, and over 0.02 s that gives about 7.85 rad/s.
  EXPECT_NEAR(w.angularVelocity(k.body).y, 9.0f * 3.14159265f / 180 / 0.02f, 1e-2f);
  const Quat q = w.bodyRotation(k.body);
  // q and -q are the same rotation, so the absolute dot product is compared with 1.
  EXPECT_NEAR(std::fabs(q.x * target.x + q.y * target.y + q.z * target.z + q.w * target.w), 1.0f, 1e-6f);
}

TEST(PhysicsPoses, CentreOfMassMovesButTheBodyStaysPut) {
  PhysicsWorld w;
  w.setGravity({});
  const Quat turn = axisAngle({0, 1, 0}, 90);
  BodyDesc bd;
  bd.position = {1, 2, 3};
  bd.rotation = turn;
  const BodyId b = w.createBody(bd);
  ColliderDesc left = ColliderDesc::box({1, 1, 1});
  left.position = {-1, 0, 0};
  w.createCollider(left, b);
  // One box at x = -1: the automatic centre follows it.
  EXPECT_NEAR(w.centreOfMass(b).x, -1.0f, 1e-6f);
  ColliderDesc right = left;
  right.position = {2, 0, 0};
  w.createCollider(right, b);
  // Two equal boxes at x = -1 and x = 2 average to 0.5, in body space.
  EXPECT_NEAR(w.centreOfMass(b).x, 0.5f, 1e-6f);

  w.setCentreOfMass(b, {0, 0, 2});
  EXPECT_NEAR(w.bodyPosition(b).x, 1.0f, 1e-5f);
  EXPECT_NEAR(w.bodyPosition(b).z, 3.0f, 1e-5f);
  // Body +z is world +x after the turn.
  EXPECT_NEAR(w.worldCentreOfMass(b).x, 3.0f, 1e-5f);
  // Spinning turns the body about the new centre, which stays where it is.
  w.setAngularVelocity(b, {0, 2, 0});
  // About 2 rad/s * 0.4 s = 0.8 rad if undamped. The body origin sits 2 m from the centre, so it
  // swings well over the 0.5 m asked for below.
  for (int i = 0; i < 20; ++i) w.step();
  EXPECT_NEAR(w.worldCentreOfMass(b).x, 3.0f, 1e-4f);
  EXPECT_NEAR(w.worldCentreOfMass(b).z, 3.0f, 1e-4f);
  EXPECT_GT(Distance(w.bodyPosition(b), {1, 2, 3}), 0.5f);
  // Drops the override and returns to the centre computed from the two boxes.
  w.resetCentreOfMass(b);
  EXPECT_NEAR(w.centreOfMass(b).x, 0.5f, 1e-6f);
}

TEST(PhysicsPoses, GoingKinematicAndBackClearsMotion) {
  PhysicsWorld w;
  w.setGravity({0, -10, 0});
  const BoxBody box = addBox(w, {0, 10, 0});
  w.setVelocity(box.body, {5, 5, 5});
  // This force is still pending when the body goes kinematic, so the switch has to discard it
  // along with the velocity.
  w.addForce(box.body, {100, 0, 0});
  w.setKinematic(box.body, true);
  EXPECT_EQ(w.velocity(box.body), Vec3{});
  w.step();
  EXPECT_EQ(w.bodyPosition(box.body), (Vec3{0, 10, 0}));
  w.setKinematic(box.body, false);
  w.step();
  EXPECT_NEAR(w.velocity(box.body).x, 0.0f, 1e-6f);
  // One step of gravity from rest, -0.2 m/s, with nothing left of the earlier 5 m/s.
  EXPECT_NEAR(w.velocity(box.body).y, -10 * 0.02f, 1e-5f);
}

TEST(PhysicsPoses, GravityFlagAndWorldGravity) {
  PhysicsWorld w;
  w.setGravity({0, -15, 0});
  const BoxBody falls = addBox(w, {0, 10, 0});
  const BoxBody floats = addBox(w, {5, 10, 0});
  w.setUseGravity(floats.body, false);
  w.step();
  EXPECT_NEAR(w.velocity(falls.body).y, -15 * 0.02f, 1e-5f);
  EXPECT_EQ(w.velocity(floats.body), Vec3{});
  w.setGravity({0, -9.81f, 0});
  w.step();
  // The new gravity applies from the next step on and leaves the speed already gained: -0.3 -
  // 0.1962 = -0.4962.
  EXPECT_NEAR(w.velocity(falls.body).y, -15 * 0.02f - 9.81f * 0.02f, 1e-5f);
}

TEST(PhysicsPoses, SleepAndWake) {
  PhysicsWorld w;
  addGroundBox(w);
  const BoxBody box = addBox(w, {0, 0.5f, 0});
  stepFor(w, 4.0f);
  EXPECT_TRUE(w.isSleeping(box.body));
  w.setVelocity(box.body, {1, 0, 0});  // writes wake
  EXPECT_FALSE(w.isSleeping(box.body));
  // sleep() also discards the velocity written just above.
  w.sleep(box.body);
  EXPECT_TRUE(w.isSleeping(box.body));
  EXPECT_EQ(w.velocity(box.body), Vec3{});
  w.addForce(box.body, {0, 100, 0});
  EXPECT_FALSE(w.isSleeping(box.body));
}

TEST(PhysicsPoses, ContinuousCollisionStopsAFastThinPass) {
  // The run without the flag proves the setup: the centre goes from z = 3 to z = 6 in one step and
  // clears the thin wall at z = 5. Only then does stopping with the flag on mean something.
  for (bool ccd : {false, true}) {
    PhysicsWorld w;
    w.setGravity({});
    ColliderDesc wall = ColliderDesc::box({4, 4, 0.1f});
    wall.position = {0, 0, 5};
    w.createCollider(wall);
    BodyDesc bd;
    bd.continuousCollision = ccd;
    const BodyId bullet = w.createBody(bd);
    w.createCollider(ColliderDesc::sphere(0.1f), bullet);
    w.setVelocity(bullet, {0, 0, 150});  // 3 m per step
    stepFor(w, 0.1f);
    if (ccd)
      EXPECT_LT(w.bodyPosition(bullet).z, 5.0f);
    else
      EXPECT_GT(w.bodyPosition(bullet).z, 5.0f);
  }
}

}  // namespace
}  // namespace zuvo::physics
