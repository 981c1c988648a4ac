// The exchange of poses between objects and the physics world: teleports by
// transform, kinematic movers, queries in the same frame, bodies in
// hierarchies, re-parented colliders, scale and layers.
#include <gtest/gtest.h>

#include "physics_engine_test.h"
#include "platform/math/quaternion.h"
#include "platform/physics/sphere_collider.h"

namespace zuvo::test {
namespace {

using PhysicsModuleSync = PhysicsEngineTest;

// Changes objects through their transforms, parents, scale and layers and checks that the physics
// side follows, then lets physics move bodies and checks that the transforms follow. Writes are
// picked up at the next step or at the next query, so several tests query without stepping on
// purpose. Others read a collider's body or bounds directly after the change. Expected distances
// are worked out from this step length, which has to equal the engine's fixed step.
constexpr float kStep = 0.02f;

// Three steps at 5 m/s cover 3 * 5 * 0.02 = 0.3. After the jump one more step adds 0.1, giving
// -19.9. The jump itself must not be taken for motion, or the velocity would no longer be 5.
TEST_F(PhysicsModuleSync, ATransformWriteTeleportsADynamicBodyThatKeepsItsVelocity) {
  GameObject* b = box("Box", {0, 5, 0});
  // With gravity off, the x motion is the only thing that can change the pose.
  rb(b)->setUseGravity(false);
  rb(b)->setVelocity({5, 0, 0});
  steps(3);
  EXPECT_NEAR(b->transform().position().x, 3 * 5 * kStep, 1e-4f);

  b->transform().setPosition({-20, 5, 0});
  steps(1);
  EXPECT_NEAR(b->transform().position().x, -20 + 5 * kStep, 1e-4f);
  EXPECT_NEAR(rb(b)->velocity().x, 5.0f, 1e-4f);
}

enum class Mover { Transform, MovePosition };

class PhysicsModuleKinematicMover : public PhysicsEngineTest, public ::testing::WithParamInterface<Mover> {};

// Both movers arrive at the target after one step, so the pose alone cannot tell them apart. The
// difference is in the velocity: movePosition covers 0.1 in 0.02 s, which is 5 m/s, while a
// transform write is a jump and leaves it at 0.
TEST_P(PhysicsModuleKinematicMover, ReachesItsPoseButOnlyMovePositionGivesItVelocity) {
  GameObject* k = box("Mover", {0, 5, 0}, true);
  steps(1);
  for (int i = 1; i <= 3; ++i) {
    const Vec3 target{0.1f * float(i), 5, 0};
    if (GetParam() == Mover::Transform)
      k->transform().setPosition(target);
    else
      rb(k)->movePosition(target);
    steps(1);
    EXPECT_NEAR(k->transform().position().x, target.x, 1e-5f) << i;
  }
  const float expected = GetParam() == Mover::Transform ? 0.0f : 0.1f / kStep;
  EXPECT_NEAR(rb(k)->velocity().x, expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsMovers, PhysicsModuleKinematicMover, ::testing::Values(Mover::Transform, Mover::MovePosition),
                         [](const auto& info) { return info.param == Mover::Transform ? "Transform" : "MovePosition"; });

// The unit boxes start with faces at -0.7 and -0.49, a gap of 0.21. At 0.05 per step the pusher
// reaches the crate on its fifth move and would end 0.29 past the crate's starting face. With
// movePosition it travels at 0.05 / 0.02 = 2.5 m/s, enough to take the crate over the 1.0 limit.
TEST_F(PhysicsModuleSync, AKinematicMoverPushesADynamicBoxOnlyWithMovePosition) {
  ground();
  for (Mover mover : {Mover::Transform, Mover::MovePosition}) {
    GameObject* pusher = box("Pusher", {-1.2f, 0.5f, 0}, true);
    GameObject* crate = box("Crate", {0.01f, 0.5f, 0});
    steps(5);
    for (int i = 0; i < 10; ++i) {
      // The next target is built from the transform, so it depends on the step before having
      // written the reached pose back.
      const Vec3 next = pusher->transform().position() + Vec3{0.05f, 0, 0};
      if (mover == Mover::Transform)
        pusher->transform().setPosition(next);
      else
        rb(pusher)->movePosition(next);
      steps(1);
    }
    // Both end up clear of the pusher, but only a moving pusher hands on speed.
    if (mover == Mover::MovePosition)
      EXPECT_GT(rb(crate)->velocity().x, 1.0f);
    else
      EXPECT_LT(rb(crate)->velocity().x, 1.0f);
    engine.destroy(pusher);
    engine.destroy(crate);
    // One step after the destroys, so the second mover starts without the first pair in its way.
    steps(1);
  }
}

enum class Moved { Body, Static };

class PhysicsModuleQueryAfterMove : public PhysicsEngineTest, public ::testing::WithParamInterface<Moved> {};

TEST_P(PhysicsModuleQueryAfterMove, SeesTheNewPoseInTheSameFrame) {
  GameObject* o = engine.createObject("Target");
  o->transform().setPosition({0, 0, 0});
  // The static case is the same object without a Rigidbody, as the collider then belongs to no
  // body.
  if (GetParam() == Moved::Body) {
    o->addComponent<Rigidbody>()->setUseGravity(false);
  }
  o->addComponent<BoxCollider>();
  steps(1);

  // No step runs between this write and the queries, so the queries themselves must bring the new
  // pose into the world.
  o->transform().setPosition({10, 0, 0});
  const auto hit = Physics::raycast({10, 5, 0}, Vec3::down(), 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, o);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
  // The old place has to be empty too, which fails if the collider was copied to the new pose or
  // left behind.
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, Vec3::down(), 10));
  const auto near = Physics::overlapSphere({10, 0, 0}, 0.2f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(&near[0]->gameObject(), o);

  // A batch pushes the poses once when it opens.
  o->transform().setPosition({20, 0, 0});
  // The move to x = 20 has to come before this line, because the batch takes over poses when it
  // opens and not at each query inside it.
  const Physics::QueryBatch batch;
  EXPECT_TRUE(Physics::raycast({20, 5, 0}, Vec3::down(), 10));
  EXPECT_FALSE(Physics::raycast({10, 5, 0}, Vec3::down(), 10));
}

INSTANTIATE_TEST_SUITE_P(PhysicsKinds, PhysicsModuleQueryAfterMove, ::testing::Values(Moved::Body, Moved::Static),
                         [](const auto& info) { return info.param == Moved::Body ? "Body" : "Static"; });

// The holder is turned by 90 degrees, so the child's local z offset of 2 points along world x.
// Physics works in world space and the result must be turned back into a local pose under that
// holder. A mix-up of the two spaces would put the child at x = 10, z = 2 instead of x = 12, z =
// 0.
TEST_F(PhysicsModuleSync, ABodyOnAChildObjectSimulatesInWorldSpace) {
  ground();
  GameObject* holder = engine.createObject("Holder");
  holder->transform().setPosition({10, 3, 0});
  holder->transform().setRotation(AngleAxis(90, Vec3::up()));
  GameObject* child = engine.createObject("Child");
  child->transform().setParent(&holder->transform(), false);
  child->transform().setLocalPosition({0, 0, 2});  // world (12, 3, 0)
  child->addComponent<Rigidbody>();
  child->addComponent<BoxCollider>();
  steps(100);
  const Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 12, 1e-2f);
  EXPECT_NEAR(p.y, 0.5f, 1e-2f);
  EXPECT_NEAR(p.z, 0, 1e-2f);
  EXPECT_EQ(holder->transform().position(), (Vec3{10, 3, 0}));
}

// Writing the outer transform carries its child along, though the inner body has not moved. The
// inner pose must therefore be written back after the parent's, even for a body at rest, or the
// inner object would drift away from its body.
TEST_F(PhysicsModuleSync, NestedBodiesEachEndWherePhysicsPutsThem) {
  GameObject* outer = box("Outer", {0, 3, 0});
  GameObject* inner = box("Inner", {0, 6, 0});
  inner->transform().setParent(&outer->transform());
  for (GameObject* o : {outer, inner}) rb(o)->setUseGravity(false);
  // The outer body slides and spins; the inner one floats still.
  rb(outer)->setVelocity({2, 0, 0});
  rb(outer)->setAngularVelocity({0, 1, 0});
  for (int i = 0; i < 40; ++i) {
    steps(1);
    // Checked after each step with ASSERT_LT, so the test stops at the first step where object and
    // body part, and prints its index.
    ASSERT_LT(Distance(inner->transform().position(), rb(inner)->position()), 1e-4f) << i;
    ASSERT_LT(Distance(outer->transform().position(), rb(outer)->position()), 1e-4f) << i;
  }
  EXPECT_LT(Distance(inner->transform().position(), {0, 6, 0}), 1e-3f);
  // 40 steps of 0.02 s at 2 m/s make 1.6.
  EXPECT_NEAR(outer->transform().position().x, 40 * kStep * 2, 1e-3f);
}

// The search goes upwards from the collider's own object and stops at the first body. RiderPart
// has both Rider and Root above it and must pick Rider. No frame runs in this test, so the links
// have to be right directly after each change.
TEST_F(PhysicsModuleSync, ColliderBelongsToTheNearestBodyAboveIt) {
  GameObject* root = box("Root", {0, 5, 0});
  GameObject* part = engine.createObject("Part");
  part->transform().setParent(&root->transform(), false);
  part->transform().setLocalPosition({2, 0, 0});
  auto* partCollider = part->addComponent<BoxCollider>();
  GameObject* rider = box("Rider", {0, 7, 0});
  rider->transform().setParent(&root->transform());
  GameObject* riderPart = engine.createObject("RiderPart");
  riderPart->transform().setParent(&rider->transform(), false);
  auto* riderPartCollider = riderPart->addComponent<SphereCollider>();

  EXPECT_EQ(partCollider->attachedRigidbody(), rb(root));
  EXPECT_EQ(riderPartCollider->attachedRigidbody(), rb(rider));
  EXPECT_EQ(root->getComponent<BoxCollider>()->attachedRigidbody(), rb(root));

  // The root's body goes: its colliders stay as static ones; the rider keeps its own.
  engine.destroy(rb(root));
  EXPECT_EQ(partCollider->attachedRigidbody(), nullptr);
  EXPECT_TRUE(partCollider->inWorld());
  EXPECT_EQ(riderPartCollider->attachedRigidbody(), rb(rider));
  // A new body above the part takes it in at once.
  root->addComponent<Rigidbody>();
  EXPECT_EQ(partCollider->attachedRigidbody(), rb(root));
}

TEST_F(PhysicsModuleSync, AReparentedColliderJoinsItsNewBodyAtTheNextQuery) {
  GameObject* car = box("Car", {0, 5, 0});
  rb(car)->setUseGravity(false);
  GameObject* loose = engine.createObject("Loose");
  loose->transform().setPosition({20, 5, 0});
  auto* c = loose->addComponent<BoxCollider>();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);

