// Physics components built from scene files through the scene loader: field
// tables of every component type, the simulation they make, and load errors
// for unusable values.
#include <gtest/gtest.h>

#include "physics_engine_test.h"
#include "platform/math/quaternion.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"

namespace zuvo::test {
namespace {

// Each test loads one scene file through load() and reads the built objects back by name, so a
// wrong value points at the file, the field table or the loader.
class PhysicsModuleScene : public PhysicsEngineTest {
 protected:
  void SetUp() override {
    PhysicsEngineTest::SetUp();
    // Registration has to come before any loadScene call, since the loader finds component types
    // by the names registered here.
    registerPhysicsComponents();  // scene files name every physics type
    engine.scenes().setRegistry({"physics_ground_box", "physics_parts", "physics_bad_values"});
  }

  void load(const char* name) {
    engine.scenes().loadScene(name);
    frame();  // activation runs at the end of the frame
  }

  // Uses EXPECT because gtest's ASSERT macros need a void function. A missing object therefore
  // comes back as null with the test still running.
  GameObject* named(const char* name) {
    GameObject* o = engine.find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
};

TEST_F(PhysicsModuleScene, AGroundAndABoxFromAFileSettle) {
  // Created before the load so that it also catches the messages logged while the file is read.
  LogCapture log;
  load("physics_ground_box");
  GameObject* crate = named("Crate");
  GameObject* ground = named("Ground");
  ASSERT_TRUE(crate && ground);
  Rigidbody* body = rb(crate);
  ASSERT_NE(body, nullptr);
  // 2.0 is exact in binary, so plain equality will do; 0.1 and 0.8 are not and need the float
  // comparison.
  EXPECT_EQ(body->mass(), 2.0f);
  EXPECT_FLOAT_EQ(body->drag(), 0.1f);
  EXPECT_FLOAT_EQ(crate->getComponent<BoxCollider>()->friction(), 0.8f);
  EXPECT_EQ(ground->getComponent<BoxCollider>()->size(), (Vec3{40, 1, 40}));

  steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate->transform().eulerAngles().y, 30.0f, 0.5f);
  EXPECT_LT(body->velocity().magnitude(), 0.05f);
  // Only bit 8 is set, so the ray passes over anything on other layers, and a hit on the ground
  // also shows that it sits on layer 8.
  const auto hit = Physics::raycast({0, 5, 0}, Vec3::down(), 10, 1u << 8);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, ground);
  EXPECT_FALSE(log.contains(".json: object"));  // no load errors
}

TEST_F(PhysicsModuleScene, EveryComponentTypeTakesItsFields) {
  LogCapture log;
  load("physics_parts");
  EXPECT_FALSE(log.contains(".json: object"));  // no load errors

  auto* capsule = named("Rocket")->getComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->direction(), CapsuleDirection::Z);
  EXPECT_FLOAT_EQ(capsule->height(), 1.5f);
  EXPECT_EQ(rb(named("Rocket"))->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_FALSE(rb(named("Rocket"))->useGravity());
  EXPECT_EQ(named("Rocket")->getComponent<ConstantForce>()->relativeForce, (Vec3{0, 0, 2}));
  EXPECT_TRUE(rb(named("Ball"))->continuousCollision());
  EXPECT_FLOAT_EQ(named("Ground")->getComponent<BoxCollider>()->bounciness(), 0.1f);
  EXPECT_TRUE(named("Rock")->getComponent<MeshCollider>()->convex());
  EXPECT_FALSE(named("Rock")->getComponent<MeshCollider>()->inWorld());  // no mesh yet

  auto* wheel = named("Wheel")->getComponent<WheelCollider>();
  EXPECT_FLOAT_EQ(wheel->radius(), 0.3f);
  EXPECT_FLOAT_EQ(wheel->suspensionSpring().spring, 20000);
  EXPECT_FLOAT_EQ(wheel->suspensionSpring().targetPosition, 0.4f);
  EXPECT_FLOAT_EQ(wheel->forwardFriction().stiffness, 1.5f);
  EXPECT_FLOAT_EQ(wheel->sidewaysFriction().extremumSlip, 0.3f);
  EXPECT_FLOAT_EQ(wheel->steerAngle(), 5);
  // The wheel is on its own object, yet it must resolve to the body on Buggy.
  EXPECT_EQ(wheel->attachedRigidbody(), rb(named("Buggy")));

  auto* hand = named("Hand")->getComponent<CharacterJoint>();
  // A reference to a body on another object of the scene, resolved by the load.
  EXPECT_EQ(hand->connectedBody(), rb(named("Arm")));
  EXPECT_FLOAT_EQ(hand->twistLimit(), 10);
  EXPECT_TRUE(named("Door")->getComponent<HingeJoint>()->useLimits());

  // At 0.02 s a step this is 1.2 s, so the rocket should travel 1.44 m. Updating velocity before
  // position would give 2 * 0.0004 * 1830 = 1.464 m, still inside the tolerance.
  steps(60);
  // The constant force pushes along the rocket's own axis: a = 2 m/s^2 for 1.2 s.
  EXPECT_NEAR(named("Rocket")->transform().position().z, 0.5f * 2 * 1.2f * 1.2f, 0.05f);
  // The arm is fixed to the world; the hand hangs from it.
  EXPECT_NEAR(named("Arm")->transform().position().y, 4, 0.05f);
  EXPECT_LT(Distance(named("Hand")->transform().position(), {3, 3, 8}), 0.2f);
  EXPECT_TRUE(hand->inWorld());
}

// The reverse of the other two scenes: here each bad field must leave its message in the log, and
// the load must still finish.
TEST_F(PhysicsModuleScene, UnusableValuesAreLoadErrors) {
  LogCapture log;
  load("physics_bad_values");
  // Only the start of each message is matched, and EXPECT lets the loop go on, so one run lists
  // every message that is absent.
  for (const char* expected :
       {"Rigidbody: mass must be", "Rigidbody: constraints", "BoxCollider: size", "BoxCollider: friction",
        "CapsuleCollider.direction", "WheelCollider: radius", "WheelCollider: targetPosition", "HingeJoint: axis",
        "HingeJoint: minLimit"})
    EXPECT_TRUE(log.contains(expected)) << expected;
  steps(5);  // what was built still runs
}

}  // namespace
}  // namespace zuvo::test
