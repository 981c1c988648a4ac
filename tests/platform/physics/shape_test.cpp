// Shape sizes and axes as they settle on the ground, world bounds, and meshes
// turning into hulls on bodies.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

struct RestCase {
  const char* name;
  ColliderDesc desc;
  float restHeight;  // of the body origin above the ground
};

std::vector<Vec3> wedgePoints() {
  // A 2 x 1 x 2 prism: flat bottom at y = -0.5, ridge at y = +0.5.
  return {{-1, -0.5f, -1}, {1, -0.5f, -1}, {-1, -0.5f, 1}, {1, -0.5f, 1}, {-1, 0.5f, 0}, {1, 0.5f, 0}};
}

class PhysicsShapesAtRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(PhysicsShapesAtRest, SettleAtTheirSize) {
  PhysicsWorld w;
  addGroundBox(w);
  BodyDesc bd;
  bd.position = {0, GetParam().restHeight + 0.2f, 0};
  const BodyId b = w.createBody(bd);
  w.createCollider(GetParam().desc, b);
  w.setFreeze(b, kAxisNone, kAxisAll);  // round shapes must not roll away
  stepFor(w, 2.0f);
  // Hulls carry a 1 cm margin; primitives are exact.
  EXPECT_NEAR(w.bodyPosition(b).y, GetParam().restHeight, 0.015f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsShapes, PhysicsShapesAtRest,
    ::testing::Values(RestCase{"Box", ColliderDesc::box({1, 3, 1}), 1.5f},
                      RestCase{"ThinBox", ColliderDesc::box({2, 0.05f, 2}), 0.025f},
                      RestCase{"Sphere", ColliderDesc::sphere(0.7f), 0.7f},
                      RestCase{"CapsuleUprightIncludesCaps", ColliderDesc::capsule(0.5f, 3.0f, Axis::Y), 1.5f},
                      RestCase{"CapsuleLyingOnX", ColliderDesc::capsule(0.5f, 3.0f, Axis::X), 0.5f},
                      RestCase{"CapsuleShorterThanCaps", ColliderDesc::capsule(0.5f, 0.5f, Axis::Y), 0.5f},
                      RestCase{"Hull", ColliderDesc::convexHull(wedgePoints()), 0.5f},
                      RestCase{"MeshOnABodyIsItsHull",
                               ColliderDesc::triangleMesh(wedgePoints(), {0, 1, 2, 1, 3, 2, 0, 4, 1, 1, 4, 5}), 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsShapes, BoundsFollowPoseAndRotation) {
  PhysicsWorld w;
  BodyDesc bd;
  bd.position = {10, 0, 0};
  bd.rotation = axisAngle({0, 1, 0}, 90);
  const BodyId b = w.createBody(bd);
  ColliderDesc d = ColliderDesc::box({2, 1, 4});
  d.position = {0, 0, 1};  // body +z, which is world +x after the turn
  const ColliderId c = w.createCollider(d, b);
  const Aabb box = w.colliderBounds(c);
  EXPECT_NEAR(box.centre().x, 11.0f, 1e-4f);
  EXPECT_NEAR(box.size().x, 4.0f, 1e-3f);
  EXPECT_NEAR(box.size().y, 1.0f, 1e-3f);
  EXPECT_NEAR(box.size().z, 2.0f, 1e-3f);
  w.setColliderPose(c, {0, 3, 0}, {});
  EXPECT_NEAR(w.colliderBounds(c).centre().y, 3.0f, 1e-4f);
  EXPECT_NEAR(w.colliderBounds(c).size().x, 4.0f, 1e-3f);  // the body's turn still applies
}

TEST(PhysicsShapes, MovingAMeshBetweenStaticAndBodyRebuildsIt) {
  PhysicsWorld w;
  const ColliderId floor = w.createCollider(groundMeshDesc(20, 2));
  const BoxBody box = addBox(w, {0, 2, 0});
  stepFor(w, 1.0f);
  EXPECT_NEAR(w.bodyPosition(box.body).y, 0.5f, 0.02f);
  // On a body the mesh is a (flat) hull; back to static it is triangles again.
  BodyDesc bd;
  bd.position = {0, -5, 0};
  bd.useGravity = false;
  const BodyId holder = w.createBody(bd);
  w.setColliderBody(floor, holder, {}, {});
  EXPECT_EQ(w.colliderBody(floor), holder);
  w.setColliderBody(floor, {}, {0, 0, 0}, {});
  w.destroyBody(holder);
  w.setBodyPose(box.body, {0, 2, 0}, {});
  stepFor(w, 1.0f);
  EXPECT_NEAR(w.bodyPosition(box.body).y, 0.5f, 0.02f);
  EXPECT_TRUE(w.raycast({3, 5, 3}, {0, -1, 0}, 10).has_value());
}

enum class Holder { Static, Body, TriggerOnBody };

class PhysicsShapeReplace : public ::testing::TestWithParam<Holder> {};

// A new shape in place: same handle, body, pose and flags; new bounds; and a
// body's mass properties follow (a bigger box lands at its new height).
TEST_P(PhysicsShapeReplace, KeepsTheColliderAndItsPlace) {
  PhysicsWorld w;
  addGroundBox(w);
  BodyId body;
  if (GetParam() != Holder::Static) {
    BodyDesc bd;
    bd.position = {0, 3, 0};
    body = w.createBody(bd);
  }
  ColliderDesc d = ColliderDesc::box({1, 1, 1});
  d.position = GetParam() == Holder::Static ? Vec3{0, 3, 0} : Vec3{};
  d.trigger = GetParam() == Holder::TriggerOnBody;
  const ColliderId c = w.createCollider(d, body);
  const ColliderId other = w.createCollider(ColliderDesc::sphere(0.1f));
  w.setIgnoreCollision(c, other, true);

  w.setColliderShape(c, ColliderDesc::sphere(1.5f));
  EXPECT_TRUE(w.isAlive(c));
  EXPECT_EQ(w.colliderBody(c), body);
  EXPECT_EQ(w.isTrigger(c), GetParam() == Holder::TriggerOnBody);
  EXPECT_TRUE(w.isIgnoringCollision(c, other));
  const Aabb b = w.colliderBounds(c);
  EXPECT_NEAR(b.size().x, 3.0f, 0.1f);
  EXPECT_NEAR(b.centre().y, 3.0f, 1e-4f);
  const auto hit = w.raycast({5, 3, 0}, {-1, 0, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 1.5f, 0.02f);
  if (GetParam() == Holder::Body) {
    stepFor(w, 2.0f);
    EXPECT_NEAR(w.bodyPosition(body).y, 1.5f, 0.03f);
  }
}

INSTANTIATE_TEST_SUITE_P(PhysicsHolders, PhysicsShapeReplace,
                         ::testing::Values(Holder::Static, Holder::Body, Holder::TriggerOnBody),
                         [](const auto& info) {
                           switch (info.param) {
                             case Holder::Static: return "Static";
                             case Holder::Body: return "Body";
                             default: return "TriggerOnBody";
                           }
                         });

}  // namespace
}  // namespace zuvo::physics
