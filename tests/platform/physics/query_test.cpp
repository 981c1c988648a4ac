// Ray casts and sphere overlaps: layer masks, the trigger rule, sorting, rays
// starting inside colliders, mesh back faces, and poses written this frame.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Along +z at height 0.5: a trigger at z=3, a box on layer 0 at z=6 (on a
// body), a box on layer 2 at z=10, above a static ground box.
struct Lane {
  PhysicsWorld w;
  ColliderId ground, trigger, near, far;
  BodyId nearBody;

  Lane() {
    // The tests on this lane never call step(), so queries must find colliders straight after they
    // are created or moved.
    w.setGravity({});
    // Creation order is ground, trigger, near, far. The overlap test expects its hits in this
    // order, so keep it when adding colliders.
    ground = addGroundBox(w);
    ColliderDesc t = ColliderDesc::box({1, 1, 1});
    t.position = {0, 0.5f, 3};
    t.trigger = true;
    trigger = w.createCollider(t);
    BodyDesc bd;
    bd.position = {0, 0.5f, 6};
    // Differs from the collider's 42 below, so a hit that mixes up the two values is caught.
    bd.userData = 77;
    nearBody = w.createBody(bd);
    // No position is set, so the box sits at its body's origin and its front face is at z = 5.5.
    ColliderDesc n = ColliderDesc::box({1, 1, 1});
    n.userData = 42;
    near = w.createCollider(n, nearBody);
    ColliderDesc f = ColliderDesc::box({1, 1, 1});
    f.position = {0, 0.5f, 10};
    f.layer = 2;
    far = w.createCollider(f);
  }
};

TEST(PhysicsRaycast, ClosestHitCarriesEverything) {
  Lane lane;
  // The direction has length 2 on purpose. Distance must still come back in metres, 5.5 and not
  // 2.75.
  const auto hit = lane.w.raycast({0, 0.5f, 0}, {0, 0, 2}, 100, {kAllLayers, TriggerRule::Ignore});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, lane.near);
  EXPECT_EQ(hit->body, lane.nearBody);
  EXPECT_EQ(hit->userData, 42u);
  EXPECT_EQ(hit->bodyUserData, 77u);
  EXPECT_EQ(hit->layer, 0);
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 5.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  // The front face at 5.5 lies beyond the limit of 5, and the nearer trigger is filtered out.
  EXPECT_FALSE(lane.w.raycast({0, 0.5f, 0}, {0, 0, 1}, 5.0f, {kAllLayers, TriggerRule::Ignore}));
}

struct MaskCase {
  const char* name;
  QueryFilter filter;
  // Indices into the ids array of the test, in the order the ray meets the colliders.
  std::vector<int> expected;  // 0 trigger, 1 near, 2 far
};

class PhysicsRaycastAllMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PhysicsRaycastAllMasks, SortedByDistanceUnderTheFilter) {
  Lane lane;
  // Must stay in step with the numbering used by MaskCase::expected.
  const ColliderId ids[] = {lane.trigger, lane.near, lane.far};
  const auto hits = lane.w.raycastAll({0, 0.5f, 0}, {0, 0, 1}, 100, GetParam().filter);
  // Stops the test here on a mismatch, since the loop below indexes expected by hit number.
  ASSERT_EQ(hits.size(), GetParam().expected.size());
  for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider, ids[GetParam().expected[i]]) << i;
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  // The closest ray agrees with the first of all.
  const auto closest = lane.w.raycast({0, 0.5f, 0}, {0, 0, 1}, 100, GetParam().filter);
  // Also covers the NoLayers case, where both queries must come back empty.
  ASSERT_EQ(closest.has_value(), !hits.empty());
  if (closest) {
    EXPECT_EQ(closest->collider, hits.front().collider);
  }
}

