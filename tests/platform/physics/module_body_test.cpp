// What Rigidbody, ConstantForce and the joints add on top of the world:
// body axes for relative pushes, constraint flags to world axes, values kept
// while out of the world, constant forces following the component's state,
// joints waiting for their bodies.
#include <gtest/gtest.h>

#include "physics_engine_test.h"
#include "platform/math/quaternion.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/hinge_joint.h"

namespace zuvo::test {
namespace {

using PhysicsModuleBody = PhysicsEngineTest;

// Gravity is off so that a velocity read later comes from what the test applied, with no fall
// mixed in.
GameObject* floating(Engine& e, Vec3 at = {0, 5, 0}) {
  GameObject* o = e.createObject("Float");
  o->transform().setPosition(at);
  o->addComponent<Rigidbody>()->setUseGravity(false);
  o->addComponent<BoxCollider>();
  return o;
}

// No step runs here: a VelocityChange push shows in velocity() straight away and takes no account
// of mass, so 10 in reads back as 10.
TEST_F(PhysicsModuleBody, RelativePushesUseTheBodysAxes) {
  GameObject* o = floating(engine);
  o->transform().setRotation(AngleAxis(90, Vec3::up()));  // local +z is world +x
  Rigidbody* body = rb(o);
  body->addRelativeForce({0, 0, 10}, ForceMode::VelocityChange);
  EXPECT_NEAR(body->velocity().x, 10, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 0, 1e-3f);
  body->addRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);  // local x is world -z
  EXPECT_NEAR(body->angularVelocity().z, -1, 1e-3f);
  // The world-space counterpart: z goes from 0 to 10 although the body is turned. Had it used body
  // axes, the push would have gone into x again.
  body->addForce({0, 0, 10}, ForceMode::VelocityChange);
  EXPECT_NEAR(body->velocity().z, 10, 1e-3f);
}

// The centre is 3 away and the radius is 6, so 1 - 3/6 leaves half of the 10: an impulse of 5,
// which on the default mass of 1 gives a speed of 5. Centre and body are level, so y gets nothing.
TEST_F(PhysicsModuleBody, ExplosionsPushWithTheSharedFalloff) {
  GameObject* o = floating(engine, {3, 5, 0});
  rb(o)->addExplosionForce(10, {0, 5, 0}, 6, 0, ForceMode::Impulse);  // half way: half strength
  EXPECT_NEAR(rb(o)->velocity().x, 5, 1e-3f);
  EXPECT_NEAR(rb(o)->velocity().y, 0, 1e-3f);
}

// Since each case pushes and spins by (1, 1, 1), a 1 in the expected vectors marks a free axis and
// a 0 a locked one.
struct FreezeCase {
  const char* name;
  RigidbodyConstraints flags;
  Vec3 velocity;  // left of a (1, 1, 1) push
  Vec3 spin;      // left of a (1, 1, 1) spin
};

class PhysicsModuleFreeze : public PhysicsEngineTest, public ::testing::WithParamInterface<FreezeCase> {};

// The 45 degree turn tells the two readings of a flag apart. The body's own x axis is then about
// (0.71, 0, -0.71), at right angles to the push, so a lock along it would leave all of (1, 1, 1)
// where PositionX expects (0, 1, 1).
TEST_P(PhysicsModuleFreeze, FlagsLockWorldAxes) {
  GameObject* o = floating(engine);
  o->transform().setRotation(AngleAxis(45, Vec3::up()));  // world axes, not the body's
  Rigidbody* body = rb(o);
  body->setConstraints(GetParam().flags);
  body->addForce({1, 1, 1}, ForceMode::VelocityChange);
  body->addTorque({1, 1, 1}, ForceMode::VelocityChange);
  const Vec3 v = body->velocity(), w = body->angularVelocity();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(v[i], GetParam().velocity[i], 1e-4f) << i;
    EXPECT_NEAR(w[i], GetParam().spin[i], 1e-4f) << i;
  }
}

