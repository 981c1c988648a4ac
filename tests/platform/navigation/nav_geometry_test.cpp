/*
 * Checks the plain triangle data that goes into a nav mesh bake, with no engine running. Small
 * stages from the test helpers or addBox are judged by their winding, since the sign of a face
 * normal tells which side is up or outside. The hash and problem tests share one scheme: a table
 * of small changes, each applied to its own copy of a good stage and default settings, so a
 * failure points at a single change. The last test passes a broken stage to NavMesh::build and
 * captures the log.
 */
#include "platform/navigation/nav_geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "nav_test_support.h"

namespace zuvo::nav {
namespace {

// Takes the normal from the winding order: swapping two indices of a triangle flips its sign. A
// triangle without area would divide by zero and give NaN, which fails every greater-than check
// made with the result.
Vec3 normalOf(const Geometry& g, size_t triangle) {
  const Vec3 a = g.vertices[g.indices[triangle * 3]];
  const Vec3 b = g.vertices[g.indices[triangle * 3 + 1]];
  const Vec3 c = g.vertices[g.indices[triangle * 3 + 2]];
  const Vec3 n = Cross(b - a, c - a);
  return n / n.magnitude();
}

TEST(NavGeometry, GroundQuadFacesUp) {
  const Geometry g = test::plane(10);
  ASSERT_EQ(g.triangleCount(), 2u);
  for (size_t t = 0; t < 2; ++t) EXPECT_GT(normalOf(g, t).y, 0.99f);
}

// Every face of a box, turned or not, points away from its centre; only the
// top may be flagged walkable.
TEST(NavGeometry, BoxFacesPointOutward) {
  for (float yaw : {0.0f, 30.0f, -90.0f}) {
    Geometry g;
    const Vec3 centre{3, 1, -2};
    g.addBox(centre, {1, 0.5f, 2}, yaw, true);
    ASSERT_EQ(g.triangleCount(), 12u);
    int walkable = 0;
    for (size_t t = 0; t < 12; ++t) {
      const Vec3 a = g.vertices[g.indices[t * 3]];
      const Vec3 b = g.vertices[g.indices[t * 3 + 1]];
      const Vec3 c = g.vertices[g.indices[t * 3 + 2]];
      const Vec3 mid = (a + b + c) / 3.0f;
      // A box is convex, so the line from its centre to the middle of a face always leans outward.
      // A negative dot product therefore means that triangle is wound inside out.
      EXPECT_GT(Dot(normalOf(g, t), mid - centre), 0.0f) << "yaw " << yaw << " triangle " << t;
      if (g.walkable[t]) {
        ++walkable;
        EXPECT_GT(normalOf(g, t).y, 0.99f);
      }
    }
    // The top is one quad, so two triangles carry the flag even though the whole box was added as
    // walkable.
    EXPECT_EQ(walkable, 2);
  }
}

// Positive yaw turns the box's long +z side toward +x.
TEST(NavGeometry, BoxYawTurnsZTowardX) {
  Geometry g;
  // The size argument holds half extents: 5 along z becomes a reach of 5 along x after a quarter
  // turn, and the thin 0.1 side ends up along z.
  g.addBox({0, 0, 0}, {0.1f, 0.1f, 5}, 90.0f);
  float maxX = -1e9f, maxZ = -1e9f;
  for (const Vec3& v : g.vertices) {
    maxX = std::max(maxX, v.x);
    maxZ = std::max(maxZ, v.z);
  }
  EXPECT_NEAR(maxX, 5.0f, 1e-4f);
  EXPECT_NEAR(maxZ, 0.1f, 1e-4f);
}

TEST(NavGeometry, HashIsStableAndCoversEveryInput) {
  const Geometry base = test::planeWithWall();
  const BakeSettings settings;
  const uint64_t h = bakeHash(base, settings);
  // Both inputs are built anew here, so equal hashes show that the result depends on content and
  // not on where the data lives.
  EXPECT_EQ(h, bakeHash(test::planeWithWall(), BakeSettings{}));

  struct Case {
    const char* name;
    std::function<void(Geometry&, BakeSettings&)> change;
  };
  const Case cases[] = {
      {"vertex moved a little", [](Geometry& g, BakeSettings&) { g.vertices[5].x += 1e-4f; }},
      {"walkable flag", [](Geometry& g, BakeSettings&) { g.walkable[0] ^= 1; }},
      {"indices reordered", [](Geometry& g, BakeSettings&) { std::swap(g.indices[0], g.indices[1]); }},
      {"extra triangle",
       [](Geometry& g, BakeSettings&) {
         g.addTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, true);
       }},
      {"cell size", [](Geometry&, BakeSettings& s) { s.cellSize = 0.41f; }},
      {"cell height", [](Geometry&, BakeSettings& s) { s.cellHeight = 0.21f; }},
      {"agent height", [](Geometry&, BakeSettings& s) { s.agentHeight = 1.9f; }},
      {"agent radius", [](Geometry&, BakeSettings& s) { s.agentRadius = 0.6f; }},
      {"agent climb", [](Geometry&, BakeSettings& s) { s.agentMaxClimb = 0.6f; }},
      {"slope", [](Geometry&, BakeSettings& s) { s.maxSlopeDegrees = 44.0f; }},
      {"tile size", [](Geometry&, BakeSettings& s) { s.tileSizeCells = 32; }},
      {"simplification", [](Geometry&, BakeSettings& s) { s.maxSimplificationError = 1.0f; }},
  };
  for (const Case& c : cases) {
    // Fresh copies keep the changes from adding up, so each hash differs from the base by its own
    // case alone.
    Geometry g = base;
    BakeSettings s = settings;
    c.change(g, s);
    EXPECT_NE(bakeHash(g, s), h) << c.name;
  }
}

TEST(NavGeometry, ProblemsAreNamed) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(Geometry&, BakeSettings&)> change;
    const char* expect;  // part of the message
  };
  const Case cases[] = {
      {"index out of range", [](Geometry& g, BakeSettings&) { g.indices[2] = 99; }, "index"},
      {"dangling index", [](Geometry& g, BakeSettings&) { g.indices.push_back(0); }, "multiple of 3"},
      {"flag missing", [](Geometry& g, BakeSettings&) { g.walkable.pop_back(); }, "flags"},
      {"NaN vertex", [nan](Geometry& g, BakeSettings&) { g.vertices[1].y = nan; }, "finite"},
      {"empty", [](Geometry& g, BakeSettings&) { g = Geometry{}; }, "no triangles"},
      {"zero cell size", [](Geometry&, BakeSettings& s) { s.cellSize = 0; }, "cell size"},
      {"NaN radius", [nan](Geometry&, BakeSettings& s) { s.agentRadius = nan; }, "radius"},
      {"vertical slope", [](Geometry&, BakeSettings& s) { s.maxSlopeDegrees = 90; }, "slope"},
      {"short agent", [](Geometry&, BakeSettings& s) { s.agentHeight = 0.3f; }, "height"},
      {"huge tile", [](Geometry&, BakeSettings& s) { s.tileSizeCells = 250; }, "tile size"},
  };
  // Guards the table below: the same plane and settings pass untouched, so any message there comes
  // from the case's change.
  EXPECT_EQ(geometryProblem(test::plane(10), BakeSettings{}), "");
  for (const Case& c : cases) {
    Geometry g = test::plane(10);
    BakeSettings s;
    c.change(g, s);
    const std::string problem = geometryProblem(g, s);
    EXPECT_NE(problem.find(c.expect), std::string::npos) << c.name << ": " << problem;
  }
}

// Bad input never crashes the build: it logs an error and yields no mesh.
TEST(NavGeometry, InvalidInputBuildsNothingAndLogs) {
  test::LogCapture logs;
  Geometry g = test::plane(10);
  g.indices[0] = 1000;
  EXPECT_EQ(NavMesh::build(g, BakeSettings{}), nullptr);
  EXPECT_EQ(logs.count(log::Level::Error, "index"), 1);
}

}  // namespace
}  // namespace zuvo::nav
