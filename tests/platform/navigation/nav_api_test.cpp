// The Navigation queries and the components with and without a module.
#include <gtest/gtest.h>

#include "nav_engine_test.h"

namespace zuvo::test {
namespace {

// Built on EngineTest instead of NavEngineTest, so the components run with no navigation behind
// them.
class NavApiWithoutModule : public EngineTest {};

TEST_F(NavApiWithoutModule, QueriesFindNothingAndAgentsAreInert) {
  GameObject* o = engine.createObject("Lonely");
  NavMeshAgent* a = o->addComponent<NavMeshAgent>();
  NavMeshObstacle* ob = o->addComponent<NavMeshObstacle>();
  // Carving is asked for although there is no mesh to cut, so isCarved must still be false after
  // the frames below.
  ob->setCarving(true);
  EXPECT_FALSE(Navigation::hasNavMesh());
  EXPECT_TRUE(Navigation::calculatePath({0, 0, 0}, {5, 0, 5}).corners.empty());
  EXPECT_FALSE(Navigation::samplePosition({0, 0, 0}, 10).has_value());
  EXPECT_TRUE(Navigation::debugLines().empty());
  EXPECT_FALSE(a->setDestination({1, 0, 1}));
  EXPECT_FALSE(a->warp({1, 0, 1}));
  EXPECT_FALSE(a->isOnNavMesh());
  // With no mesh to walk on, the agent reports the object's own position.
  EXPECT_EQ(a->nextPosition(), o->transform().position());
  frame(3);
  EXPECT_FALSE(ob->isCarved());
  engine.destroy(o);
  frame();
}

class NavApi : public NavEngineTest {};

// The distance is measured from the point to the nearest walkable spot. At x = 12 the floor's edge
// is a little over 2 m away, so 3 reaches it and 1 does not. Zero and negative distances find
// nothing, even on the floor itself.
TEST_F(NavApi, SamplePositionFindsTheFloorWithinTheDistanceOnly) {
  floor(20);  // ends at x = 10
  struct Case {
    Vec3 point;
    float maxDistance;
    bool found;
  } cases[] = {{{0, 1, 0}, 2, true}, {{0, 3, 0}, 2, false}, {{12, 0, 0}, 3, true}, {{12, 0, 0}, 1, false},
               {{0, 0, 0}, 0, false}, {{0, 0, 0}, -1, false}};
  LogCapture log;
  for (const Case& c : cases) {
    const auto hit = Navigation::samplePosition(c.point, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.found) << c.point.x << "," << c.point.y << " within " << c.maxDistance;
    if (!hit) continue;
    EXPECT_LE(hit->distance, c.maxDistance);
    EXPECT_NEAR(hit->distance, Distance(hit->position, c.point), 1e-4f);
    EXPECT_LE(std::fabs(hit->position.x), 10.0f);
  }
  // Counts the log lines of the two rows with distances 0 and -1; a row that merely finds no floor
  // must not log this.
  int refused = 0;
  for (const std::string& l : log.lines) refused += l.find("samplePosition: maxDistance") != std::string::npos;
  EXPECT_EQ(refused, 2) << "the unusable distances are logged";
}

TEST_F(NavApi, PathsAndDebugLinesComeFromTheSceneMesh) {
  floor(40);
  // The wall covers |x| < 1 and |z| < 6 across the straight route, so the path needs at least one
  // turn between start and goal, and no corner may lie in that footprint.
  wall({0, 1, 0}, {2, 2, 12});
  const nav::PathResult path = Navigation::calculatePath({-10, 0, 0}, {10, 0, 0});
  ASSERT_TRUE(path.complete);
  ASSERT_GE(path.corners.size(), 3u);
  for (const Vec3& c : path.corners) EXPECT_FALSE(std::fabs(c.x) < 1.0f && std::fabs(c.z) < 6.0f);
  const std::vector<nav::DebugLine> lines = Navigation::debugLines();
  int boundary = 0;
  for (const nav::DebugLine& l : lines) boundary += l.boundary;
  EXPECT_GT(boundary, 8) << "outer edge and the wall's outline";
  // A stage changed by code shows after a rebuild.
  engine.destroy(engine.find("Wall"));
  frame();
  nav->rebuild();
  // With the wall gone the straight line is free, leaving just the start and the goal as corners.
  EXPECT_EQ(Navigation::calculatePath({-10, 0, 0}, {10, 0, 0}).corners.size(), 2u);
}

}  // namespace
}  // namespace zuvo::test
