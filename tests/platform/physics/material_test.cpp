// Friction and bounce per collider, combined as the mean of the pair, with
// the touching compound child's values (not the body's first collider).
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Measures friction and bounce through motion and compares them with the mean of the two
// colliders' values. The sliding test lets a box settle, gives it a speed and checks how much is
// lost; the bounce test drops a ball and records the height of its rebound. Both set the values on
// the colliders, not on the body.
struct FrictionCase {
  const char* name;
  float box, ground;
};

class PhysicsSlidingFriction : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(PhysicsSlidingFriction, SlowsByMeanFrictionTimesGravity) {
  const FrictionCase& c = GetParam();
  PhysicsWorld w;
  w.setGravity({0, -10, 0});
  ColliderDesc g = ColliderDesc::box({200, 1, 200});
  g.position = {0, -0.5f, 0};
  g.friction = c.ground;
  w.createCollider(g);
  BodyDesc bd;
  bd.position = {0, 0.5f, 0};
  bd.angularDrag = 0;
  const BodyId b = w.createBody(bd);
  ColliderDesc low = ColliderDesc::box({1, 1, 1});
  low.friction = c.box;
  ColliderDesc high = ColliderDesc::sphere(0.2f);  // never touches; a different friction
  high.position = {0, 2, 0};
  // Differs from the box's value in every case, so using the wrong child's friction would change
  // the result.
  high.friction = 1.0f - c.box;
  w.createCollider(high, b);  // created first: child 0
  w.createCollider(low, b);
  // With all turning frozen, friction can only slow the box and cannot tip it.
  w.setFreeze(b, kAxisNone, kAxisAll);
  // Lets the contact settle, so friction acts from the start of the slide.
  stepFor(w, 0.1f);
  w.setVelocity(b, {5, 0, 0});
  stepFor(w, 0.4f);
  const float mu = 0.5f * (c.box + c.ground);
  // Friction takes mu * 10 * 0.4 from the speed: a mean of 0.5 leaves 5 - 2 = 3, and 1.25 takes
  // all 5. The max keeps the expectation from going below a standstill.
  EXPECT_NEAR(w.velocity(b).x, std::max(0.0f, 5.0f - mu * 10 * 0.4f), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsPairs, PhysicsSlidingFriction,
                         ::testing::Values(FrictionCase{"Frictionless", 0, 0}, FrictionCase{"MeanOfZeroAndOne", 0, 1},
                                           FrictionCase{"MeanOfOneAndZero", 1, 0}, FrictionCase{"Grippy", 1, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsMaterials, BounceIsTheMeanOfThePair) {
  struct Case {
    float ball, ground;
    float minHeight, maxHeight;  // of the first rebound, dropped from 2 m
  };
  // Rebound height goes with the square of the bounce: a mean of 0.5 gives 0.25 * 2 m = 0.5 m,
  // inside the last range.
  for (const Case& k : {Case{0, 0, 0, 0.05f}, Case{1, 1, 1.6f, 2.1f}, Case{1, 0, 0.3f, 0.7f}}) {
    PhysicsWorld w;
    ColliderDesc g = ColliderDesc::box({20, 1, 20});
    g.position = {0, -0.5f, 0};
    g.bounce = k.ground;
    w.createCollider(g);
    BodyDesc bd;
    bd.position = {0, 2.5f, 0};
    const BodyId b = w.createBody(bd);
    ColliderDesc s = ColliderDesc::sphere(0.5f);
    s.bounce = k.ball;
    w.createCollider(s, b);
    float peak = 0;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
      const float before = w.velocity(b).y;
      w.step();
      // Only a change from falling to rising starts the peak; otherwise the 2 m drop height would
      // be taken as the rebound.
      if (before < 0 && w.velocity(b).y > 0) bounced = true;
      if (bounced) peak = std::max(peak, w.bodyPosition(b).y - 0.5f);
    }
    EXPECT_GE(peak, k.minHeight) << k.ball << " " << k.ground;
    EXPECT_LE(peak, k.maxHeight) << k.ball << " " << k.ground;
  }
}

}  // namespace
}  // namespace zuvo::physics
