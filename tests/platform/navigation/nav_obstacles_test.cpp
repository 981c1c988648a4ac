/*
 * Checks how obstacles cut holes in a baked navigation mesh at run time and how the floor comes
 * back. The tests bake an open floor, add, move or remove obstacles, then step the mesh until its
 * pending changes are carved before they ask for paths or nearest points. That wait matters
 * because a request is only queued, so an earlier query can still see the old floor. Ids follow
 * the calls rather than the carving: one is handed out, refused or made stale at once. The last
 * test drives a helper that adds and removes its own obstacle as its position changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "nav_test_support.h"
#include "platform/navigation/nav_moving_obstacle.h"

namespace zuvo::nav {
namespace {

// Both ends lie on the x axis, 20 m apart, so an obstacle at the origin sits right on the straight
// line between them.
constexpr Vec3 kFrom{-10, 0, 0}, kTo{10, 0, 0};

// Paths match when they have the same number of corners and each pair lies within 0.1 mm; exact
// equality would be too strict for a floor that was carved and rebuilt.
bool sameCorners(const PathResult& a, const PathResult& b) {
  if (a.corners.size() != b.corners.size()) return false;
  for (size_t i = 0; i < a.corners.size(); ++i)
    if (Distance(a.corners[i], b.corners[i]) > 1e-4f) return false;
  return true;
}

// A nearest point alone is not enough, because the search may return the edge of a hole. The hit
// must also lie within 5 cm of p, measured flat so that a small height difference of the mesh does
// not count.
bool walkableAt(const NavMesh& mesh, Vec3 p) {
  const std::optional<Vec3> q = mesh.nearestPoint(p, {0.1f, 1.0f, 0.1f});
  return q && test::flatDistance(*q, p) < 0.05f;
}

// On an open floor the path is straight; a carving obstacle across it makes
// it bend; once removed the path is straight again and stays so.
TEST(NavObstacles, CarvingChangesThePathUntilRemoved) {
  struct Case {
    const char* name;
    std::function<ObstacleId(NavMesh&)> add;
  };
  const Case cases[] = {
      {"box",
       [](NavMesh& m) {
         return m.addObstacle(BoxObstacle{{0, 0.5f, 0}, {1, 1, 6}, 0});
       }},
      {"cylinder",
       [](NavMesh& m) {
         return m.addObstacle(CylinderObstacle{{0, 0.5f, 0}, 4.0f, 2.0f});
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
    ASSERT_NE(mesh, nullptr);
    const PathResult open = mesh->findPath(kFrom, kTo);
    // Two corners are just the start and the end, which shows that nothing bends the path yet.
    ASSERT_EQ(open.corners.size(), 2u) << c.name;

    const ObstacleId id = c.add(*mesh);
    ASSERT_FALSE(id.empty()) << c.name;
    EXPECT_FALSE(mesh->obstaclesSettled()) << c.name;
    test::settle(*mesh);
    const PathResult blocked = mesh->findPath(kFrom, kTo);
    ASSERT_TRUE(blocked.complete) << c.name;
    EXPECT_GT(blocked.corners.size(), 2u) << c.name;
    // The extra metre rules out a mere wobble. Rounding the box end at z = 6 takes at least 2 *
    // sqrt(10² + 6²), about 23.3 m, against 20 m; hugging the 4 m cylinder takes about 21.6 m.
    EXPECT_GT(blocked.length(), open.length() + 1.0f) << c.name;
    EXPECT_FALSE(walkableAt(*mesh, {0, 0, 0})) << c.name;

    mesh->removeObstacle(id);
    // The id is dead as soon as removal is requested, although the floor is only restored by the
    // updates that follow.
    EXPECT_FALSE(mesh->isObstacle(id));
    test::settle(*mesh);
    const PathResult reopened = mesh->findPath(kFrom, kTo);
    EXPECT_TRUE(sameCorners(reopened, open)) << c.name;
    // Half a second of further frames would expose an obstacle that a late request carved again.
    for (int i = 0; i < 30; ++i) mesh->update(test::kFrame);
    EXPECT_TRUE(sameCorners(mesh->findPath(kFrom, kTo), open)) << c.name;
    EXPECT_EQ(mesh->obstacleCount(), 0) << c.name;
  }
}

// Yaw sign: a long thin box turned +45 degrees runs from -x-z to +x+z
// (positive yaw takes +z toward +x), so it blocks (3, 3) but not (-3, 3).
TEST(NavObstacles, BoxYawTurnsZTowardX) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  mesh->addObstacle(BoxObstacle{{0, 0.5f, 0}, {0.5f, 1, 6}, 45.0f});
  test::settle(*mesh);
  // (3, 3) is about 4.2 m from the centre along the box's length, within its half length of 6. The
  // mirrored point (-3, 3) is equally far across it, well outside the half width of 0.5.
  EXPECT_FALSE(walkableAt(*mesh, {3, 0, 3}));
  EXPECT_FALSE(walkableAt(*mesh, {-3, 0, -3}));
  EXPECT_TRUE(walkableAt(*mesh, {-3, 0, 3}));
  EXPECT_TRUE(walkableAt(*mesh, {3, 0, -3}));
}

// Obstacles only carve floor they overlap vertically.
TEST(NavObstacles, ObstacleAboveTheFloorDoesNotCarve) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  // The box spans y = 5 to 7, so its footprint covers the origin but its underside is far above
  // the floor.
  mesh->addObstacle(BoxObstacle{{0, 6.0f, 0}, {2, 1, 2}, 0});
  test::settle(*mesh);
  EXPECT_TRUE(walkableAt(*mesh, {0, 0, 0}));
}

// More changes in one frame than the tile cache's 64-request queue: the rest
// wait and go in later frames, and every one of them ends up carved.
TEST(NavObstacles, FullRequestQueueRetriesNextFrame) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(60));
  ASSERT_NE(mesh, nullptr);
  std::vector<Vec3> centres;
  // A 10 by 10 grid gives 100 requests, with centres from -22.5 to 22.5 in steps of 5.
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) centres.push_back({-22.5f + 5.0f * i, 0.5f, -22.5f + 5.0f * j});
  for (const Vec3& c : centres) ASSERT_FALSE(mesh->addObstacle(CylinderObstacle{c, 0.6f, 2.0f}).empty());
  mesh->update(test::kFrame);
  EXPECT_FALSE(mesh->obstaclesSettled());
  test::settle(*mesh);
  for (const Vec3& c : centres) EXPECT_FALSE(walkableAt(*mesh, {c.x, 0, c.z})) << c.x << ", " << c.z;
  // This point is midway between four cylinders, about 3.5 m from each, so the carves must not
  // have merged into one hole.
  EXPECT_TRUE(walkableAt(*mesh, {-20, 0, -20}));
}

// Fills each slot, then checks that a freed slot is handed out again under an id that differs from
// the old one.
TEST(NavObstacles, SlotsRunOutLoudlyAndIdsGoStale) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  std::vector<ObstacleId> ids;
  // No update runs while the slots fill, so the limit is tested on the bookkeeping alone and not
  // on carving.
  for (int i = 0; i < kMaxObstacles; ++i)
    ids.push_back(mesh->addObstacle(CylinderObstacle{{-15.0f + 0.05f * i, 0, 0}, 0.2f, 1.0f}));
  for (const ObstacleId& id : ids) ASSERT_FALSE(id.empty());
  EXPECT_EQ(mesh->obstacleCount(), kMaxObstacles);
  {
    test::LogCapture logs;
    EXPECT_TRUE(mesh->addObstacle(CylinderObstacle{{0, 0, 0}, 1, 1}).empty());
    EXPECT_TRUE(mesh->addObstacle(CylinderObstacle{{0, 0, 0}, 1, 1}).empty());
    // Two refusals but one log line: the warning is not repeated for each failed call.
    EXPECT_EQ(logs.count(log::Level::Warning, "obstacle slots"), 1);
  }
  mesh->removeObstacle(ids[3]);
  const ObstacleId reused = mesh->addObstacle(BoxObstacle{{5, 0, 5}, {1, 1, 1}, 0});
  ASSERT_FALSE(reused.empty());
  // Same index but unequal ids, so the index alone does not identify an obstacle.
  EXPECT_EQ(reused.index, ids[3].index);
  EXPECT_NE(reused, ids[3]);
  // The stale id no longer reaches the slot's new obstacle.
  mesh->removeObstacle(ids[3]);
  EXPECT_FALSE(mesh->moveObstacle(ids[3], {0, 0, 0}));
  EXPECT_TRUE(mesh->isObstacle(reused));
  // Removing an empty id must be harmless, so callers need not check whether an add succeeded.
  mesh->removeObstacle(ObstacleId{});
  test::settle(*mesh);
  EXPECT_FALSE(walkableAt(*mesh, {5, 0, 5}));
}

// A NaN centre, a zero half height and a negative radius each give an empty id and one log line,
// and none takes up a slot.
TEST(NavObstacles, BadShapesAreRefusedWithALog) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  test::LogCapture logs;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(mesh->addObstacle(BoxObstacle{{nan, 0, 0}, {1, 1, 1}, 0}).empty());
  EXPECT_TRUE(mesh->addObstacle(BoxObstacle{{0, 0, 0}, {1, 0, 1}, 0}).empty());
  EXPECT_TRUE(mesh->addObstacle(CylinderObstacle{{0, 0, 0}, -1, 1}).empty());
  EXPECT_EQ(logs.count(log::Level::Warning, "obstacle"), 3);
  EXPECT_EQ(mesh->obstacleCount(), 0);
}

TEST(NavObstacles, MovedObstacleCarvesAtItsNewPlace) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  const ObstacleId id = mesh->addObstacle(BoxObstacle{{-8, 0.5f, 0}, {1.5f, 1, 1.5f}, 0});
  test::settle(*mesh);
  ASSERT_FALSE(walkableAt(*mesh, {-8, 0, 0}));
  // The same id stays in use across the move; the old hole must close as well as the new one open.
  ASSERT_TRUE(mesh->moveObstacle(id, {8, 0.5f, 0}));
  test::settle(*mesh);
  EXPECT_TRUE(walkableAt(*mesh, {-8, 0, 0}));
  EXPECT_FALSE(walkableAt(*mesh, {8, 0, 0}));
}

// The moving-obstacle helper: small jitter keeps the carve; a real move lifts
// it; it comes back only after resting half a second at the new place.
TEST(NavObstacles, MovingObstacleRecarvesAfterResting) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  // The box's own centre is left at zero because the position is passed in with each update.
  MovingObstacle crate(BoxObstacle{{}, {1.5f, 1, 1.5f}, 0});
  // The small margin keeps rounding in the summed time from adding a frame: a request for exactly
  // one kFrame runs the loop once.
  auto frames = [&](Vec3 at, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += test::kFrame) {
      crate.update(*mesh, at, 0, test::kFrame);
      mesh->update(test::kFrame);
    }
  };
  const Vec3 a{-8, 0.5f, 0}, b{8, 0.5f, 0};
  frames(a, 0.4f);
  EXPECT_FALSE(crate.carving());  // not rested long enough yet
  frames(a, 0.2f);
  ASSERT_TRUE(crate.carving());
  test::settle(*mesh);
  EXPECT_FALSE(walkableAt(*mesh, {-8, 0, 0}));

  const ObstacleId before = crate.id();
  frames(a + Vec3{0.05f, 0, 0}, 1.0f);  // within the 0.1 threshold
  // An unchanged id shows that the obstacle was kept, not removed and added again at the same
  // spot.
  EXPECT_EQ(crate.id(), before);

  frames(b, test::kFrame);  // moved: the old carve goes
  EXPECT_FALSE(crate.carving());
  test::settle(*mesh);
  EXPECT_TRUE(walkableAt(*mesh, {-8, 0, 0}));
  // One frame plus 0.3 s is still under the half second of rest; the next 0.3 s brings it to about
  // 0.62 s.
  frames(b, 0.3f);
  EXPECT_FALSE(crate.carving());
  frames(b, 0.3f);
  ASSERT_TRUE(crate.carving());
  EXPECT_EQ(crate.carvedCentre(), b);
  test::settle(*mesh);
  EXPECT_FALSE(walkableAt(*mesh, {8, 0, 0}));

  crate.clear(*mesh);
  test::settle(*mesh);
  EXPECT_TRUE(walkableAt(*mesh, {8, 0, 0}));
}

}  // namespace
}  // namespace zuvo::nav
