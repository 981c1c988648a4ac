// Trigger records: enter / stay / exit without a physical response, which
// pairs may form, ordering ahead of contacts, triggers following their body.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Overlaps trigger colliders with static, kinematic and dynamic ones, steps the world, and reads
// the resulting records through findRecord or contacts(). A trigger built here has no body and is
// therefore static; other tests attach triggers to bodies. Records describe the latest step, so
// they are looked up again after every step() whose result matters. The tests check the phase
// sequence, which pairs may form, and how the records are ordered.
ColliderId addStaticTrigger(PhysicsWorld& w, Vec3 position, Vec3 size) {
  ColliderDesc d = ColliderDesc::box(size);
  d.position = position;
  d.trigger = true;
  return w.createCollider(d);
}

TEST(PhysicsTriggers, FallingBodyEntersStaysAndExitsWithoutBeingSlowed) {
  PhysicsWorld w;
  w.setGravity({0, -10, 0});
  // Spans y -0.5 to 0.5, so the ball of radius 0.25 touches it while its centre is between 0.75
  // and -0.75. Falling from y = 2 it enters near step 25 and leaves near step 37, well inside the
  // 60 steps run.
  const ColliderId trigger = addStaticTrigger(w, {0, 0, 0}, {4, 1, 4});
  BodyDesc bd;
  bd.position = {0, 2, 0};
  const BodyId ball = w.createBody(bd);
  const ColliderId sphere = w.createCollider(ColliderDesc::sphere(0.25f), ball);

  std::vector<ContactPhase> phases;
  for (int i = 0; i < 60; ++i) {
    w.step();
    // A pair may have at most one record per step, so Exit never shares a step with Enter or Stay.
    EXPECT_LE(countRecords(w, trigger, sphere), 1);
    if (const ContactRecord* r = findRecord(w, trigger, sphere)) {
      EXPECT_TRUE(r->trigger);
      EXPECT_EQ(r->pointCount, 0);
      EXPECT_EQ(r->orientedFor(sphere).bodyA, ball);
      phases.push_back(r->phase);
    }
  }
  // One each of Enter, Stay and Exit at the least. This also keeps front() and back() valid.
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases.front(), ContactPhase::Enter);
  EXPECT_EQ(phases.back(), ContactPhase::Exit);
  // All but the two ends. Since Exit is the last phase collected, no record follows it once the
  // ball has left.
  for (size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_EQ(phases[i], ContactPhase::Stay);
  // Free fall throughout: v = g * t.
  EXPECT_NEAR(w.velocity(ball).y, -10.0f * 60 * 0.02f, 1e-3f);
}

struct PairCase {
  const char* name;
  bool triggerOnKinematic;  // else a static trigger
  enum Other { StaticSolid, KinematicSolid, DynamicSolid } other;
  bool expectEvents;
};

class PhysicsTriggerPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(PhysicsTriggerPairs, NeedADynamicOrKinematicSide) {
  const PairCase& c = GetParam();
  PhysicsWorld w;
  // Everything sits overlapping at the origin and nothing falls, so the kinds of the two sides
  // alone decide whether a record appears.
  w.setGravity({});
  ColliderId trigger;
  if (c.triggerOnKinematic) {
    BodyDesc bd;
    bd.kinematic = true;
    const BodyId k = w.createBody(bd);
    ColliderDesc d = ColliderDesc::box({2, 2, 2});
    d.trigger = true;
    trigger = w.createCollider(d, k);
  } else {
    trigger = addStaticTrigger(w, {}, {2, 2, 2});
  }
  ColliderId other;
  switch (c.other) {
    case PairCase::StaticSolid: other = w.createCollider(ColliderDesc::box({0.5f, 0.5f, 0.5f})); break;
    case PairCase::KinematicSolid: other = addBox(w, {}, {0.5f, 0.5f, 0.5f}, 1, true).collider; break;
    case PairCase::DynamicSolid: other = addBox(w, {}, {0.5f, 0.5f, 0.5f}).collider; break;
  }
  w.step();
  const ContactRecord* r = findRecord(w, trigger, other);
  // Checks both directions: a record where one is expected and none where it is not.
  EXPECT_EQ(r != nullptr, c.expectEvents);
  if (r) {
    EXPECT_TRUE(r->trigger);
    EXPECT_EQ(r->phase, ContactPhase::Enter);
  }
}

