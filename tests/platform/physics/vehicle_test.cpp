// The raycast wheel model on a 1200 kg car over a static mesh: resting height,
// driving, steering, braking, triggers under the wheels, readings and removal.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

struct Drive {
  PhysicsWorld w;
  ColliderId ground;
  Car car;
  Drive() {
    ground = addGroundMesh(w, 400, 40);
    car = addCar(w, {0, 0.8f, 0});
    stepFor(w, 1.0f);  // settle on the springs
  }
  void motor(float rear, float front = 0) {
    w.setMotorTorque(car.wheels[0], front);
    w.setMotorTorque(car.wheels[1], front);
    w.setMotorTorque(car.wheels[2], rear);
    w.setMotorTorque(car.wheels[3], rear);
  }
  void brake(float torque) {
    for (WheelId id : car.wheels) w.setBrakeTorque(id, torque);
  }
  void steer(float degrees) {
    w.setSteerAngle(car.wheels[0], degrees);
    w.setSteerAngle(car.wheels[1], degrees);
  }
};

TEST(PhysicsVehicle, RestsOnItsSpringsAtTheComputedHeight) {
  Drive d;
  stepFor(d.w, 1.0f);
  // Load per wheel 1200 * 9.81 / 4; rest extension 0.15; spring 35000.
  const float extension = 0.15f - 1200 * 9.81f / 4 / 35000;
  for (WheelId id : d.car.wheels) {
    const WheelState s = d.w.wheelState(id);
    ASSERT_TRUE(s.grounded);
    EXPECT_EQ(s.hit.collider, d.ground);
    EXPECT_TRUE(s.hit.body.isNull());
    EXPECT_NEAR(s.extension, extension, 0.01f);
    EXPECT_NEAR(s.hit.force, 1200 * 9.81f / 4, 150.0f);
    EXPECT_NEAR(s.hit.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(s.position.y, 0.35f, 0.01f);  // wheel centre one radius above the ground
  }
  EXPECT_NEAR(d.w.bodyPosition(d.car.body).y, 0.25f + 0.35f + extension, 0.01f);
  EXPECT_LT(d.w.velocity(d.car.body).magnitude(), 0.05f);
  // The chassis floats: no contact with the ground.
  EXPECT_EQ(findRecord(d.w, d.ground, d.car.chassis), nullptr);
}

enum class GroundKind { Mesh, Box };

class PhysicsVehicleGround : public ::testing::TestWithParam<GroundKind> {};

// The wheel rays must meet a box's top face exactly: an inexact cast moves
// the hit by up to the box's margin from step to step and pumps the springs.
TEST_P(PhysicsVehicleGround, ComesToRestWithEvenLoadsOnEitherGround) {
  PhysicsWorld w;
  if (GetParam() == GroundKind::Mesh)
    addGroundMesh(w, 400, 40);
  else
    addGroundBox(w, 400);
  const Car car = addCar(w, {0, 0.8f, 0});
  stepFor(w, 2.0f);
  for (int i = 0; i < 10; ++i) {
    w.step();
    for (WheelId id : car.wheels) {
      const WheelState s = w.wheelState(id);
      ASSERT_TRUE(s.grounded) << i;
      EXPECT_NEAR(s.hit.force, 1200 * 9.81f / 4, 20.0f) << i;
    }
  }
  EXPECT_LT(w.velocity(car.body).magnitude(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsGrounds, PhysicsVehicleGround, ::testing::Values(GroundKind::Mesh, GroundKind::Box),
                         [](const auto& info) { return info.param == GroundKind::Mesh ? "Mesh" : "Box"; });

TEST(PhysicsVehicle, AcceleratesStraightUnderMotorTorque) {
  Drive d;
  d.motor(400);
  stepFor(d.w, 3.0f);
  // Drive force 2 * 400 / 0.35 N on 1200 kg: about 1.9 m/s^2.
  const float speed = forwardSpeed(d.w, d.car.body);
  EXPECT_GT(speed, 4.5f);
  EXPECT_LT(speed, 6.0f);
  EXPECT_GT(d.w.bodyPosition(d.car.body).z, 6.0f);
  EXPECT_NEAR(d.w.bodyPosition(d.car.body).x, 0.0f, 0.05f);
  EXPECT_GT((d.w.bodyRotation(d.car.body) * Vec3::up()).y, 0.99f);
  for (WheelId id : d.car.wheels) {
    const WheelState s = d.w.wheelState(id);
    EXPECT_TRUE(s.grounded);
    // Rolling: rpm matches ground speed, no wheelspin at this torque.
    EXPECT_NEAR(s.rpm, speed / 0.35f * 60 / 6.2831853f, 5.0f);
    EXPECT_NEAR(s.hit.sidewaysSlip, 0.0f, 0.01f);
    EXPECT_LT(std::fabs(s.hit.forwardSlip), 0.05f);
    EXPECT_NEAR(s.hit.forwardDir.z, 1.0f, 1e-3f);
  }
}

TEST(PhysicsVehicle, ReversesUnderNegativeTorque) {
  Drive d;
  d.motor(-400);
  stepFor(d.w, 2.0f);
  EXPECT_LT(forwardSpeed(d.w, d.car.body), -2.5f);
  EXPECT_LT(d.w.wheelState(d.car.wheels[2]).rpm, 0.0f);
}

struct TorqueCase {
  const char* name;
  float motor, brake;  // motor on the rear pair, brake on all four
  float acceleration;  // expected, m/s^2 along the car
};

class PhysicsWheelTorques : public ::testing::TestWithParam<TorqueCase> {};

// Force = torque / radius per wheel; 0.35 m wheels on a 1200 kg car.
TEST_P(PhysicsWheelTorques, PushWithTorqueOverRadius) {
  const TorqueCase& c = GetParam();
  Drive d;
  d.motor(600);
  stepFor(d.w, 2.0f);  // rolling at some speed first, so brakes have work
  d.motor(c.motor);
  d.brake(c.brake);
  d.w.step();  // let the load settle after the change
  const float before = forwardSpeed(d.w, d.car.body);
  stepFor(d.w, 1.0f);
  EXPECT_NEAR(forwardSpeed(d.w, d.car.body) - before, c.acceleration * 1.0f, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsCases, PhysicsWheelTorques,
                         ::testing::Values(TorqueCase{"Coast", 0, 0, 0},
                                           TorqueCase{"Motor", 400, 0, 2 * 400 / 0.35f / 1200},
                                           TorqueCase{"Brake", 0, 200, -4 * 200 / 0.35f / 1200},
                                           TorqueCase{"MotorAgainstBrake", 400, 100, (2 * 400 - 4 * 100) / 0.35f / 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsVehicle, SidewaysStiffnessScalesTheGrip) {
  struct Case {
    float stiffness;
    float maxSpeedLeft;  // sideways, after 1 s from 3 m/s
    float minSpeedLeft;
  };
  for (const Case& k : {Case{1.0f, 0.05f, 0.0f}, Case{0.0f, 3.01f, 2.95f}}) {
    Drive d;
    for (WheelId id : d.car.wheels) {
      WheelSettings s = d.w.wheelSettings(id);
      s.sidewaysFriction.stiffness = k.stiffness;
      d.w.setWheelSettings(id, s);
    }
    d.w.setVelocity(d.car.body, {3, 0, 0});
    stepFor(d.w, 1.0f);
    EXPECT_LE(std::fabs(d.w.velocity(d.car.body).x), k.maxSpeedLeft) << k.stiffness;
    EXPECT_GE(std::fabs(d.w.velocity(d.car.body).x), k.minSpeedLeft) << k.stiffness;
  }
}

TEST(PhysicsVehicle, SlidingSidewaysReadsAsSlip) {
  Drive d;
  d.w.setVelocity(d.car.body, {2, 0, 0});  // sideways, not rolling
  d.w.step();
  // lateral / max(|forward|, 1): 2 m/s sideways at rest forward.
  EXPECT_NEAR(d.w.wheelState(d.car.wheels[0]).hit.sidewaysSlip, 2.0f, 0.05f);
}

TEST(PhysicsVehicle, VisualWheelSpinsWithTheDistanceRolled) {
  Drive d;
  d.motor(150);
  const Vec3 start = d.w.bodyPosition(d.car.body);
  stepFor(d.w, 0.8f);
  d.motor(0);
  const float rolled = d.w.bodyPosition(d.car.body).z - start.z;
  ASSERT_GT(rolled, 0.2f);
  ASSERT_LT(rolled / 0.35f, 3.0f);  // less than half a turn, so the angle is unambiguous
  const Vec3 up = d.w.wheelState(d.car.wheels[1]).rotation * Vec3::up();
  // Rolling forward turns the top of the wheel toward +z.
  EXPECT_NEAR(std::atan2(up.z, up.y), rolled / 0.35f, 0.05f);
}

TEST(PhysicsVehicle, PositiveSteerTurnsRight) {
  for (float steer : {15.0f, -15.0f}) {
    Drive d;
    d.motor(400);
    stepFor(d.w, 1.5f);
    d.steer(steer);
    stepFor(d.w, 3.0f);
    const Vec3 fwd = forwardOf(d.w, d.car.body);
    const float side = steer > 0 ? 1.0f : -1.0f;
    EXPECT_GT(fwd.x * side, 0.3f) << steer;
    EXPECT_GT(d.w.bodyPosition(d.car.body).x * side, 1.0f) << steer;
    EXPECT_GT((d.w.bodyRotation(d.car.body) * Vec3::up()).y, 0.95f);
    // The visual front wheel points along its steer angle relative to the body.
    const Quat wheel = d.w.wheelState(d.car.wheels[0]).rotation;
    const Vec3 axle = wheel * Vec3::right();
    EXPECT_NEAR(Dot(axle, d.w.bodyRotation(d.car.body) * Vec3::forward()), -std::sin(steer * 3.14159265f / 180), 1e-3f);
  }
}

TEST(PhysicsVehicle, BrakesToAStopAndStays) {
  Drive d;
  d.motor(600);
  stepFor(d.w, 2.0f);
  ASSERT_GT(forwardSpeed(d.w, d.car.body), 3.0f);
  d.motor(0);
  d.brake(1500);
  stepFor(d.w, 3.0f);
  EXPECT_LT(d.w.velocity(d.car.body).magnitude(), 0.05f);
  const Vec3 stopped = d.w.bodyPosition(d.car.body);
  stepFor(d.w, 1.0f);
  EXPECT_LT(Distance(d.w.bodyPosition(d.car.body), stopped), 0.01f);
  for (WheelId id : d.car.wheels) EXPECT_NEAR(d.w.wheelState(id).rpm, 0.0f, 1.0f);
}

TEST(PhysicsVehicle, CoastsWithoutBrakes) {
  Drive d;
  d.motor(600);
  stepFor(d.w, 2.0f);
  const float speed = forwardSpeed(d.w, d.car.body);
  d.motor(0);
  stepFor(d.w, 1.0f);
  EXPECT_GT(forwardSpeed(d.w, d.car.body), speed * 0.9f);
}

TEST(PhysicsVehicle, TriggerUnderTheWheelsDoesNotHoldThem) {
  PhysicsWorld plain, padded;
  addGroundMesh(plain, 100, 10);
  const ColliderId groundPadded = addGroundMesh(padded, 100, 10);
  // A thin pad on the ground, its top inside the wheels' ray length.
  ColliderDesc pad = ColliderDesc::box({10, 0.2f, 10});
  pad.position = {0, 0.05f, 0};
  pad.trigger = true;
  const ColliderId trigger = padded.createCollider(pad);
  const Car a = addCar(plain, {0, 0.8f, 0});
  const Car b = addCar(padded, {0, 0.8f, 0});
  stepFor(plain, 2.0f);
  stepFor(padded, 2.0f);
  // The pad is in the rays' way: a ray that takes triggers stops on it.
  const WheelState probe = padded.wheelState(b.wheels[0]);
  const auto hit = padded.raycast(probe.position, {0, -1, 0}, 1.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, trigger);
  for (size_t i = 0; i < 4; ++i) {
    const WheelState s = padded.wheelState(b.wheels[i]);
    ASSERT_TRUE(s.grounded);
    EXPECT_EQ(s.hit.collider, groundPadded);
    EXPECT_NEAR(s.extension, plain.wheelState(a.wheels[i]).extension, 1e-4f);
  }
  EXPECT_NEAR(padded.bodyPosition(b.body).y, plain.bodyPosition(a.body).y, 1e-4f);
}

TEST(PhysicsVehicle, WheelRaysHonourTheLayerMatrix) {
  PhysicsWorld w;
  ColliderDesc ground = groundMeshDesc(100, 10);
  ground.layer = 3;
  w.createCollider(ground);
  w.setLayerCollision(0, 3, false);
  const Car car = addCar(w, {0, 0.8f, 0});
  w.step();
  for (WheelId id : car.wheels) EXPECT_FALSE(w.wheelState(id).grounded);
}

TEST(PhysicsVehicle, WheelPoseHangsAtFullTravelInTheAir) {
  PhysicsWorld w;
  w.setGravity({});
  const Car car = addCar(w, {0, 50, 0});
  w.setMotorTorque(car.wheels[2], 100);
  w.step();
  const WheelState s = w.wheelState(car.wheels[2]);
  EXPECT_FALSE(s.grounded);
  EXPECT_NEAR(s.extension, 0.3f, 1e-6f);
  EXPECT_NEAR(s.position.y, 50 - 0.25f - 0.3f, 1e-4f);
  EXPECT_GT(s.rpm, 0.0f);  // a driven wheel spins up in the air
  EXPECT_EQ(w.wheelState(car.wheels[0]).rpm, 0.0f);
}

TEST(PhysicsVehicle, WheelsCanBeRemovedAndDieWithTheBody) {
  Drive d;
  d.w.destroyWheel(d.car.wheels[0]);
  EXPECT_FALSE(d.w.isAlive(d.car.wheels[0]));
  EXPECT_TRUE(d.w.isAlive(d.car.wheels[1]));
  stepFor(d.w, 1.0f);
  // Without the front-left wheel that corner drops onto the ground.
  EXPECT_NE(findRecord(d.w, d.ground, d.car.chassis), nullptr);
  d.w.destroyBody(d.car.body);
  for (WheelId id : d.car.wheels) {
    EXPECT_FALSE(d.w.isAlive(id));
    EXPECT_FALSE(d.w.wheelState(id).grounded);
    d.w.setMotorTorque(id, 100);  // stale: ignored
  }
  d.w.step();
}

TEST(PhysicsVehicle, DrivesOntoADynamicBodyAndPressesIt) {
  PhysicsWorld w;
  addGroundMesh(w, 100, 10);
  const BoxBody plank = addBox(w, {0, 0.05f, 0}, {6, 0.1f, 8}, 200);
  const Car car = addCar(w, {0, 0.9f, 0});
  stepFor(w, 1.0f);
  const WheelState s = w.wheelState(car.wheels[0]);
  ASSERT_TRUE(s.grounded);
  EXPECT_EQ(s.hit.collider, plank.collider);
  EXPECT_EQ(s.hit.body, plank.body);
  EXPECT_NEAR(w.bodyPosition(plank.body).y, 0.05f, 0.02f);
}

}  // namespace
}  // namespace zuvo::physics
