// The any-hit box query (Physics::checkBox): what it finds and what it leaves
// out (the skipped body, vetoed colliders, masked layers, triggers), for
// static colliders and for the children of a compound body.
#include <gtest/gtest.h>

#include "physics_engine_test.h"
#include "platform/math/quaternion.h"
#include "platform/physics/sphere_collider.h"

namespace zuvo::test {
namespace {

struct CheckBoxCase {
  const char* name;
  Vec3 centre;          // of a 2 x 2 x 2 probe box
  float yawDegrees;
  uint32_t mask;
  Physics::TriggerRule triggers;
  bool skipCar;         // leave out the car's body
  bool vetoPost;        // a veto turns the post down
  bool expected;
};

// The scene: a static post (1 x 4 x 1 at x = 5), a trigger box at x = -5
// (layer 3), and a car body at z = 10 made of a box with a sphere child on
// its roof (a compound of two colliders).
class CheckBoxQuery : public PhysicsEngineTest, public ::testing::WithParamInterface<CheckBoxCase> {
 protected:
  void SetUp() override {
    GameObject* post = engine.createObject("Post");
    post->transform().setPosition({5, 2, 0});
    post->addComponent<BoxCollider>()->setSize({1, 4, 1});
    GameObject* zone = engine.createObject("Zone");
    zone->setLayer(3);
    zone->transform().setPosition({-5, 0, 0});
    zone->addComponent<BoxCollider>()->setIsTrigger(true);
    car = box("Car", {0, 0, 10});
    rb(car)->setUseGravity(false);
    GameObject* roof = engine.createObject("Roof");
    roof->transform().setParent(&car->transform(), false);
    roof->transform().setLocalPosition({0, 3, 0});
    roof->addComponent<SphereCollider>();
    frame();
  }
  GameObject* car = nullptr;
};

bool isPost(const Collider& c, const void*) { return c.gameObject().name() == "Post"; }

TEST_P(CheckBoxQuery, FindsWhatTouchesTheBoxAndLeavesOutTheRest) {
  const CheckBoxCase& c = GetParam();
  const Physics::ColliderVeto veto{c.vetoPost ? &isPost : nullptr, nullptr};
  EXPECT_EQ(Physics::checkBox(c.centre, {1, 1, 1}, AngleAxis(c.yawDegrees, Vec3::up()), c.mask, c.triggers,
                              c.skipCar ? rb(car) : nullptr, veto),
            c.expected);
}

constexpr uint32_t kAll = Physics::kAllLayers;
using TR = Physics::TriggerRule;

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxQuery,
    ::testing::Values(CheckBoxCase{"Nothing", {0, 0, 0}, 0, kAll, TR::Hit, false, false, false},
                      CheckBoxCase{"PostSide", {3.6f, 1, 0}, 0, kAll, TR::Hit, false, false, true},
                      CheckBoxCase{"JustShortOfThePost", {3.4f, 1, 0}, 0, kAll, TR::Hit, false, false, false},
                      // Turned 45 degrees the same box reaches 1.41 from its centre.
                      CheckBoxCase{"TurnedReachesThePost", {3.2f, 1, 0}, 45, kAll, TR::Hit, false, false, true},
                      CheckBoxCase{"PostVetoed", {3.6f, 1, 0}, 0, kAll, TR::Hit, false, true, false},
                      CheckBoxCase{"PostLayerMasked", {3.6f, 1, 0}, 0, kAll & ~1u, TR::Hit, false, false, false},
                      CheckBoxCase{"Trigger", {-4, 0, 0}, 0, kAll, TR::Hit, false, false, true},
                      CheckBoxCase{"TriggerIgnored", {-4, 0, 0}, 0, kAll, TR::Ignore, false, false, false},
                      CheckBoxCase{"CarBody", {0, 0, 8.6f}, 0, kAll, TR::Hit, false, false, true},
                      CheckBoxCase{"CarRoofChild", {0, 3, 8.6f}, 0, kAll, TR::Hit, false, false, true},
                      CheckBoxCase{"CarRoofChildSkipped", {0, 3, 8.6f}, 0, kAll, TR::Hit, true, false, false},
                      CheckBoxCase{"CarSkippedPostFound", {3.6f, 1, 0}, 0, kAll, TR::Hit, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsEngineTest, CheckBoxSeesAnObjectMovedEarlierInTheFrame) {
  GameObject* wall = engine.createObject("Wall");
  wall->addComponent<BoxCollider>();
  frame();
  EXPECT_TRUE(Physics::checkBox({0, 0, 0}, {1, 1, 1}, Quat::identity()));
  wall->transform().setPosition({20, 0, 0});
  EXPECT_FALSE(Physics::checkBox({0, 0, 0}, {1, 1, 1}, Quat::identity()));
  EXPECT_TRUE(Physics::checkBox({19, 0, 0}, {1, 1, 1}, Quat::identity()));
}

}  // namespace
}  // namespace zuvo::test
