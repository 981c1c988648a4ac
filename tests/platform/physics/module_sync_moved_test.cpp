// Pushing only what moved: colliders and bodies whose object, or any object
// above it, was written since the last push reach the world before the next
// query or step, however the write was made; untouched ones keep their place.
#include <gtest/gtest.h>

#include <functional>

#include "physics_engine_test.h"
#include "platform/math/quaternion.h"

namespace zuvo::test {
namespace {

using PhysicsModuleSyncMoved = PhysicsEngineTest;

// A static collider two levels down: Root -> Mid -> Leaf (box at Leaf, 2 m
// right of Mid), nothing with a body.
struct StaticChain {
  GameObject* root;
  GameObject* mid;
  GameObject* leaf;
};

// Root and Mid stay at the origin, so the leaf's box starts at world (2, 0, 0). Passing false to
// setParent keeps the local pose instead of the world pose.
StaticChain staticChain(Engine& engine) {
  StaticChain c{engine.createObject("Root"), engine.createObject("Mid"), engine.createObject("Leaf")};
  c.mid->transform().setParent(&c.root->transform(), false);
  c.leaf->transform().setParent(&c.mid->transform(), false);
  c.leaf->transform().setLocalPosition({2, 0, 0});
  c.leaf->addComponent<BoxCollider>();
  return c;
}

// What a downward probe above `at` hits first.
GameObject* hitBelow(Vec3 at) {
  // The ray runs from 5 above the point to 5 below it. Being a query, each call also makes pending
  // moves reach the world, so where a test calls it matters.
  const auto hit = Physics::raycast(at + Vec3{0, 5, 0}, Vec3::down(), 10);
  return hit ? hit->gameObject : nullptr;
}

struct MoveCase {
  const char* name;
  // Gets the engine as well, so that a case can create further objects, such as a new parent.
  std::function<void(StaticChain&, Engine&)> move;
};

// gtest calls this to print the parameter; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class PhysicsStaticChainMove : public PhysicsEngineTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PhysicsStaticChainMove, TheLeafIsFoundAtItsNewPlaceByTheNextQuery) {
  StaticChain c = staticChain(engine);
  const Vec3 before = c.leaf->transform().position();
  ASSERT_EQ(hitBelow(before), c.leaf);  // the world is in step before the move
  // Steps with nothing written in between, so the move below starts from a world that has settled
  // and not from the first push.
  steps(2);
  ASSERT_EQ(hitBelow(before), c.leaf);

