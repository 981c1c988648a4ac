// Force modes against hand-computed velocities, drag, freezing, constant
// forces and the explosion rule.
#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "platform/physics/explosion.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Checks forces, torques, drag and explosions against velocities worked out by hand. Most tests
// build a fresh Cube, apply one input, step its world and read the velocity back; the explosion
// table calls explosionForce directly, without a world. The expected values are written in terms
// of kDt, so it has to equal the step length the world uses by default, which no test here sets.
constexpr float kDt = 0.02f;

// A 2 kg unit cube in zero gravity, no drag. Its inertia about any axis is
// m / 12 * (1 + 1) = 1/3.
struct Cube {
  PhysicsWorld w;
  BodyId body;
  Cube() {
    w.setGravity({});
    BodyDesc bd;
    bd.mass = 2.0f;
    // The expected spins are computed without damping, so any angular drag would make them come
    // out too low.
    bd.angularDrag = 0;
    body = w.createBody(bd);
    w.createCollider(ColliderDesc::box({1, 1, 1}), body);
  }
};

struct ModeCase {
  const char* name;
  ForceMode mode;
  float linear;   // expected speed after one step for 4 N-ish along x
  float angular;  // expected spin after one step for 1 unit about y
};

class PhysicsForceModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PhysicsForceModes, LinearMatchesHandComputedVelocity) {
  Cube c;
  c.w.addForce(c.body, {4, 0, 0}, GetParam().mode);
  c.w.step();
  EXPECT_NEAR(c.w.velocity(c.body).x, GetParam().linear, 1e-5f);
  EXPECT_NEAR(c.w.velocity(c.body).y, 0.0f, 1e-6f);
  // The step moves the body with its new velocity, not the average of old and new: for Force, 0.04
  // * 0.02 = 0.0008.
  EXPECT_NEAR(c.w.bodyPosition(c.body).x, GetParam().linear * kDt, 1e-6f);
  // Force-type modes last one step only.
  c.w.step();
  EXPECT_NEAR(c.w.velocity(c.body).x, GetParam().linear, 1e-5f);
}

TEST_P(PhysicsForceModes, TorqueMatchesHandComputedSpin) {
  Cube c;
  c.w.addTorque(c.body, {0, 1, 0}, GetParam().mode);
  c.w.step();
  EXPECT_NEAR(c.w.angularVelocity(c.body).y, GetParam().angular, 1e-4f);
  EXPECT_NEAR(c.w.angularVelocity(c.body).x, 0.0f, 1e-6f);
}

// With mass 2 and inertia 1/3, Force gives 4 / 2 * 0.02 = 0.04 and a spin of 1 / (1/3) * 0.02 =
// 0.06. Acceleration leaves out mass and inertia, Impulse leaves out the step length, and
// VelocityChange leaves out both.
INSTANTIATE_TEST_SUITE_P(PhysicsModes, PhysicsForceModes,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, 4.0f / 2 * kDt, 3.0f * kDt},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, 4.0f * kDt, kDt},
                                           ModeCase{"Impulse", ForceMode::Impulse, 2.0f, 3.0f},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 4.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsForces, ForceAtPositionAlsoTurns) {
  Cube c;
  // 1 N*s at 0.5 m in front of the centre, pushing +x: torque impulse (0, 0.5, 0), spin 0.5 / (1/3).
  c.w.addForceAtPosition(c.body, {1, 0, 0}, {0, 0, 0.5f}, ForceMode::Impulse);
  // The offset does not weaken the push: 1 N*s / 2 kg = 0.5, the same as through the centre.
  EXPECT_NEAR(c.w.velocity(c.body).x, 0.5f, 1e-5f);
  EXPECT_NEAR(c.w.angularVelocity(c.body).y, 1.5f, 1e-4f);
}

