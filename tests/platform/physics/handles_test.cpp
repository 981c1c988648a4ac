// Stale handles are harmless no-ops; bad values log and fall back.
#include <gtest/gtest.h>

#include <string>

#include "physics_test_scene.h"
#include "platform/core/log.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Collects warnings from the physics tag while alive.
struct WarningCapture {
  // Filled by the sink while the object lives; messages below Warning or with other tags are left
  // out.
  std::vector<std::string> lines;
  WarningCapture() {
    log::setStderr(false);
    // The sink holds a pointer to this object, so it must not outlive it; the destructor replaces
    // it with an empty one.
    log::setCaptureSink([this](log::Level level, std::string_view tag, std::string_view text) {
      if (level >= log::Level::Warning && tag == "physics") lines.emplace_back(text);
    });
  }
  ~WarningCapture() {
    log::setCaptureSink({});
    log::setStderr(true);
  }
};

TEST(PhysicsHandles, StaleIdsResolveToNothing) {
  PhysicsWorld w;
  const BoxBody box = addBox(w, {1, 2, 3});
  const WheelId wheel = w.createWheel(box.body, {});
  // The collider goes first because destroying a body does not destroy its colliders, which would
  // stay alive as static ones.
  w.destroyCollider(box.collider);
  w.destroyBody(box.body);
  EXPECT_FALSE(w.isAlive(box.body));
  EXPECT_FALSE(w.isAlive(box.collider));
  // Nothing destroyed the wheel directly; it dies with its body.
  EXPECT_FALSE(w.isAlive(wheel));

  // A new body may take the same slot; the old id must not reach it.
  const BoxBody next = addBox(w, {5, 5, 5});
  // Even when the slot is reused, the ids must differ, or every old handle would point at the new
  // body.
  EXPECT_NE(next.body, box.body);
  w.setBodyPose(box.body, {0, 0, 0}, {});
  w.setVelocity(box.body, {1, 1, 1});
  w.setKinematic(box.body, true);
  w.setColliderEnabled(box.collider, false);
  w.setTrigger(box.collider, true);
  w.setMotorTorque(wheel, 100);
  // None of the calls through old ids may have changed the new box, whose pose, velocity and flags
  // still have their starting values.
  EXPECT_EQ(w.bodyPosition(next.body), (Vec3{5, 5, 5}));
  EXPECT_EQ(w.velocity(next.body), Vec3{});
  EXPECT_FALSE(w.isKinematic(next.body));
  EXPECT_TRUE(w.isColliderEnabled(next.collider));
  EXPECT_FALSE(w.isTrigger(next.collider));

  // Reads through a dead id return zero or null values, so callers need no check before asking.
  EXPECT_EQ(w.bodyPosition(box.body), Vec3{});
  EXPECT_EQ(w.mass(box.body), 0.0f);
  EXPECT_EQ(w.colliderBody(box.collider), BodyId{});
  EXPECT_FALSE(w.wheelState(wheel).grounded);
  w.destroyBody(box.body);  // twice: ignored
  w.destroyCollider(box.collider);
  w.destroyWheel(wheel);
  // Stepping afterwards shows that the repeated destroys left the world usable.
  w.step();
}

TEST(PhysicsHandles, NullIdsAreNoOps) {
  PhysicsWorld w;
  w.setBodyPose({}, {1, 1, 1}, {});
  w.addForce({}, {1, 0, 0});
  w.destroyJoint({});
  EXPECT_FALSE(w.isAlive(BodyId{}));
  // A wheel needs a body, so creation fails with a null id, whereas a collider without a body is
  // valid.
  EXPECT_TRUE(w.createWheel({}, {}).isNull());
  const ColliderId c = w.createCollider(ColliderDesc::sphere(1), BodyId{});
  EXPECT_TRUE(w.colliderBody(c).isNull());
}

