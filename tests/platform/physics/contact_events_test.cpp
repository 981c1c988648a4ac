// Contact records: enter / stay / exit per collider pair, both sides, static
// and kinematic partners, compound children, pre-step relative velocity.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Steps until a record for the pair appears; returns it (copied) or fails.
std::optional<ContactRecord> stepUntilRecord(PhysicsWorld& w, ColliderId a, ColliderId b, int maxSteps = 200) {
  // The copy lets the caller keep the record while the world steps on. The limit stops the loop
  // when the pair never meets.
  for (int i = 0; i < maxSteps; ++i) {
    w.step();
    if (const ContactRecord* r = findRecord(w, a, b)) return *r;
  }
  return std::nullopt;
}

TEST(PhysicsContactEvents, LandingBoxGetsEnterThenOneStayPerStepThenExit) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  const BoxBody box = addBox(w, {0, 1.5f, 0});
  w.setVelocity(box.body, {0, -5, 0});

  std::optional<ContactRecord> enter;
  Vec3 before;
  for (int i = 0; i < 100 && !enter; ++i) {
    // Read before each step, so that when contact appears this still holds the speed the box
    // arrived with.
    before = w.velocity(box.body);
    w.step();
    if (const ContactRecord* r = findRecord(w, ground, box.collider)) enter = *r;
  }
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->phase, ContactPhase::Enter);
  EXPECT_FALSE(enter->trigger);
  ASSERT_GT(enter->pointCount, 0);

  // The box's view: normal up, its own body on side A, the velocity it hit with.
  const ContactRecord mine = enter->orientedFor(box.collider);
  EXPECT_EQ(mine.colliderB, ground);
  EXPECT_EQ(mine.bodyA, box.body);
  // The ground has no body, so its side of the record carries a null id.
  EXPECT_TRUE(mine.bodyB.isNull());
  for (int i = 0; i < mine.pointCount; ++i) {
    EXPECT_NEAR(mine.points[size_t(i)].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(mine.points[size_t(i)].point.y, 0.0f, 0.05f);
    EXPECT_LE(mine.points[size_t(i)].separation, kTouchDistance);
  }
  // Taken before the solver stopped the box.
  EXPECT_FLOAT_EQ(mine.relativeVelocity.y, before.y);
  EXPECT_LT(before.y, -1.0f);
  // By now the solver has taken away more than half of the downward speed, which proves that the
  // record's velocity was captured earlier.
  EXPECT_GT(w.velocity(box.body).y, before.y * 0.5f);

  // The ground's view of the same record.
  const ContactRecord theirs = enter->orientedFor(ground);
  EXPECT_EQ(theirs.colliderA, ground);
  EXPECT_EQ(theirs.bodyB, box.body);
  EXPECT_NEAR(theirs.points[0].normal.y, -1.0f, 1e-3f);
  // Seen from the other side, both the normal and the relative velocity change sign.
  EXPECT_FLOAT_EQ(theirs.relativeVelocity.y, -before.y);

  for (int i = 0; i < 30; ++i) {
    w.step();
    // A count is used because a lookup alone would not notice a second record for the same pair.
    ASSERT_EQ(countRecords(w, ground, box.collider), 1) << "step " << i;
    EXPECT_EQ(findRecord(w, ground, box.collider)->phase, ContactPhase::Stay);
  }

  // Moving the box to y = 10 ends the contact without destroying anything.
  w.setBodyPose(box.body, {0, 10, 0}, {});
  w.step();
  const ContactRecord* exit = findRecord(w, ground, box.collider);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->phase, ContactPhase::Exit);
  // An exit has no contact points, so receivers must not read a point or normal from it.
  EXPECT_EQ(exit->pointCount, 0);
  // The exit lasts one step; after that the pair has no record at all.
  w.step();
  EXPECT_EQ(findRecord(w, ground, box.collider), nullptr);
}

// The kinds of collider the falling box can land on: without a body, with a kinematic one or with
// a dynamic one.
enum class Partner { Static, Kinematic, Dynamic };

class PhysicsContactPartner : public ::testing::TestWithParam<Partner> {};