  // Passing false and then setting the local position places the object at (3, 5, 0) in the world,
  // clear of the car's own unit box.
  loose->transform().setParent(&car->transform(), false);
  loose->transform().setLocalPosition({3, 0, 0});
  // This query has two jobs: it proves the new place, and it brings the collider over to its new
  // body, which the next line reads.
  ASSERT_TRUE(Physics::raycast({3, 10, 0}, Vec3::down(), 20));
  EXPECT_EQ(c->attachedRigidbody(), rb(car));

  // Carried by the body from now on.
  rb(car)->setVelocity({0, 0, 10});
  // 5 steps of 0.02 s at 10 m/s carry the collider to z = 1.
  steps(5);
  EXPECT_NEAR(loose->transform().position().z, 1.0f, 1e-3f);
  const auto hit = Physics::raycast({3, 10, 1}, Vec3::down(), 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c);
  EXPECT_EQ(hit->rigidbody, rb(car));

  loose->transform().setParent(nullptr);
  // The result is not needed. The query is made so that the change of parent is taken up before
  // the body is read.
  Physics::raycast({0, 0, 0}, Vec3::up(), 1);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
}

// A negative scale mirrors the shape, but the bounds stay positive, so -3 must give a depth of 3.
// The bounds are read with no step or query between, so a scale change has to show at once.
TEST_F(PhysicsModuleSync, ObjectScaleIsBakedIntoTheShape) {
  GameObject* o = engine.createObject("Scaled");
  o->transform().setLocalScale({2, 1, -3});
  auto* c = o->addComponent<BoxCollider>();
  c->setCenter({0, 1, 0});
  Bounds b = c->bounds();
  EXPECT_NEAR(b.size().x, 2, 0.1f);
  EXPECT_NEAR(b.size().y, 1, 0.1f);
  EXPECT_NEAR(b.size().z, 3, 0.1f);
  EXPECT_NEAR(b.centre().y, 1, 1e-3f);

  o->transform().setLocalScale({1, 4, 1});
  b = c->bounds();
  EXPECT_NEAR(b.size().y, 4, 0.1f);
  EXPECT_NEAR(b.centre().y, 4, 1e-3f);  // the centre offset scales too
}

