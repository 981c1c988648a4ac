// A parked car falls asleep like any body; a change to its controls or to the
// ground under its wheels must wake it, and rewriting the same controls every
// step (as drivers do) must not.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Each case builds a Parked scene on one of three grounds, steps it until the car's body sleeps,
// applies one act and compares what follows with an expected outcome. The act receives the whole
// scene, so it can reach the world, the ground collider, the plank and the wheels that build() set
// up. Wakes is judged straight after the act, before any step; the other outcomes are judged by
// the car's state 100 steps later.
enum class Ground { Flat, Slope, Plank };
enum class Outcome { StaysAsleep, Wakes, Rolls, Falls };

struct Parked {
  PhysicsWorld w;
  ColliderId ground;
  BoxBody plank;  // Plank only: a heavy block the car stands on, itself on the ground
  Car car;

  void brake(float torque) {
    for (WheelId id : car.wheels) w.setBrakeTorque(id, torque);
  }
  void steer(float degrees) {
    w.setSteerAngle(car.wheels[0], degrees);
    w.setSteerAngle(car.wheels[1], degrees);
  }
  void motor(float torque) {
    w.setMotorTorque(car.wheels[2], torque);
    w.setMotorTorque(car.wheels[3], torque);
  }
};

struct WakeCase {
  const char* name;
  Ground ground;
  std::function<void(Parked&)> act;
  // The act also runs once before the loop, so a case with this set applies it 101 times.
  bool everyStep;  // repeat the act before every step while watching
  Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

void build(Parked& p, Ground g) {
  if (g == Ground::Slope) {
    ColliderDesc d = ColliderDesc::box({200, 1, 200});
    d.rotation = axisAngle({1, 0, 0}, 8);
    // The offset is turned with the box, so it shifts along the box's own down axis and the tilted
    // top face still passes through the origin.
    d.position = d.rotation * Vec3{0, -0.5f, 0};
    p.ground = p.w.createCollider(d);
    p.car = addCar(p.w, {0, 1.0f, 0}, d.rotation);
    p.brake(1500);  // held while it settles and sleeps
  } else if (g == Ground::Plank) {
    p.ground = addGroundBox(p.w, 200);
    p.plank = addBox(p.w, {0, 0.5f, 0}, {6, 1, 8}, 2000);
    // The block's top is at y = 1, so the car starts 0.8 above its support, as on flat ground, and
    // has 1 m to fall once the block is gone.
    p.car = addCar(p.w, {0, 1.8f, 0});
  } else {
    p.ground = addGroundBox(p.w, 200);
    p.car = addCar(p.w, {0, 0.8f, 0});
  }
}

class PhysicsVehicleWake : public ::testing::TestWithParam<WakeCase> {};

TEST_P(PhysicsVehicleWake, WakesOnlyWhenSomethingChanged) {
  const WakeCase& c = GetParam();
  Parked p;
  build(p, c.ground);
  for (int i = 0; i < 500 && !p.w.isSleeping(p.car.body); ++i) p.w.step();
  ASSERT_TRUE(p.w.isSleeping(p.car.body)) << "the parked car never fell asleep";
  const Vec3 parked = p.w.bodyPosition(p.car.body);
  const WheelState before = p.w.wheelState(p.car.wheels[0]);
  ASSERT_TRUE(before.grounded);

  c.act(p);
  // No step has run yet, so the act itself must wake the body.
  if (c.outcome == Outcome::Wakes) {
    EXPECT_FALSE(p.w.isSleeping(p.car.body));
  }
  for (int i = 0; i < 100; ++i) {
    if (c.everyStep) c.act(p);
    p.w.step();
  }
  const Vec3 now = p.w.bodyPosition(p.car.body);
  switch (c.outcome) {
    case Outcome::StaysAsleep:
      EXPECT_TRUE(p.w.isSleeping(p.car.body));
      // A car that woke, crept and slept again would pass the sleep check alone; the distance
      // limit catches it.
      EXPECT_LT(Distance(now, parked), 0.001f);
      break;
    case Outcome::Wakes:
      break;
    case Outcome::Rolls:
      EXPECT_GT(Distance(now, parked), 0.3f);
      // Rolling 1 m down the 8 degree slope lowers the car by about 0.14 m and passes; in a
      // straight fall both sides are equal and it fails.
      EXPECT_LT(std::fabs(now.y - parked.y), Distance(now, parked));  // along the ground, not down through it
      break;
    case Outcome::Falls:
      EXPECT_LT(now.y, parked.y - 0.5f);
      break;
  }
}

// The 1500 in BrakeHeldOnASlope must match the torque set in build(), or the act becomes a real
// change instead of a rewrite.
INSTANTIATE_TEST_SUITE_P(
    PhysicsCases, PhysicsVehicleWake,
    ::testing::Values(
        WakeCase{"BrakeReleasedOnASlope", Ground::Slope, [](Parked& p) { p.brake(0); }, false, Outcome::Rolls},
        WakeCase{"BrakeHeldOnASlope", Ground::Slope, [](Parked& p) { p.brake(1500); }, true, Outcome::StaysAsleep},
        WakeCase{"Steered", Ground::Flat, [](Parked& p) { p.steer(12); }, false, Outcome::Wakes},
        WakeCase{"SteerHeldStraight", Ground::Flat, [](Parked& p) { p.steer(0); }, true, Outcome::StaysAsleep},
        WakeCase{"MotorApplied", Ground::Flat, [](Parked& p) { p.motor(400); }, false, Outcome::Rolls},
        WakeCase{"MotorHeldOff", Ground::Flat, [](Parked& p) { p.motor(0); }, true, Outcome::StaysAsleep},
        WakeCase{"GroundDestroyed", Ground::Flat, [](Parked& p) { p.w.destroyCollider(p.ground); }, false,
                 Outcome::Falls},
        WakeCase{"GroundDisabled", Ground::Flat, [](Parked& p) { p.w.setColliderEnabled(p.ground, false); }, false,
                 Outcome::Falls},
        WakeCase{"GroundMovedDown", Ground::Flat,
                 [](Parked& p) { p.w.setColliderPose(p.ground, {0, -3.5f, 0}, {}); }, false, Outcome::Falls},
        WakeCase{"GroundBodyColliderRemoved", Ground::Plank,
                 [](Parked& p) { p.w.destroyCollider(p.plank.collider); }, false, Outcome::Falls},
        WakeCase{"GroundBodyPushedAway", Ground::Plank,
                 [](Parked& p) { p.w.setBodyPose(p.plank.body, {20, 0.5f, 0}, {}); }, false, Outcome::Falls}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::physics