// The empty filter takes triggers and layer 0 but leaves out layer 2. Masks hold one bit per
// layer, so 1u << 2 selects layer 2 alone.
INSTANTIATE_TEST_SUITE_P(PhysicsFilters, PhysicsRaycastAllMasks,
    ::testing::Values(MaskCase{"DefaultSkipsLayer2", {}, {0, 1}},
                      MaskCase{"AllLayers", {kAllLayers, TriggerRule::Hit}, {0, 1, 2}},
                      MaskCase{"IgnoreTriggers", {kAllLayers, TriggerRule::Ignore}, {1, 2}},
                      MaskCase{"OnlyLayer2", {1u << 2, TriggerRule::Hit}, {2}},
                      MaskCase{"NoLayers", {0u, TriggerRule::Hit}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InsideCase {
  const char* name;
  ColliderDesc desc;
  float start;  // local z of the ray origin, just inside the back of the shape
};

class PhysicsRayFromInside : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PhysicsRayFromInside, IgnoresTheColliderItStartsIn) {
  PhysicsWorld w;
  w.setGravity({});
  BodyDesc bd;
  bd.position = {0, 5, 0};
  const BodyId b = w.createBody(bd);
  const ColliderId shell = w.createCollider(GetParam().desc, b);
  ColliderDesc wall = ColliderDesc::box({1, 1, 1});
  // Spans z 7.5 to 8.5, clear of all the shapes tested, so it is the first thing a ray meets after
  // leaving the shell.
  wall.position = {0, 5, 8};
  const ColliderId beyond = w.createCollider(wall);

  // The body is unrotated with its origin at z = 0, so the local start is also the world z.
  const Vec3 origin{0, 5, GetParam().start};
  const auto hit = w.raycast(origin, {0, 0, 1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, beyond);
  // The way out through the far side must not be reported either.
  for (const RayHit& h : w.raycastAll(origin, {0, 0, 1}, 20)) EXPECT_NE(h.collider, shell);
  // From outside the same collider is hit.
  const auto outside = w.raycast({0, 5, -5}, {0, 0, 1}, 20);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->collider, shell);
}

ColliderDesc hullCube() {
  std::vector<Vec3> pts;
  // Bits 0, 1 and 2 of i pick the sign of x, y and z: i = 5 gives (1, -1, 1).
  for (int i = 0; i < 8; ++i) pts.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
  return ColliderDesc::convexHull(pts);
}

// Starts lie just inside the back surface, where an inexact inside test would fail first. The
// capsule's 3 m includes its caps, so it ends at z = -1.5 and -1.45 is inside the cap. The Centre
// case starts deep inside instead.
INSTANTIATE_TEST_SUITE_P(PhysicsShapes, PhysicsRayFromInside,
                         ::testing::Values(InsideCase{"Box", ColliderDesc::box({2, 2, 2}), -0.99f},
                                           InsideCase{"Sphere", ColliderDesc::sphere(1.0f), -0.95f},
                                           InsideCase{"Capsule", ColliderDesc::capsule(0.5f, 3.0f, Axis::Z), -1.45f},
                                           InsideCase{"Hull", hullCube(), -0.99f},
                                           InsideCase{"Centre", ColliderDesc::box({2, 2, 2}), 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRaycast, MeshBackFacesAreSkipped) {
  PhysicsWorld w;
  const ColliderId ground = addGroundMesh(w, 20, 4);
  const auto down = w.raycast({1, 5, 1}, {0, -1, 0}, 10);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider, ground);
  EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(down->distance, 5.0f, 1e-3f);
  // The mesh is 5 m away, well within the 10 m range, so only the facing of its triangles can
  // explain the miss.
  EXPECT_FALSE(w.raycast({1, -5, 1}, {0, 1, 0}, 10));
}

TEST(PhysicsRaycast, SeesPosesWrittenEarlierInTheFrame) {
  Lane lane;
  // No step follows, so the queries themselves must pick up the new pose.
  lane.w.setBodyPose(lane.nearBody, {20, 0.5f, 6}, {});
  const auto hit = lane.w.raycast({0, 0.5f, 0}, {0, 0, 1}, 100, {kAllLayers, TriggerRule::Ignore});
  ASSERT_TRUE(hit);
  // With near out of the lane the ray goes on to far. That box is on layer 2, hence kAllLayers.
  EXPECT_EQ(hit->collider, lane.far);
  // Checks the other half of the move: the collider is found at its body's new place, not merely
  // gone from the old one.
  const auto moved = lane.w.raycast({20, 5, 6}, {0, -1, 0}, 10);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->collider, lane.near);
  // A static collider moved the same way.
  lane.w.setColliderPose(lane.far, {-20, 0.5f, 10}, {});
  // The mask admits layer 2 alone, so far is the only collider here that could be hit.
  EXPECT_FALSE(lane.w.raycast({0, 0.5f, 0}, {0, 0, 1}, 100, {1u << 2, TriggerRule::Hit}));
}

TEST(PhysicsRaycast, BadInputFindsNothing) {
  Lane lane;
  // A zero direction, a zero or negative length and a NaN origin all give an empty result.
  EXPECT_FALSE(lane.w.raycast({0, 0.5f, 0}, {0, 0, 0}, 100));
  EXPECT_FALSE(lane.w.raycast({0, 0.5f, 0}, {0, 0, 1}, 0));
  EXPECT_FALSE(lane.w.raycast({0, 0.5f, 0}, {0, 0, 1}, -5));
  EXPECT_TRUE(lane.w.raycastAll({NAN, 0, 0}, {0, 0, 1}, 100).empty());
}

struct OverlapCase {
  const char* name;
  Vec3 centre;
  float radius;
  QueryFilter filter;
  std::vector<int> expected;  // 0 ground, 1 trigger, 2 near, 3 far
};

class PhysicsOverlapSphere : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PhysicsOverlapSphere, FindsTouchingCollidersInCreationOrder) {
  Lane lane;
  // Listed in creation order, which is also the order expected of the hits. OverlapCase::expected
  // indexes this array.
  const ColliderId ids[] = {lane.ground, lane.trigger, lane.near, lane.far};
  const OverlapCase& c = GetParam();
  const auto hits = lane.w.overlapSphere(c.centre, c.radius, c.filter);
  ASSERT_EQ(hits.size(), c.expected.size());
  for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider, ids[c.expected[i]]) << i;
}