TEST(PhysicsHandles, DestroyedBodyLeavesItsCollidersStaticInPlace) {
  PhysicsWorld w;
  w.setGravity({});
  BodyDesc bd;
  bd.position = {10, 0, 0};
  const BodyId b = w.createBody(bd);
  ColliderDesc d = ColliderDesc::box({1, 1, 1});
  d.position = {0, 2, 0};
  const ColliderId c = w.createCollider(d, b);
  w.destroyBody(b);
  EXPECT_TRUE(w.isAlive(c));
  EXPECT_TRUE(w.colliderBody(c).isNull());
  // The collider keeps the world pose it had on the body: (10, 0, 0) plus the local offset (0, 2,
  // 0).
  EXPECT_NEAR(w.colliderWorldPosition(c).x, 10.0f, 1e-6f);
  EXPECT_NEAR(w.colliderWorldPosition(c).y, 2.0f, 1e-6f);
  // Starts above the box and points down; the top face at y = 2.5 is 7.5 away, well within 20. The
  // hit shows that queries still find the collider.
  const auto hit = w.raycast({10, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c);
  EXPECT_TRUE(hit->body.isNull());
}

struct BadCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and work only on
  // their arguments.
  void (*apply)(PhysicsWorld&, BoxBody);
};

class PhysicsBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(PhysicsBadInput, LogsAndKeepsTheWorldSane) {
  // Declared before the world, so it is listening during setup and is destroyed after the world.
  WarningCapture capture;
  PhysicsWorld w;
  addGroundBox(w);
  const BoxBody box = addBox(w, {0, 0.5f, 0});
  GetParam().apply(w, box);
  EXPECT_FALSE(capture.lines.empty());
  stepFor(w, 0.5f);
  const Vec3 p = w.bodyPosition(box.body);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  // The box started at rest at 0.5 and must still be there, so a bad value may neither reach its
  // state nor stop the ground from holding it.
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsCases, PhysicsBadInput,
    ::testing::Values(
        BadCase{"NanPose", [](PhysicsWorld& w, BoxBody b) { w.setBodyPose(b.body, {NAN, 0, 0}, {}); }},
        BadCase{"ZeroRotation", [](PhysicsWorld& w, BoxBody b) { w.setBodyPose(b.body, {0, 0.5f, 0}, {0, 0, 0, 0}); }},
        BadCase{"NegativeMass", [](PhysicsWorld& w, BoxBody b) { w.setMass(b.body, -3); }},
        BadCase{"NanForce", [](PhysicsWorld& w, BoxBody b) { w.addForce(b.body, {0, NAN, 0}, ForceMode::Impulse); }},
        BadCase{"BadLayer", [](PhysicsWorld& w, BoxBody b) { w.setBodyLayer(b.body, 40); }},
        BadCase{"NegativeRadius", [](PhysicsWorld& w, BoxBody b) { w.createCollider(ColliderDesc::sphere(-1), b.body); }},
        BadCase{"ZeroBox", [](PhysicsWorld& w, BoxBody b) { w.createCollider(ColliderDesc::box({0, 1, 1}), b.body); }},
        BadCase{"EmptyHull", [](PhysicsWorld& w, BoxBody) { w.createCollider(ColliderDesc::convexHull({})); }},
        BadCase{"MeshIndexOutOfRange",
                [](PhysicsWorld& w, BoxBody) {
                  // Three vertices allow indices 0 to 2, so 7 points past the end.
                  w.createCollider(ColliderDesc::triangleMesh({{0, 5, 0}, {1, 5, 0}, {0, 5, 1}}, {0, 1, 7}));
                }},
        BadCase{"BadWheel",
                [](PhysicsWorld& w, BoxBody b) {
                  WheelSettings s;
                  s.radius = 0;
                  s.spring = NAN;
                  s.brakeTorque = -5;
                  // The wheel goes on a separate new body, which keeps its effects away from the
                  // box that the test checks afterwards.
                  const WheelId id = w.createWheel(w.createBody({}), s);
                  // Each bad field is repaired separately: radius and spring return to their
                  // defaults, while the negative brake torque becomes 0.
                  EXPECT_EQ(w.wheelSettings(id).radius, WheelSettings{}.radius);
                  EXPECT_EQ(w.wheelSettings(id).spring, WheelSettings{}.spring);
                  EXPECT_EQ(w.wheelSettings(id).brakeTorque, 0.0f);
                  (void)b;
                }},
        BadCase{"BadStep", [](PhysicsWorld& w, BoxBody) { w.setStepLength(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::physics
