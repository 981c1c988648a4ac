// Run-time structure changes mixed with stepping: bodies, colliders, triggers,
// wheels and joints are added, toggled, moved between bodies and removed in a
// fixed pseudo-random order. Everything must stay finite, records must only
// name known colliders, and once all is gone only exits remain.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// A small generator with a fixed seed, so a failure at some step can be repeated.
struct Lcg {
  uint32_t state = 12345;
  // Unsigned overflow wraps modulo 2^32 and is part of the method. From 12345 the first value is
  // 87628868.
  uint32_t next() { return state = state * 1664525u + 1013904223u; }
  // The low 8 bits are dropped because they repeat in short cycles in this kind of generator. The
  // first draw gives 87628868 >> 8 = 342300, and 342300 % 12 = 0, so the run opens by adding a
  // box. n must be above zero.
  int below(int n) { return int((next() >> 8) % uint32_t(n)); }
  // The remaining 24 bits fit a float exactly and give a fraction from 0 to just below 1.
  float range(float lo, float hi) { return lo + (hi - lo) * float(next() >> 8) / float(1u << 24); }
};

TEST(PhysicsChurn, StructureChangesBetweenStepsStaySane) {
  PhysicsWorld w;
  const ColliderId ground = addGroundMesh(w, 100, 10);
  Lcg rng;
  std::vector<BodyId> bodies;
  std::vector<ColliderId> colliders;
  std::vector<WheelId> wheels;
  // Ids are never taken out, since an exit record may still name a collider that was destroyed
  // before the step.
  std::set<uint64_t> everMade{ground.packed()};
  // The list must not be empty, hence the checks before each use. Destroyed ids stay in the lists,
  // so later operations also hit the world with stale ids.
  auto pick = [&](auto& list) { return list[size_t(rng.below(int(list.size())))]; };

  for (int step = 0; step < 400; ++step) {
    for (int op = 0; op < 3; ++op) {
      switch (rng.below(12)) {
        case 0: {
          const BoxBody b = addBox(w, {rng.range(-10, 10), rng.range(1, 6), rng.range(-10, 10)}, {1, 1, 1},
                                   rng.range(0.5f, 5));
          bodies.push_back(b.body);
          colliders.push_back(b.collider);
          everMade.insert(b.collider.packed());
          break;
        }
        case 1: {
          if (bodies.empty()) break;
          ColliderDesc d = rng.below(2) ? ColliderDesc::sphere(0.4f) : ColliderDesc::capsule(0.3f, 1.5f, Axis::X);
          d.position = {rng.range(-1, 1), rng.range(-1, 1), 0};
          d.trigger = rng.below(3) == 0;
          const ColliderId c = w.createCollider(d, pick(bodies));
          colliders.push_back(c);
          everMade.insert(c.packed());
          break;
        }
        case 2:
          if (!colliders.empty()) w.setTrigger(pick(colliders), rng.below(2) == 0);
          break;
        case 3:
          if (!colliders.empty()) w.setColliderEnabled(pick(colliders), rng.below(3) != 0);
          break;
        case 4:
          // One time in four the collider is given an empty body id, which detaches it from any
          // body.
          if (!colliders.empty() && !bodies.empty())
            w.setColliderBody(pick(colliders), rng.below(4) ? pick(bodies) : BodyId{}, {0, rng.range(-1, 1), 0}, {});
          break;
        case 5:
          if (!bodies.empty()) w.setKinematic(pick(bodies), rng.below(3) == 0);
          break;
        case 6:
          if (!bodies.empty()) wheels.push_back(w.createWheel(pick(bodies), carWheel({0, -0.5f, 0})));
          break;
        case 7:
          if (bodies.size() >= 2) {
            JointDesc j;
            j.type = JointType(rng.below(3));
            // Both draws come from the same list and can return the same body.
            j.body = pick(bodies);
            j.connectedBody = pick(bodies);
            w.createJoint(j);  // may be refused for a body joined to itself
          }
          break;
        case 8:
          if (!bodies.empty()) w.setCentreOfMass(pick(bodies), {rng.range(-0.5f, 0.5f), 0, 0});
          break;
        case 9:
          if (!bodies.empty()) w.setBodyPose(pick(bodies), {rng.range(-10, 10), rng.range(1, 5), 0}, {});
          break;
        case 10:
          if (!colliders.empty()) w.destroyCollider(pick(colliders));
          break;
        case 11:
          if (!bodies.empty()) w.destroyBody(pick(bodies));
          break;
      }
    }
    w.step();
    for (const ContactRecord& r : w.contacts()) {
      EXPECT_TRUE(everMade.count(r.colliderA.packed()));
      EXPECT_TRUE(everMade.count(r.colliderB.packed()));
    }
    for (BodyId b : bodies) {
      // Stale ids are skipped, as only living bodies have a position to check.
      if (!w.isAlive(b)) continue;
      const Vec3 p = w.bodyPosition(b);
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "step " << step;
    }
  }
  // Many of these were destroyed earlier, so this also repeats removals. Colliders need their own
  // pass because detached ones do not go away with a body.
  for (BodyId b : bodies) w.destroyBody(b);
  for (ColliderId c : colliders) w.destroyCollider(c);
  w.destroyCollider(ground);
  // The first step after the removal may only report pairs that ended; the second must report
  // nothing.
  w.step();
  for (const ContactRecord& r : w.contacts()) EXPECT_EQ(r.phase, ContactPhase::Exit);
  w.step();
  EXPECT_TRUE(w.contacts().empty());
  // No wheel is destroyed directly here; each must have gone with its body.
  for (WheelId id : wheels) EXPECT_FALSE(w.isAlive(id));
}

}  // namespace
}  // namespace zuvo::physics