TEST(PhysicsForces, OnceMeansImpulseOfForceTimesStep) {
  Cube a, b;
  a.w.addForce(a.body, {0, 0, 10}, ForceMode::Force);
  b.w.addForce(b.body, {0, 0, 10 * kDt}, ForceMode::Impulse);
  a.w.step();
  b.w.step();
  // Both inputs amount to 10 * 0.02 = 0.2 N*s, which is 0.1 m/s for 2 kg.
  EXPECT_NEAR(a.w.velocity(a.body).z, b.w.velocity(b.body).z, 1e-6f);
}

TEST(PhysicsForces, DragScalesVelocityEachStep) {
  struct Case {
    float drag, expected;
  };
  // Each step multiplies velocity by 1 - drag * kDt, held at zero: drag 10 gives 10 * 0.8 = 8,
  // while drag 100 would give a factor of -1 and must stop the body, not reverse it.
  for (const Case& k : {Case{0, 10}, Case{1, 10 * (1 - kDt)}, Case{10, 10 * (1 - 10 * kDt)}, Case{100, 0}}) {
    Cube c;
    c.w.setDrag(c.body, k.drag);
    c.w.setVelocity(c.body, {10, 0, 0});
    c.w.step();
    EXPECT_FLOAT_EQ(c.w.velocity(c.body).x, k.expected) << "drag " << k.drag;
  }
}

TEST(PhysicsForces, FrozenAxesNeitherMoveNorTurn) {
  Cube c;
  c.w.setFreeze(c.body, kAxisX | kAxisZ, kAxisX | kAxisY | kAxisZ);
  c.w.addForce(c.body, {5, 5, 5}, ForceMode::VelocityChange);
  c.w.addTorque(c.body, {3, 3, 3}, ForceMode::VelocityChange);
  // The lever arm (0, 1, 0) turns this z push into a torque about x, so both the linear and the
  // angular freeze are exercised.
  c.w.addForceAtPosition(c.body, {0, 0, 9}, {0, 1, 0}, ForceMode::Impulse);
  c.w.step();
  EXPECT_EQ(c.w.velocity(c.body).x, 0.0f);
  EXPECT_EQ(c.w.velocity(c.body).z, 0.0f);
  EXPECT_NEAR(c.w.velocity(c.body).y, 5.0f, 1e-5f);
  EXPECT_EQ(c.w.angularVelocity(c.body), Vec3{});
  // Releasing every constraint lets forces act again.
  c.w.setFreeze(c.body, kAxisNone, kAxisNone);
  c.w.addForce(c.body, {1, 0, 0}, ForceMode::VelocityChange);
  // Read without a step, so a VelocityChange has to show in the velocity at once.
  EXPECT_NEAR(c.w.velocity(c.body).x, 1.0f, 1e-6f);
}

TEST(PhysicsForces, ConstantForceActsEveryStepInWorldAndBodyAxes) {
  Cube c;
  // Turned 90 degrees about y: the body's +z is the world's +x.
  c.w.setBodyPose(c.body, {}, axisAngle({0, 1, 0}, 90));
  // The first vector acts in world axes and the second in body axes, so the second one speeds the
  // cube up along world x.
  c.w.setConstantForce(c.body, {{0, 2, 0}, {0, 0, 4}, {}, {}});
  for (int i = 0; i < 10; ++i) c.w.step();
  // Ten steps of 2 N on 2 kg add 0.02 each, 0.2 in total; the body-axis force of 4 N gives twice
  // that.
  EXPECT_NEAR(c.w.velocity(c.body).y, 2.0f / 2 * kDt * 10, 1e-4f);
  EXPECT_NEAR(c.w.velocity(c.body).x, 4.0f / 2 * kDt * 10, 1e-4f);
  c.w.setConstantForce(c.body, {});
  const Vec3 v = c.w.velocity(c.body);
  c.w.step();
  // Clearing the force ends the acceleration but keeps the speed already gained.
  EXPECT_NEAR(c.w.velocity(c.body).x, v.x, 1e-6f);
}

