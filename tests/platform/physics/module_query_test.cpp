// The query and filter facade (Physics::raycast and friends) over the
// module's world: what a hit names, ordering, layer masks, the trigger rule,
// and collider and layer ignore rules.
#include <gtest/gtest.h>

#include "physics_engine_test.h"
#include "platform/physics/sphere_collider.h"

namespace zuvo::test {
namespace {

using PhysicsModuleQueries = PhysicsEngineTest;

// No Rigidbody is added, so these stay where they are put and a query result depends on position,
// layer and trigger flag alone.
GameObject* staticBox(Engine& e, const char* name, Vec3 at, int layer = 0, bool trigger = false) {
  GameObject* o = e.createObject(name);
  o->transform().setPosition(at);
  o->setLayer(layer);
  o->addComponent<BoxCollider>()->setIsTrigger(trigger);
  return o;
}

// The ray meets the roof before the car's own box: the sphere is centred at y = 1 with the default
// radius 0.5, so its top is at 1.5, and 10 - 1.5 gives the distance 8.5. The hit names the
// collider's object, while the body is found on the parent.
TEST_F(PhysicsModuleQueries, ARayHitNamesTheChildColliderItsBodyAndItsObject) {
  GameObject* car = box("Car", {0, 0, 0});
  rb(car)->setUseGravity(false);
  GameObject* roof = engine.createObject("Roof");
  roof->transform().setParent(&car->transform(), false);
  roof->transform().setLocalPosition({0, 1, 0});
  auto* roofCollider = roof->addComponent<SphereCollider>();

  const auto hit = Physics::raycast({0, 10, 0}, Vec3::down());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, roofCollider);
  EXPECT_EQ(hit->rigidbody, rb(car));
  EXPECT_EQ(hit->gameObject, roof);
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->distance, 8.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
}

// Made in the order far, near, middle, so that creation order cannot pass for distance order.
TEST_F(PhysicsModuleQueries, RaycastAllIsNearestFirst) {
  staticBox(engine, "Far", {0, 0, 10});
  staticBox(engine, "Near", {0, 0, 3});
  staticBox(engine, "Middle", {0, 0, 6});
  const auto hits = Physics::raycastAll({0, 0, 0}, Vec3::forward(), 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "Near");
  EXPECT_EQ(hits[1].gameObject->name(), "Middle");
  EXPECT_EQ(hits[2].gameObject->name(), "Far");
  // The nearest box starts at z = 2.5, half a unit before its centre, so a ray of length 2 ends
  // short of it.
  EXPECT_TRUE(Physics::raycastAll({0, 0, 0}, Vec3::forward(), 2).empty());
}

struct FilterCase {
  const char* name;
  uint32_t mask;
  Physics::TriggerRule triggers;
  const char* expected;  // the first object hit, "" for none
};

class PhysicsModuleQueryFilter : public PhysicsEngineTest, public ::testing::WithParamInterface<FilterCase> {};

// Every case looks at the same row of three boxes, so the first hit shows which of them the mask
// and the rule skipped.
TEST_P(PhysicsModuleQueryFilter, PicksTheFirstColliderTheMaskAndRuleLetThrough) {
  // Along +z: a trigger on layer 0, a solid on layer 2, a solid on layer 8.
  staticBox(engine, "Trigger", {0, 0, 3}, 0, true);
  staticBox(engine, "Layer2", {0, 0, 6}, 2);
  staticBox(engine, "Ground", {0, 0, 9}, 8);
  const FilterCase& c = GetParam();
  const auto hit = Physics::raycast({0, 0, 0}, Vec3::forward(), 20, c.mask, c.triggers);
  EXPECT_EQ(hit ? hit->gameObject->name() : std::string(), c.expected);
  // The small sphere lies wholly inside the trigger box, which spans z = 2.5 to 3.5, so the
  // trigger is the one thing it can find.
  const auto touching = Physics::overlapSphere({0, 0, 3}, 0.1f, c.mask, c.triggers);
  const bool triggerFound = !touching.empty();
  // Bit 0 of the mask stands for layer 0. OnlyLayer8 has the mask 256, so 256 & 1 is 0 and nothing
  // is expected, even though its rule lets triggers through.
  EXPECT_EQ(triggerFound, c.triggers == Physics::TriggerRule::Hit && (c.mask & 1u));
}

// The default mask leaves layer 2 out, which is why the second case passes over "Layer2" and
// reaches the ground, while kAllLayers stops at it.
INSTANTIATE_TEST_SUITE_P(
    PhysicsCases, PhysicsModuleQueryFilter,
    ::testing::Values(FilterCase{"DefaultHitsTriggers", Physics::kDefaultRaycastLayers, Physics::TriggerRule::Hit, "Trigger"},
                      FilterCase{"IgnoreTriggersSkipsToLayer8", Physics::kDefaultRaycastLayers,
                                 Physics::TriggerRule::Ignore, "Ground"},
                      FilterCase{"AllLayersIncludeLayer2", Physics::kAllLayers, Physics::TriggerRule::Ignore, "Layer2"},
                      FilterCase{"OnlyLayer8", 1u << 8, Physics::TriggerRule::Hit, "Ground"},
                      FilterCase{"NoLayer", 0, Physics::TriggerRule::Hit, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The rule belongs to the pair of colliders and holds until it is lifted by a call with false.
TEST_F(PhysicsModuleQueries, IgnoredColliderPairsStopTouchingAndStartAgain) {
  GameObject* g = ground();
  GameObject* b = box("Box", {0, 2, 0});
  auto* groundCollider = g->getComponent<BoxCollider>();
  auto* boxCollider = b->getComponent<BoxCollider>();
  Physics::ignoreCollision(groundCollider, boxCollider);
  steps(60);
  EXPECT_LT(b->transform().position().y, -1.0f);  // fell through

  Physics::ignoreCollision(groundCollider, boxCollider, false);
  b->transform().setPosition({0, 2, 0});
  // The box has been falling for 60 steps. Moving it does not reset that speed, so it is cleared
  // to make the second drop start from rest.
  rb(b)->setVelocity({});
  steps(60);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
}

// Layers are bits of a 32-bit mask, so 40 is out of range. Rejected calls must be logged and leave
// no rule behind.
TEST_F(PhysicsModuleQueries, IgnoreRulesRejectWhatIsNotThere) {
  LogCapture log;
  GameObject* o = engine.createObject("Off");
  auto* c = o->addComponent<BoxCollider>();
  Physics::ignoreCollision(c, nullptr);
  EXPECT_TRUE(log.contains("ignoreCollision"));
  Physics::ignoreLayerCollision(3, 40);
  EXPECT_TRUE(log.contains("layer 40"));
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 4));
  Physics::ignoreLayerCollision(3, 4);
  // Asked with the layers swapped: a rule holds for the pair, whichever comes first.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(4, 3));
}

TEST_F(PhysicsModuleQueries, DebugLinesOutlineTheColliders) {
  EXPECT_TRUE(Physics::debugLines().empty());
  staticBox(engine, "Crate", {0, 0, 0});
  const auto lines = Physics::debugLines();
  ASSERT_FALSE(lines.empty());
  for (const auto& l : lines) {
    // A unit box reaches 0.5 from its centre, and 0.6 leaves some room for how the outline is
    // drawn.
    EXPECT_LE(std::fabs(l.from.x), 0.6f);
    EXPECT_LE(std::fabs(l.to.y), 0.6f);
  }
}

}  // namespace
}  // namespace zuvo::test