TEST_P(PhysicsContactPartner, BothSidesAreNamedAndNormalsFaceEachReceiver) {
  PhysicsWorld w;
  addGroundBox(w);
  ColliderId platform;
  // Stays null for the static partner, so the body checks below also cover a side without a body.
  BodyId platformBody;
  switch (GetParam()) {
    case Partner::Static: {
      ColliderDesc d = ColliderDesc::box({2, 1, 2});
      d.position = {0, 0.5f, 0};
      platform = w.createCollider(d);
      break;
    }
    case Partner::Kinematic: {
      const BoxBody k = addBox(w, {0, 0.5f, 0}, {2, 1, 2}, 1.0f, true);
      platform = k.collider;
      platformBody = k.body;
      break;
    }
    case Partner::Dynamic: {
      const BoxBody d = addBox(w, {0, 0.5f, 0}, {2, 1, 2}, 5.0f);
      platform = d.collider;
      platformBody = d.body;
      break;
    }
  }
  // The platform's top is at 0.5 + 0.5 = 1.0 and the box's underside starts at 1.5, so the first
  // contact comes after a short fall, at a height near 1.
  const BoxBody box = addBox(w, {0, 2.0f, 0});
  const auto enter = stepUntilRecord(w, platform, box.collider);
  ASSERT_TRUE(enter);
  const ContactRecord mine = enter->orientedFor(box.collider);
  const ContactRecord theirs = enter->orientedFor(platform);
  EXPECT_EQ(mine.bodyA, box.body);
  EXPECT_EQ(mine.bodyB, platformBody);
  EXPECT_EQ(theirs.bodyA, platformBody);
  EXPECT_EQ(theirs.colliderB, box.collider);
  ASSERT_GT(mine.pointCount, 0);
  EXPECT_NEAR(mine.points[0].normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(theirs.points[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(mine.points[0].point.y, 1.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsKinds, PhysicsContactPartner, ::testing::Values(Partner::Static, Partner::Kinematic, Partner::Dynamic));

// Neither side of such a pair can be pushed by the other, so even deep overlap gives no record. k2
// also overlaps k1 by half its width.
TEST(PhysicsContactEvents, KinematicAgainstStaticOrKinematicNeverTouches) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  const BoxBody k1 = addBox(w, {0, 0, 0}, {1, 1, 1}, 1.0f, true);  // half sunk into the ground
  const BoxBody k2 = addBox(w, {0.5f, 0, 0}, {1, 1, 1}, 1.0f, true);
  for (int i = 0; i < 5; ++i) w.step();
  EXPECT_EQ(findRecord(w, ground, k1.collider), nullptr);
  EXPECT_EQ(findRecord(w, k1.collider, k2.collider), nullptr);
  EXPECT_TRUE(w.contacts().empty());
}

TEST(PhysicsContactEvents, EachCompoundChildIsReportedAsItsOwnCollider) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  BodyDesc bd;
  bd.position = {0, 1.0f, 0};
  const BodyId body = w.createBody(bd);
  // The copies are taken before any position is set, so all three start as the same unit box.
  ColliderDesc left = ColliderDesc::box({1, 1, 1}), right = left, high = left;
  left.position = {-2, 0, 0};
  right.position = {2, 0, 0};
  high.position = {0, 3, 0};
  high.size = {0.5f, 0.5f, 0.5f};
  const ColliderId cl = w.createCollider(left, body);
  // The collider that never touches is created between the two that do, so a mix-up of child order
  // would show.
  const ColliderId ch = w.createCollider(high, body);
  const ColliderId cr = w.createCollider(right, body);
  stepFor(w, 1.0f);
  const ContactRecord* rl = findRecord(w, ground, cl);
  const ContactRecord* rr = findRecord(w, ground, cr);
  ASSERT_NE(rl, nullptr);
  ASSERT_NE(rr, nullptr);
  // The high child rides about 3 m above the landing ones; touching must not be reported for the
  // whole body.
  EXPECT_EQ(findRecord(w, ground, ch), nullptr);
  // Points must lie under their own child: half a width of 0.5 plus a little slack around x = -2.
  for (int i = 0; i < rl->pointCount; ++i) EXPECT_NEAR(rl->points[size_t(i)].point.x, -2.0f, 0.51f);
  for (int i = 0; i < rr->pointCount; ++i) EXPECT_NEAR(rr->points[size_t(i)].point.x, 2.0f, 0.51f);
  EXPECT_EQ(rl->orientedFor(cl).bodyA, body);
}

enum class Removal { DestroyCollider, DestroyBody, DisableCollider };

class PhysicsContactRemoval : public ::testing::TestWithParam<Removal> {};

// The box starts at rest on the ground. Whichever way its collider goes away, the ground must hear
// of it exactly once.
TEST_P(PhysicsContactRemoval, PartnerGetsOneExitOnTheNextStep) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  const BoxBody box = addBox(w, {0, 0.5f, 0});
  // Its lowest point is at 0.5 - 0.2 = 0.3, so it does not touch the ground itself when the box
  // collider goes.
  w.createCollider(ColliderDesc::sphere(0.2f), box.body);  // a second child keeps the body busy
  stepFor(w, 0.2f);
  ASSERT_NE(findRecord(w, ground, box.collider), nullptr);

  switch (GetParam()) {
    case Removal::DestroyCollider: w.destroyCollider(box.collider); break;
    case Removal::DestroyBody: w.destroyBody(box.body); break;
    case Removal::DisableCollider: w.setColliderEnabled(box.collider, false); break;
  }
  w.step();
  ASSERT_EQ(countRecords(w, ground, box.collider), 1);
  const ContactRecord* exit = findRecord(w, ground, box.collider);
  EXPECT_EQ(exit->phase, ContactPhase::Exit);
  EXPECT_EQ(exit->orientedFor(ground).bodyB, box.body);  // the ids it had, even if stale now
  w.step();
  EXPECT_EQ(findRecord(w, ground, box.collider), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PhysicsWays, PhysicsContactRemoval,
                         ::testing::Values(Removal::DestroyCollider, Removal::DestroyBody, Removal::DisableCollider));

// Boxes are created from x = 8 down to 0, so sorting by position would give the reverse order.
// They stand 2 m apart and cannot touch each other, which leaves one record per box.
TEST(PhysicsContactEvents, RecordsArriveInCreationOrder) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  std::vector<ColliderId> boxes;
  for (int i = 0; i < 5; ++i) boxes.push_back(addBox(w, {float(4 - i) * 2.0f, 0.5f, 0}).collider);
  stepFor(w, 0.2f);
  ASSERT_EQ(w.contacts().size(), boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The ground was created first and therefore takes side A in each record.
    EXPECT_EQ(w.contacts()[i].colliderA, ground);
    EXPECT_EQ(w.contacts()[i].colliderB, boxes[i]);
  }
}

}  // namespace
}  // namespace zuvo::physics