// Boxes in the lane span y 0 to 1. At y = 1.5 a radius of 0.6 reaches down to 0.9, so it touches a
// box but not the ground. At y = 0.5 it reaches -0.1 and touches the ground too. BetweenBoxes is 1
// m above and 1.5 m along from the nearest edges, about 1.8 m away, so its radius of 1 misses
// both.
INSTANTIATE_TEST_SUITE_P(PhysicsCases, PhysicsOverlapSphere,
    ::testing::Values(OverlapCase{"Nothing", {0, 5, 0}, 1, {}, {}},
                      OverlapCase{"GroundOnly", {0, 0.2f, 0}, 0.5f, {}, {0}},
                      OverlapCase{"TriggerAndGround", {0, 0.5f, 3}, 0.6f, {}, {0, 1}},
                      OverlapCase{"TriggerIgnored", {0, 0.5f, 3}, 0.6f, {kAllLayers, TriggerRule::Ignore}, {0}},
                      OverlapCase{"BodyChild", {0, 1.5f, 6}, 0.6f, {}, {2}},
                      OverlapCase{"Layer2Masked", {0, 1.5f, 10}, 0.6f, {}, {}},
                      OverlapCase{"Layer2Asked", {0, 1.5f, 10}, 0.6f, {1u << 2, TriggerRule::Hit}, {3}},
                      OverlapCase{"BetweenBoxes", {0, 2.0f, 8}, 1.0f, {kAllLayers, TriggerRule::Hit}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::physics
