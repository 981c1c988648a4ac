// Wheel colliders on a car template built in code: the copy drives on its
// wheels, steers the right way, reports its ground, and its wheels go with
// their body or on their own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "physics_engine_test.h"
#include "platform/physics/wheel_collider.h"

namespace zuvo::test {
namespace {

// Builds a dormant car once per spawn, instantiates a copy of it and tests the wheels of that copy
// on a flat ground. The wheels live on child objects and take part only while a body above them is
// in the world, which the later tests show by removing and restoring the body or the whole car.
// Joining and leaving happen at once, but ground contact needs steps, so inWorld() is checked
// directly and isGrounded() only after stepping.
class PhysicsModuleWheels : public PhysicsEngineTest {
 protected:
  // A 1200 kg car with four wheels on child objects, as a template (never awake).
  GameObject* carTemplate() {
    GameObject* root = engine.createDormant("Car");
    Rigidbody* body = root->addComponent<Rigidbody>();
    body->setMass(1200);
    // Lowers the centre of mass to the height of the wheel mounts, which are also at y = -0.25.
    body->setCenterOfMass({0, -0.25f, 0});
    root->addComponent<BoxCollider>()->setSize({1.8f, 0.6f, 4.0f});
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const Vec3 spots[4] = {{-0.85f, -0.25f, 1.4f}, {0.85f, -0.25f, 1.4f}, {-0.85f, -0.25f, -1.4f}, {0.85f, -0.25f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* w = engine.createDormant(names[i]);
      w->transform().setParent(&root->transform(), false);
      w->transform().setLocalPosition(spots[i]);
      WheelCollider* wc = w->addComponent<WheelCollider>();
      wc->setRadius(0.35f);
    }
    // Marked last, when the wheels are already children, so the whole tree belongs to the
    // template.
    engine.markTemplate(*root);
    return root;
  }

  // Starts the car a little above the ground, with its wheel mounts at 0.8 - 0.25 = 0.55, so a
  // test has to run steps before it expects settled wheels.
  GameObject* spawnCar(Vec3 at = {0, 0.8f, 0}) {
    InstantiateOptions o;
    o.position = at;
    return engine.instantiate(*carTemplate(), o);
  }

  // The order is fixed as front left, front right, rear left, rear right, and the tests index by
  // it: 0 and 1 steer, 2 and 3 drive. The names must match those in carTemplate(), since the
  // result of find() is used without a check.
  static std::array<WheelCollider*, 4> wheelsOf(GameObject* car) {
    std::array<WheelCollider*, 4> out{};
    const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) out[size_t(i)] = car->transform().find(names[i])->gameObject().getComponent<WheelCollider>();
    return out;
  }
};

struct DriveCase {
  const char* name;
  float steer;
  float side;  // expected sign of the sideways travel, 0 for straight
};

class PhysicsModuleDrive : public PhysicsModuleWheels, public ::testing::WithParamInterface<DriveCase> {};

// Multiplying by side folds left and right into one check: a left turn ending at x = -3 gives -3 *
// -1 = 3, which passes the same lower limit. The straight case has side 0 and needs its own
// branch, as the product would be 0.
TEST_P(PhysicsModuleDrive, RearTorqueDrivesForwardAndPositiveSteerTurnsRight) {
  ground(400);
  GameObject* car = spawnCar();
  auto wheels = wheelsOf(car);
  steps(50);  // settle on the springs
  for (WheelCollider* w : wheels) ASSERT_TRUE(w->isGrounded());

  wheels[2]->setMotorTorque(400);
  wheels[3]->setMotorTorque(400);
  wheels[0]->setSteerAngle(GetParam().steer);
  wheels[1]->setSteerAngle(GetParam().steer);
  steps(150);

  const Vec3 p = car->transform().position();
  const Vec3 forward = car->transform().forward();
  EXPECT_GT(Dot(rb(car)->velocity(), forward), 2.0f);
  EXPECT_GT(p.z, 2.0f);
  if (GetParam().side == 0) {
    EXPECT_NEAR(p.x, 0, 0.1f);
    EXPECT_NEAR(forward.x, 0, 0.02f);
  } else {
    EXPECT_GT(p.x * GetParam().side, 0.5f);
    EXPECT_GT(forward.x * GetParam().side, 0.2f);
  }
  EXPECT_GT(wheels[2]->rpm(), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsSteering, PhysicsModuleDrive,
                         ::testing::Values(DriveCase{"Straight", 0, 0}, DriveCase{"Right", 15, 1},
                                           DriveCase{"Left", -15, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsModuleWheels, ReportTheirGroundAndAVisualPoseOnIt) {
  GameObject* g = ground(400);
  GameObject* car = spawnCar();
  steps(100);
  for (WheelCollider* w : wheelsOf(car)) {
    EXPECT_EQ(w->attachedRigidbody(), rb(car));
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_EQ(hit.collider, g->getComponent<BoxCollider>());
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    // The mounts lie evenly around the centre, so each wheel carries a quarter of the weight: 1200
    // * 9.81 / 4 = 2943.
    EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 200.0f);
    Vec3 position;
    Quat rotation;
    w->getWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 0.35f, 0.02f);  // one radius above the ground
    EXPECT_NEAR(position.x, w->transform().position().x, 1e-3f);
  }
}

// The wheel components outlive the body, so the same pointers are used throughout. Without a body
// they must answer calls with neutral values, and a new body on the car has to take them in
// without a frame between.
TEST_F(PhysicsModuleWheels, DieWithTheirBodyAndComeBackWithIt) {
  ground(400);
  GameObject* car = spawnCar();
  auto wheels = wheelsOf(car);
  steps(20);
  engine.destroy(rb(car));
  for (WheelCollider* w : wheels) {
    EXPECT_FALSE(w->inWorld());
    EXPECT_FALSE(w->isGrounded());
    EXPECT_EQ(w->rpm(), 0.0f);
    w->setMotorTorque(100);  // a no-op, as after a break-up
  }
  steps(2);
  car->addComponent<Rigidbody>()->setMass(1200);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->inWorld());
  steps(30);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(PhysicsModuleWheels, ARemovedWheelLeavesTheOthersDriving) {
  ground(400);
  GameObject* car = spawnCar();
  auto wheels = wheelsOf(car);
  steps(30);
  // The id is copied first because wheels[0] must not be used once it is destroyed. For the same
  // reason the loop below starts at 1.
  const physics::WheelId gone = wheels[0]->wheelId();
  engine.destroy(wheels[0]);
  EXPECT_FALSE(module->world().isAlive(gone));
  steps(30);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(wheels[size_t(i)]->inWorld());
  // The corner without a wheel sinks onto its chassis.
  EXPECT_LT(car->transform().forward().y, 0.0f);
}

// Deactivation keeps the components, so the pointers taken before it stay usable. The wheels
// return to the world at once, but need some steps to find the ground again.
TEST_F(PhysicsModuleWheels, DeactivatingTheCarTakesItsWheelsOutAndBack) {
  ground(400);
  GameObject* car = spawnCar();
  auto wheels = wheelsOf(car);
  steps(30);
  car->setActive(false);
  for (WheelCollider* w : wheels) EXPECT_FALSE(w->inWorld());
  car->setActive(true);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->inWorld());
  steps(10);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
}

}  // namespace
}  // namespace zuvo::test
