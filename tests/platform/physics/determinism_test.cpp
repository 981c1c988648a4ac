// The same scenario run twice gives bit-identical poses and the same records.
#include <gtest/gtest.h>

#include <cstring>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Runs one busy scene twice and compares everything it logged. runScenario builds a new world on
// each call, so the two runs share no state, and each step appends body poses and contact records
// to a Trace in call order. A difference in value or in the order of records therefore fails the
// test.
struct Trace {
  std::vector<float> poses;
  std::vector<uint64_t> records;
};

Trace runScenario() {
  PhysicsWorld w;
  w.setGravity({0, -15, 0});
  addGroundMesh(w, 200, 20);
  std::vector<BodyId> bodies;
  for (int i = 0; i < 12; ++i) {
    // Four columns in three rows, each box higher and heavier: i = 5 starts at (-0.5, 7.5, 9.5)
    // with mass 1.5.
    const BoxBody b = addBox(w, {float(i % 4) * 1.5f - 2, 2.0f + float(i) * 1.1f, float(i / 4) * 1.5f + 8},
                             {1, 0.6f, 0.8f}, 1.0f + float(i) * 0.1f);
    w.setAngularVelocity(b.body, {0.3f * float(i), 1, -0.5f});
    bodies.push_back(b.body);
  }
  const Car car = addCar(w, {0, 0.8f, 0});
  bodies.push_back(car.body);
  ColliderDesc pad = ColliderDesc::box({3, 1, 3});
  pad.position = {0, 0.5f, 12};
  pad.trigger = true;
  w.createCollider(pad);

  Trace t;
  for (int step = 0; step < 300; ++step) {
    const float throttle = step < 150 ? 500.0f : -200.0f;
    w.setMotorTorque(car.wheels[2], throttle);
    w.setMotorTorque(car.wheels[3], throttle);
    w.setSteerAngle(car.wheels[0], step > 60 ? 12.0f : 0.0f);
    w.setSteerAngle(car.wheels[1], step > 60 ? 12.0f : 0.0f);
    if (step == 100) w.addExplosionForce(bodies[3], 400, {0, 0, 10}, 8, 1, ForceMode::Impulse);
    w.step();
    for (BodyId b : bodies) {
      const Vec3 p = w.bodyPosition(b);
      const Quat q = w.bodyRotation(b);
      t.poses.insert(t.poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    // Each record folds both collider ids and the phase into one number, in the order contacts()
    // yields them.
    for (const ContactRecord& r : w.contacts())
      t.records.push_back(r.colliderA.packed() * 31 + r.colliderB.packed() * 7 + uint64_t(r.phase));
  }
  return t;
}

TEST(PhysicsDeterminism, SameScenarioTwiceIsBitIdentical) {
  const Trace a = runScenario();
  const Trace b = runScenario();
  // Must stop the test on a mismatch, because memcmp below reads a's byte count from both buffers.
  ASSERT_EQ(a.poses.size(), b.poses.size());
  EXPECT_EQ(std::memcmp(a.poses.data(), b.poses.data(), a.poses.size() * sizeof(float)), 0);
  EXPECT_EQ(a.records, b.records);
  // Two empty lists would compare equal and prove nothing.
  EXPECT_FALSE(a.records.empty());
}

}  // namespace
}  // namespace zuvo::physics