// The position cases expect an untouched spin and the rotation cases an untouched velocity, so a
// flag that leaked into the other kind of motion would fail. PositionYZ also checks that flags
// combine with |.
INSTANTIATE_TEST_SUITE_P(
    PhysicsCases, PhysicsModuleFreeze,
    ::testing::Values(FreezeCase{"None", RigidbodyConstraints::None, {1, 1, 1}, {1, 1, 1}},
                      FreezeCase{"PositionX", RigidbodyConstraints::FreezePositionX, {0, 1, 1}, {1, 1, 1}},
                      FreezeCase{"PositionYZ",
                                 RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ,
                                 {1, 0, 0},
                                 {1, 1, 1}},
                      FreezeCase{"RotationY", RigidbodyConstraints::FreezeRotationY, {1, 1, 1}, {1, 0, 1}},
                      FreezeCase{"Rotation", RigidbodyConstraints::FreezeRotation, {1, 1, 1}, {0, 0, 0}},
                      FreezeCase{"All", RigidbodyConstraints::FreezeAll, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A second call replaces the flags and does not add to them. If the world kept the old locks, y
// would stay 0 here.
TEST_F(PhysicsModuleBody, ReleasingEveryConstraintFreesTheBody) {
  GameObject* o = floating(engine);
  rb(o)->setConstraints(RigidbodyConstraints::FreezeAll);
  rb(o)->setConstraints(RigidbodyConstraints::None);
  rb(o)->addForce({0, 2, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb(o)->velocity().y, 2, 1e-4f);
}

TEST_F(PhysicsModuleBody, SettingsMadeOutOfTheWorldApplyWhenTheBodyComes) {
  GameObject* o = engine.createObject("Late");
  // Switched off before any component is added, so each setter below runs while there is no body
  // in the world to receive the value.
  o->setActive(false);
  o->transform().setPosition({0, 5, 0});
  Rigidbody* body = o->addComponent<Rigidbody>();
  o->addComponent<BoxCollider>()->setSize({2, 1, 1});
  body->setMass(3);
  body->setUseGravity(false);
  // The box is centred on the object, so a centre taken from its shape would have x = 0. Reading
  // 0.5 both before and after activation shows that the explicit value is kept and is not
  // recomputed on entry.
  body->setCenterOfMass({0.5f, 0, 0});
  body->setConstraints(RigidbodyConstraints::FreezePositionY);
  EXPECT_EQ(body->centerOfMass(), (Vec3{0.5f, 0, 0}));
  o->setActive(true);
  ASSERT_TRUE(body->inWorld());
  // Asks the world itself, since the component's own getter could return its stored 3 without
  // having passed it on.
  EXPECT_EQ(module->world().mass(body->bodyId()), 3.0f);
  EXPECT_EQ(body->centerOfMass(), (Vec3{0.5f, 0, 0}));
  EXPECT_LT(Distance(body->worldCenterOfMass(), {0.5f, 5, 0}), 1e-4f);
  body->addForce({0, 1, 0}, ForceMode::VelocityChange);
  EXPECT_EQ(body->velocity().y, 0.0f);
  steps(5);
  EXPECT_EQ(o->transform().position(), (Vec3{0, 5, 0}));  // no gravity, and the object stays put
}

// The speed is dropped on becoming kinematic. Otherwise the 3 would come back as soon as the body
// turned dynamic again.
TEST_F(PhysicsModuleBody, GoingKinematicStopsTheBody) {
  GameObject* o = floating(engine);
  rb(o)->setVelocity({3, 0, 0});
  rb(o)->setIsKinematic(true);
  rb(o)->setIsKinematic(false);
  EXPECT_EQ(rb(o)->velocity(), Vec3{});
}

TEST_F(PhysicsModuleBody, ConstantForcePushesOnlyWhileEnabled) {
  GameObject* o = floating(engine);
  auto* thrust = o->addComponent<ConstantForce>();
  thrust->force = {0, 10, 0};
  steps(10);
  // Force 10 on mass 1 over ten steps of 0.02 adds 10 * 0.02 * 10 = 2. The relative push below
  // works out the same way: -5 gives -1.
  EXPECT_NEAR(rb(o)->velocity().y, 10 * 0.02f * 10, 1e-3f);
  thrust->setEnabled(false);
  const float before = rb(o)->velocity().y;
  steps(10);
  EXPECT_FLOAT_EQ(rb(o)->velocity().y, before);
  thrust->setEnabled(true);
  // Clearing the world force leaves relativeForce to act alone. The object is not rotated, so its
  // local -z is the world's.
  thrust->force = {};
  thrust->relativeForce = {0, 0, -5};
  steps(10);
  EXPECT_NEAR(rb(o)->velocity().z, -5 * 0.02f * 10, 1e-3f);
  engine.destroy(thrust);
  const float z = rb(o)->velocity().z;
  steps(5);
  EXPECT_FLOAT_EQ(rb(o)->velocity().z, z);
}

// Two situations must stay distinct: a connected body that is set but out of the world keeps the
// joint waiting, while no connected body at all ties the door to the world.
TEST_F(PhysicsModuleBody, AJointWaitsForItsConnectedBody) {
  GameObject* door = engine.createObject("Door");
  door->transform().setPosition({0, 5, 0});
  door->addComponent<Rigidbody>();
  door->addComponent<BoxCollider>();
  GameObject* frame = floating(engine, {-1, 5, 0});
  frame->setActive(false);
  auto* hinge = door->addComponent<HingeJoint>();
  hinge->setConnectedBody(rb(frame));
  hinge->setAxis({0, 1, 0});
  steps(5);
  EXPECT_FALSE(hinge->inWorld());
  EXPECT_LT(door->transform().position().y, 5.0f);  // falling meanwhile

  frame->setActive(true);
  steps(1);
  ASSERT_TRUE(hinge->inWorld());
  // Measured after joining, because the door has dropped by then and its distance to the frame is
  // no longer the initial 1.
  const float gap = Distance(door->transform().position(), frame->transform().position());
  steps(30);
  EXPECT_NEAR(Distance(door->transform().position(), frame->transform().position()), gap, 0.02f);

  // Without the connected body the joint holds the door to the world.
  engine.destroy(frame);
  steps(2);
  ASSERT_TRUE(hinge->inWorld());
  // The door still has gravity, so staying put for 30 steps shows that the joint carries it. The
  // hinge axis is vertical, so gravity cannot swing the door about it either.
  const Vec3 held = door->transform().position();
  steps(30);
  EXPECT_LT(Distance(door->transform().position(), held), 0.05f);
}

}  // namespace
}  // namespace zuvo::test