// Static against static is the one combination here without events. A kinematic side is enough,
// even against a static or another kinematic collider.
INSTANTIATE_TEST_SUITE_P(PhysicsKinds, PhysicsTriggerPairs,
    ::testing::Values(PairCase{"StaticTriggerStaticSolid", false, PairCase::StaticSolid, false},
                      PairCase{"StaticTriggerKinematic", false, PairCase::KinematicSolid, true},
                      PairCase{"StaticTriggerDynamic", false, PairCase::DynamicSolid, true},
                      PairCase{"KinematicTriggerStatic", true, PairCase::StaticSolid, true},
                      PairCase{"KinematicTriggerKinematic", true, PairCase::KinematicSolid, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTriggers, NeverPairWithTheirOwnBody) {
  PhysicsWorld w;
  w.setGravity({});
  const BoxBody box = addBox(w, {});
  // Radius 2 swallows the box at the same origin, so the missing record is due to the shared body
  // and not to a gap.
  ColliderDesc d = ColliderDesc::sphere(2.0f);
  d.trigger = true;
  const ColliderId own = w.createCollider(d, box.body);
  w.step();
  EXPECT_EQ(findRecord(w, own, box.collider), nullptr);
}

TEST(PhysicsTriggers, ComeBeforeContactsInCreationOrder) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  const ColliderId late = addStaticTrigger(w, {3, 0.5f, 0}, {2, 2, 2});
  const BoxBody a = addBox(w, {3, 0.49f, 0});  // slightly sunk: touching from the first step
  // Created after the box, unlike the trigger named late. The two triggers land on opposite sides
  // of the box in creation order.
  const ColliderId early = addStaticTrigger(w, {3, 0.5f, 0}, {3, 3, 3});
  w.step();
  const auto& rs = w.contacts();
  // The two triggers against the box, plus the box on the ground. The triggers also overlap each
  // other and the ground, but those pairs are all static and give no record.
  ASSERT_EQ(rs.size(), 3u);
  EXPECT_TRUE(rs[0].trigger);
  EXPECT_EQ(rs[0].colliderA, late);  // created before the box
  EXPECT_EQ(rs[0].colliderB, a.collider);
  EXPECT_TRUE(rs[1].trigger);
  // Side A is the collider created first, so here the box leads and the trigger is side B.
  EXPECT_EQ(rs[1].colliderA, a.collider);
  EXPECT_EQ(rs[1].colliderB, early);
  EXPECT_FALSE(rs[2].trigger);
  EXPECT_EQ(rs[2].colliderA, ground);
}

TEST(PhysicsTriggers, FollowTheirBodyWhenItMoves) {
  PhysicsWorld w;
  const ColliderId wall = w.createCollider(ColliderDesc::box({1, 1, 1}));  // static at the origin
  BodyDesc bd;
  bd.kinematic = true;
  bd.position = {10, 0, 0};
  const BodyId mover = w.createBody(bd);
  ColliderDesc d = ColliderDesc::sphere(0.5f);
  d.trigger = true;
  d.position = {0, 0, 1};  // offset from the body's origin
  const ColliderId sensor = w.createCollider(d, mover);
  w.step();
  // The sensor is still 10 m away. This empty step is what makes the later phase an Enter.
  EXPECT_EQ(findRecord(w, sensor, wall), nullptr);
  // The target is for the body, not the sensor: z = -1 plus the offset of 1 puts the sensor on the
  // wall at the origin.
  w.moveKinematic(mover, {0, 0, -1}, {});
  w.step();
  const ContactRecord* r = findRecord(w, sensor, wall);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->phase, ContactPhase::Enter);
  EXPECT_NEAR(w.colliderWorldPosition(sensor).z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace zuvo::physics