TEST_F(PhysicsModuleSync, LayerChangesReachQueriesAndPairs) {
  GameObject* o = engine.createObject("Thing");
  o->addComponent<BoxCollider>();
  const uint32_t onlyEight = 1u << 8;
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, Vec3::down(), 10, onlyEight));
  o->setLayer(8);
  EXPECT_TRUE(Physics::raycast({0, 5, 0}, Vec3::down(), 10, onlyEight));
  // Mask 1u is layer 0, so the object must also have left the layer it started on.
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, Vec3::down(), 10, 1u));

  // A body's layer decides its pairs: an ignored layer pair lets it fall through.
  GameObject* g = ground(100, 8);
  (void)g;
  // x = 5 keeps the box clear of the object still standing at the origin. In 50 steps, or 1 s,
  // free fall covers about 4.9, while a box held by the ground would stop at y = 0.5.
  GameObject* b = box("Box", {5, 1, 0});
  b->setLayer(9);
  Physics::ignoreLayerCollision(8, 9);
  steps(50);
  EXPECT_LT(b->transform().position().y, -1.0f);
  // Turns the pair back on. The check above is an EXPECT, so a failure there cannot skip this.
  Physics::ignoreLayerCollision(8, 9, false);
}

}  // namespace
}  // namespace zuvo::test