TEST(PhysicsForces, KinematicAndStaleBodiesIgnoreForces) {
  Cube c;
  c.w.setKinematic(c.body, true);
  c.w.addForce(c.body, {1, 0, 0}, ForceMode::VelocityChange);
  c.w.step();
  // The velocity change is dropped, not stored for when the body becomes dynamic.
  EXPECT_EQ(c.w.velocity(c.body), Vec3{});
  const BodyId stale = c.body;
  c.w.destroyBody(c.body);
  c.w.addForce(stale, {1, 0, 0}, ForceMode::Impulse);  // a no-op, not a crash
  EXPECT_EQ(c.w.velocity(stale), Vec3{});
}

struct ExplosionCase {
  const char* name;
  Vec3 com;
  float radius, upwards;
  Vec3 expected;
};

class PhysicsExplosion : public ::testing::TestWithParam<ExplosionCase> {};

TEST_P(PhysicsExplosion, FallsOffLinearlyToTheRadius) {
  const ExplosionCase& k = GetParam();
  // Every case uses strength 100 with the explosion at the origin, so com is also the offset from
  // it.
  const Vec3 f = explosionForce(k.com, 100.0f, {}, k.radius, k.upwards);
  EXPECT_NEAR(f.x, k.expected.x, 1e-3f);
  EXPECT_NEAR(f.y, k.expected.y, 1e-3f);
  EXPECT_NEAR(f.z, k.expected.z, 1e-3f);
}

// Strength falls as 1 - d / radius: at 5 of 10 it is 100 * 0.5 = 50. At the centre there is no
// direction, so the push goes straight up, and radius 0 turns the falloff off. With the upwards
// modifier, the 50 is split along the diagonal: 50 * 0.7071 = 35.3553 on x and y.
INSTANTIATE_TEST_SUITE_P(PhysicsDistances, PhysicsExplosion,
    ::testing::Values(ExplosionCase{"AtCentreGoesUp", {0, 0, 0}, 10, 0, {0, 100, 0}},
                      ExplosionCase{"HalfRadius", {5, 0, 0}, 10, 0, {50, 0, 0}},
                      ExplosionCase{"AtRadius", {10, 0, 0}, 10, 0, {0, 0, 0}},
                      ExplosionCase{"Beyond", {11, 0, 0}, 10, 0, {0, 0, 0}},
                      ExplosionCase{"ZeroRadiusIsFullEverywhere", {0, 0, 30}, 0, 0, {0, 0, 100}},
                      // Centre lowered by 5: direction (5, 5, 0) / |.|, magnitude still from d = 5.
                      ExplosionCase{"UpwardsModifier", {5, 0, 0}, 10, 5, {35.3553f, 35.3553f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsForces, ExplosionPushesTheCentreOfMassWithoutTorque) {
  Cube c;
  c.w.setCentreOfMass(c.body, {0.3f, 0, 0});
  c.w.setBodyPose(c.body, {4.7f, 0, 0}, {});  // centre of mass at x = 5
  c.w.addExplosionForce(c.body, 100.0f, {}, 10.0f, 0, ForceMode::VelocityChange);
  // Distance is measured to the centre of mass: 100 * (1 - 5 / 10) = 50. From the body's origin at
  // 4.7 it would be 53.
  EXPECT_NEAR(c.w.velocity(c.body).x, 50.0f, 1e-3f);
  // The push goes through the centre of mass, so the offset from the body's origin must not cause
  // spin.
  EXPECT_EQ(c.w.angularVelocity(c.body), Vec3{});
  // This blast is 25 m away with a radius of 10, so it must add nothing.
  c.w.addExplosionForce(c.body, 100.0f, {-20, 0, 0}, 10.0f, 0, ForceMode::VelocityChange);
  EXPECT_NEAR(c.w.velocity(c.body).x, 50.0f, 1e-3f);
}

}  // namespace
}  // namespace zuvo::physics