  GetParam().move(c, engine);
  const Vec3 after = c.leaf->transform().position();
  // Guards the two checks below: a leaf that barely moved could still be hit at its old place. The
  // shortest move is RootRotation, from (2, 0, 0) to (0, 0, -2), about 2.83. With RootScale the
  // leaf goes to x = 6, and even a box three times as wide spans only 4.5 to 7.5, clear of x = 2.
  ASSERT_GT(Distance(before, after), 1.5f) << "the case must move the leaf";
  EXPECT_EQ(hitBelow(after), c.leaf);
  EXPECT_EQ(hitBelow(before), nullptr);
  // And it stays there through steps.
  steps(2);
  EXPECT_EQ(hitBelow(after), c.leaf);
}

// The writes land on the root, the middle or the leaf, or on a parent added later, and go through
// different setters, because each of them has to mark the leaf's collider as moved.
INSTANTIATE_TEST_SUITE_P(
    PhysicsMoves, PhysicsStaticChainMove,
    ::testing::Values(
        MoveCase{"RootPosition", [](StaticChain& c, Engine&) { c.root->transform().setPosition({10, 0, 0}); }},
        MoveCase{"RootLocalPosition", [](StaticChain& c, Engine&) { c.root->transform().setLocalPosition({0, 0, -7}); }},
        MoveCase{"RootRotation", [](StaticChain& c, Engine&) { c.root->transform().setRotation(AngleAxis(90, Vec3::up())); }},
        MoveCase{"RootScale", [](StaticChain& c, Engine&) { c.root->transform().setLocalScale({3, 1, 3}); }},
        MoveCase{"MidTranslate", [](StaticChain& c, Engine&) { c.mid->transform().translate({0, 0, 6}); }},
        MoveCase{"MidRotateAround",
                 [](StaticChain& c, Engine&) { c.mid->transform().rotateAround({0, 0, 0}, Vec3::up(), 180); }},
        MoveCase{"LeafLocalPosition", [](StaticChain& c, Engine&) { c.leaf->transform().setLocalPosition({-4, 0, 0}); }},
        MoveCase{"MidReparentedUnderAMovedHolder",
                 [](StaticChain& c, Engine& e) {
                   GameObject* holder = e.createObject("Holder");
                   // Moved before it has any children, so the reparenting alone must cause the
                   // push. The leaf ends at (2, 0, 20).
                   holder->transform().setPosition({0, 0, 20});
                   c.mid->transform().setParent(&holder->transform(), false);
                 }},
        MoveCase{"HolderMovedAfterTheReparent",
                 [](StaticChain& c, Engine& e) {
                   GameObject* holder = e.createObject("Holder");
                   c.mid->transform().setParent(&holder->transform(), false);
                   // This query uses up the change made by the reparenting, leaving the holder's
                   // own move as the only reason for the next push. If it fails, ASSERT leaves
                   // just this lambda, and the distance check in the test then stops the case.
                   ASSERT_EQ(hitBelow(c.leaf->transform().position()), c.leaf);  // a push in between
                   holder->transform().setPosition({-15, 0, 0});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The final pose equals the first one, so a push that compared only with the starting pose would
// miss the way back. The query in between is what makes the world hold the moved pose.
TEST_F(PhysicsModuleSyncMoved, AMoveUndoneAfterAQueryIsPushedToo) {
  StaticChain c = staticChain(engine);
  const Vec3 home = c.leaf->transform().position();
  ASSERT_EQ(hitBelow(home), c.leaf);
  c.root->transform().setPosition({0, 0, 10});
  ASSERT_EQ(hitBelow(home), nullptr);  // pushed away
  c.root->transform().setPosition({0, 0, 0});
  EXPECT_EQ(hitBelow(home), c.leaf);  // and back
}

// The mover runs along z = 30 from x = 3 to x = 15, far from the leaf at x = 2, z = 0, so neither
// can be hit in place of the other.
TEST_F(PhysicsModuleSyncMoved, UntouchedCollidersKeepTheirPlaceWhileOthersMove) {
  StaticChain still = staticChain(engine);
  GameObject* mover = engine.createObject("Mover");
  mover->transform().setPosition({0, 0, 30});
  mover->addComponent<BoxCollider>();
  const Vec3 stillAt = still.leaf->transform().position();
  for (int i = 1; i <= 5; ++i) {
    // Each jump of 3 is longer than the box is wide, so a collider left at the previous place
    // could not pass the next check.
    mover->transform().setPosition({float(i) * 3, 0, 30});
    ASSERT_EQ(hitBelow(mover->transform().position()), mover) << i;
    ASSERT_EQ(hitBelow(stillAt), still.leaf) << i;
    steps(1);
  }
}

TEST_F(PhysicsModuleSyncMoved, AMovedChildColliderMovesWithinItsBody) {
  GameObject* car = box("Car", {0, 5, 0});
  // Without gravity the car stays at y = 5, and the fixed probe points below remain valid.
  rb(car)->setUseGravity(false);
  GameObject* part = engine.createObject("Part");
  part->transform().setParent(&car->transform(), false);
  part->transform().setLocalPosition({3, 0, 0});
  // Part has no Rigidbody of its own, so its collider joins the car's body as a second shape.
  auto* partCollider = part->addComponent<BoxCollider>();
  steps(1);
  ASSERT_EQ(hitBelow({3, 5, 0}), part);

  part->transform().setLocalPosition({-3, 0, 0});
  // Cast directly because the hit must name both the child's collider and the car's body, which
  // hitBelow does not return.
  const auto hit = Physics::raycast({-3, 10, 0}, Vec3::down(), 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, partCollider);
  EXPECT_EQ(hit->rigidbody, rb(car));
  EXPECT_NE(hitBelow({3, 5, 0}), part);

  // The body carries the part at its new offset.
  rb(car)->setVelocity({0, 0, 10});
  // Five steps of 0.02 s at 10 m/s carry the car 1 m along z, while the part keeps its offset of
  // -3 in x.
  steps(5);
  EXPECT_NEAR(part->transform().position().x, -3, 1e-3f);
  EXPECT_NEAR(part->transform().position().z, 1, 1e-3f);
  EXPECT_EQ(hitBelow({-3, 5, 1}), part);
}

TEST_F(PhysicsModuleSyncMoved, AMovedParentTeleportsTheBodyOnItsChild) {
  GameObject* holder = engine.createObject("Holder");
  GameObject* child = box("Child", {0, 5, 0});
  // The holder is still at the origin, so parenting leaves the child where it is.
  child->transform().setParent(&holder->transform());
  rb(child)->setUseGravity(false);
  rb(child)->setVelocity({1, 0, 0});
  steps(2);
  // Taken after two steps of drift, as the base for the single step that follows the teleport.
  const Vec3 local = child->transform().localPosition();

  holder->transform().setPosition({0, 0, 50});
  EXPECT_EQ(hitBelow(child->transform().position()), child);  // a query sees the teleport
  // The query alone must have brought the body to the new pose, as no step has run since the
  // holder moved.
  EXPECT_LT(Distance(rb(child)->position(), child->transform().position()), 1e-4f);
  steps(1);
  // Teleported with the parent, velocity kept.
  EXPECT_NEAR(child->transform().position().z, 50, 1e-4f);
  // One step at 1 m/s adds 0.02 to the local x. A body that lost its velocity in the teleport
  // would stay at local.x.
  EXPECT_NEAR(child->transform().localPosition().x, local.x + 0.02f, 1e-4f);
  EXPECT_NEAR(rb(child)->velocity().x, 1, 1e-4f);
}

// A kinematic body has no motion of its own here, so its position can change only through the
// holder.
TEST_F(PhysicsModuleSyncMoved, AMovedParentOfAKinematicBodyTakesItAlong) {
  GameObject* holder = engine.createObject("Holder");
  GameObject* platform = box("Platform", {0, 0, 0}, true);
  platform->transform().setParent(&holder->transform());
  steps(1);
  for (int i = 1; i <= 3; ++i) {
    holder->transform().setPosition({float(i) * 4, 0, 0});
    // The step comes before the checks, so they also show that it does not put the platform back
    // at its old pose.
    steps(1);
    EXPECT_NEAR(rb(platform)->position().x, float(i) * 4, 1e-4f) << i;
    EXPECT_EQ(hitBelow({float(i) * 4, 0, 0}), platform) << i;
  }
}

}  // namespace
}  // namespace zuvo::test
