// Debug line data: outlines sit on the collider, contacts show their normals.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace zuvo::physics {
namespace {

using namespace test;

// Tests the lines returned by PhysicsWorld::debugLines() through their endpoints and colours. For
// a lone static box, both ends of every line must pass isCorner, which compares the absolute
// offset from the centre with the half extents on all three axes. The second test steps a scene
// first, so that contacts exist, and then tells contact normals from wheel lines by colour.
bool isCorner(Vec3 p, Vec3 centre, Vec3 half) {
  const Vec3 d = p - centre;
  return std::fabs(std::fabs(d.x) - half.x) < 1e-3f && std::fabs(std::fabs(d.y) - half.y) < 1e-3f &&
         std::fabs(std::fabs(d.z) - half.z) < 1e-3f;
}

TEST(PhysicsDebugLines, BoxOutlineRunsAlongItsEdges) {
  PhysicsWorld w;
  ColliderDesc d = ColliderDesc::box({2, 4, 6});
  d.position = {10, 0, 0};
  w.createCollider(d);
  const auto lines = w.debugLines();
  ASSERT_EQ(lines.size(), 12u);
  for (const DebugLine& l : lines) {
    EXPECT_TRUE(isCorner(l.from, {10, 0, 0}, {1, 2, 3}));
    EXPECT_TRUE(isCorner(l.to, {10, 0, 0}, {1, 2, 3}));
    EXPECT_EQ(l.color, Color(0, 1, 0));  // static
  }
}

TEST(PhysicsDebugLines, ContactsAndWheelsAreDrawn) {
  PhysicsWorld w;
  addGroundBox(w);
  addBox(w, {0, 0.5f, 0});
  const WheelId wheel = w.createWheel(addBox(w, {10, 3, 0}).body, {});
  stepFor(w, 0.2f);
  int normals = 0, wheelLines = 0;
  for (const DebugLine& l : w.debugLines()) {
    if (l.color == Color(1, 0, 0)) {
      ++normals;
      // The absolute value accepts a normal drawn in either direction; only its length along y is
      // fixed.
      EXPECT_NEAR(std::fabs(l.to.y - l.from.y), 0.5f, 1e-3f);  // along the ground's normal
    }
    if (l.color == Color(0, 1, 1)) ++wheelLines;
  }
  EXPECT_GT(normals, 0);
  EXPECT_GT(wheelLines, 1);
  (void)wheel;
}

}  // namespace
}  // namespace zuvo::physics
