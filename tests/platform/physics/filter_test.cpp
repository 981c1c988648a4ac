// The layer matrix and per-collider ignore pairs, including changes made
// while colliders already overlap.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Tests which collider pairs may touch, by layer and by ignore pair. Most tests set a filter, step
// the world and look up the pair's contact record; some also check whether a box has stayed on the
// ground or dropped through it. Filters changed during an overlap are judged by the phase of the
// next record, so a step is needed between the change and the check.
struct LayerCase {
  const char* name;
  int boxLayer, groundLayer;
  int offA, offB;  // matrix pair switched off
  bool rests;
};

class PhysicsLayerMatrix : public ::testing::TestWithParam<LayerCase> {};

TEST_P(PhysicsLayerMatrix, DecidesWhetherABoxRestsOnTheGround) {
  const LayerCase& c = GetParam();
  PhysicsWorld w;
  w.setLayerCollision(c.offA, c.offB, false);
  // Asks in the opposite order to the setter, since a switched-off pair must hold both ways.
  EXPECT_FALSE(w.layersCollide(c.offB, c.offA));
  const ColliderId ground = addGroundBox(w, 50, c.groundLayer);
  BodyDesc bd;
  bd.position = {0, 1, 0};
  bd.layer = c.boxLayer;
  const BodyId b = w.createBody(bd);
  const ColliderId box = w.createCollider(ColliderDesc::box({1, 1, 1}), b);
  stepFor(w, 1.0f);
  // A resting unit cube has its centre at 0.5, so 0.4 leaves room for slight sinking, while a box
  // that passes through is far below after one second.
  EXPECT_EQ(w.bodyPosition(b).y > 0.4f, c.rests);
  EXPECT_EQ(findRecord(w, ground, box) != nullptr, c.rests);
}

INSTANTIATE_TEST_SUITE_P(PhysicsCases, PhysicsLayerMatrix,
                         ::testing::Values(LayerCase{"SameLayerCollides", 0, 0, 3, 4, true},
                                           LayerCase{"PairOff", 5, 0, 0, 5, false},
                                           LayerCase{"PairOffReversed", 5, 0, 5, 0, false},
                                           LayerCase{"OtherPairOff", 5, 0, 5, 1, true},
                                           LayerCase{"SelfPairOff", 7, 7, 7, 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsLayerMatrix, CoversTriggers) {
  PhysicsWorld w;
  w.setGravity({});
  w.setLayerCollision(4, 0, false);
  ColliderDesc t = ColliderDesc::box({2, 2, 2});
  t.trigger = true;
  t.layer = 4;
  const ColliderId trigger = w.createCollider(t);
  const BoxBody box = addBox(w, {});
  w.step();
  // The box sits inside the trigger, so only the layer pair can keep the record away.
  EXPECT_EQ(findRecord(w, trigger, box.collider), nullptr);
  w.setLayerCollision(4, 0, true);  // takes effect on the existing overlap
  w.step();
  ASSERT_NE(findRecord(w, trigger, box.collider), nullptr);
  // The filtered step left no trace of the pair, so the overlap counts as new and starts with
  // Enter.
  EXPECT_EQ(findRecord(w, trigger, box.collider)->phase, ContactPhase::Enter);
}

TEST(PhysicsLayerMatrix, WholeMatrixIsSymmetric) {
  PhysicsWorld w;
  std::array<uint32_t, kLayerCount> rows;
  rows.fill(kAllLayers);
  rows[3] &= ~(1u << 9);  // only one side says no: still no
  // Row 0 still has bit 5 set, yet layersCollide(0, 5) must be false: both rows have to agree.
  rows[5] = 0;
  w.setLayerCollisionMatrix(rows);
  EXPECT_FALSE(w.layersCollide(3, 9));
  EXPECT_FALSE(w.layersCollide(9, 3));
  EXPECT_FALSE(w.layersCollide(0, 5));
  EXPECT_FALSE(w.layersCollide(5, 5));
  EXPECT_TRUE(w.layersCollide(3, 8));
  // A layer outside the matrix collides with nothing.
  EXPECT_FALSE(w.layersCollide(-1, 0));
}

TEST(PhysicsLayerMatrix, ChangingABodyLayerTakesEffectAtOnce) {
  PhysicsWorld w;
  w.setLayerCollision(6, 0, false);
  const ColliderId ground = addGroundBox(w);
  const BoxBody box = addBox(w, {0, 0.5f, 0});
  // Contact has to exist before the layer changes, or there would be no Exit to report.
  stepFor(w, 0.2f);
  ASSERT_NE(findRecord(w, ground, box.collider), nullptr);
  w.setBodyLayer(box.body, 6);
  w.step();
  ASSERT_NE(findRecord(w, ground, box.collider), nullptr);
  // The pair that is now filtered still gets one closing record in the next step.
  EXPECT_EQ(findRecord(w, ground, box.collider)->phase, ContactPhase::Exit);
  stepFor(w, 0.5f);
  EXPECT_LT(w.bodyPosition(box.body).y, 0.0f);
}

TEST(PhysicsIgnorePairs, StopContactBetweenTheTwoCollidersOnly) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  const BoxBody ghost = addBox(w, {0, 0.5f, 0});
  const BoxBody solid = addBox(w, {3, 0.5f, 0});
  w.setIgnoreCollision(ghost.collider, ground, true);
  EXPECT_TRUE(w.isIgnoringCollision(ground, ghost.collider));
  stepFor(w, 1.0f);
  EXPECT_LT(w.bodyPosition(ghost.body).y, 0.0f);
  // The second box rests on the same ground, which shows that the ignore did not switch the ground
  // off for others.
  EXPECT_GT(w.bodyPosition(solid.body).y, 0.4f);
}

TEST(PhysicsIgnorePairs, ApplyToTheWholeBodyOfEitherCollider) {
  PhysicsWorld w;
  w.setGravity({});
  const BoxBody a = addBox(w, {});
  ColliderDesc extra = ColliderDesc::sphere(0.4f);
  extra.position = {0, 2, 0};
  const ColliderId aTop = w.createCollider(extra, a.body);
  // Unit cubes 0.9 apart overlap by 0.1, so without the ignore this step would record a contact.
  const BoxBody b = addBox(w, {0.9f, 0, 0});
  w.setIgnoreCollision(aTop, b.collider, true);  // the lower box is what touches b
  w.step();
  EXPECT_EQ(findRecord(w, a.collider, b.collider), nullptr);
}

TEST(PhysicsIgnorePairs, LiftingTheIgnoreWhileOverlappingRestoresContact) {
  PhysicsWorld w;
  const ColliderId ground = addGroundBox(w);
  // Starts 0.1 deep in the ground, so the pair overlaps from the first step.
  const BoxBody box = addBox(w, {0, 0.4f, 0});
  w.setIgnoreCollision(box.collider, ground, true);
  w.step();
  EXPECT_EQ(findRecord(w, ground, box.collider), nullptr);
  w.setIgnoreCollision(box.collider, ground, false);
  w.step();
  ASSERT_NE(findRecord(w, ground, box.collider), nullptr);
  EXPECT_EQ(findRecord(w, ground, box.collider)->phase, ContactPhase::Enter);
  stepFor(w, 1.0f);
  // Once contact is back, the solver has to push the box out from 0.4 to its resting height of
  // 0.5.
  EXPECT_NEAR(w.bodyPosition(box.body).y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace zuvo::physics
