#include "platform/navigation/nav_bake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "nav_test_support.h"
#include "platform/navigation/nav_debug_lines.h"

namespace zuvo::nav {
namespace {

// A ramp rising along +z at `degrees`, 10 m wide, wound as the game winds
// floors (clockwise from above) unless `flipped`.
Geometry ramp(float degrees, bool flipped) {
  Geometry g;
  const float run = 10.0f, rise = run * std::tan(degrees * 3.14159265f / 180.0f);
  const Vec3 a{-5, 0, 0}, b{-5, rise, run}, c{5, rise, run}, d{5, 0, 0};
  if (flipped) {
    g.addTriangle(a, c, b, true);
    g.addTriangle(a, d, c, true);
  } else {
    g.addTriangle(a, b, c, true);
    g.addTriangle(a, c, d, true);
  }
  return g;
}

// Recast takes the game's numbers unchanged: clockwise-from-above floors face
// up and are walkable within the slope limit; the other winding faces down.
TEST(NavBake, WalkabilityFollowsWindingAndSlope) {
  struct Case {
    const char* name;
    float degrees;
    bool flipped;
    bool flagged;
    bool walkable;
  };
  const Case cases[] = {
      {"flat, clockwise", 0, false, true, true},
      {"flat, counter-clockwise", 0, true, true, false},
      {"30 degrees", 30, false, true, true},
      {"60 degrees", 60, false, true, false},
      {"30 degrees, counter-clockwise", 30, true, true, false},
      {"flat but flagged unwalkable", 0, false, false, false},
  };
  for (const Case& c : cases) {
    Geometry g = ramp(c.degrees, c.flipped);
    if (!c.flagged) g.walkable.assign(g.walkable.size(), 0);
    test::LogCapture quiet;  // "nothing walkable" is expected for some
    std::unique_ptr<NavMesh> mesh = NavMesh::build(g, BakeSettings{});
    ASSERT_NE(mesh, nullptr) << c.name;
    EXPECT_EQ(mesh->polygonCount() > 0, c.walkable) << c.name;
    const Vec3 middle{0, 5.0f * std::tan(c.degrees * 3.14159265f / 180.0f), 5};
    EXPECT_EQ(mesh->nearestPoint(middle, {1, 1, 1}).has_value(), c.walkable) << c.name;
  }
}

float footprintDistanceToWall(Vec3 p) {
  // Distance outside the wall box x in [-1, 1], z in [-6, 6]; negative inside.
  const float dx = std::fabs(p.x) - 1.0f, dz = std::fabs(p.z) - 6.0f;
  if (dx < 0 && dz < 0) return std::max(dx, dz);
  return std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dz, 0.0f) * std::max(dz, 0.0f));
}

// Three ways a stage can put something in the way: a raised box, a thin wall
// of unwalkable triangles, a tall box whose top is flagged walkable. Each
// makes the path bend round an end of the wall, keeping the agent radius off it.
TEST(NavBake, PathBendsAroundBakedObstacles) {
  struct Case {
    const char* name;
    std::function<void(Geometry&)> addWall;
  };
  const Case cases[] = {
      {"raised box",
       [](Geometry& g) {
         g.addBox({0, 1, 0}, {1, 1, 6});
       }},
      {"unwalkable triangles",
       [](Geometry& g) {
         // Two upright quads, one per side, tracing the same footprint.
         for (float x : {-1.0f, 1.0f}) {
           g.addTriangle({x, 0, -6}, {x, 2, -6}, {x, 2, 6}, false);
           g.addTriangle({x, 0, -6}, {x, 2, 6}, {x, 0, 6}, false);
           g.addTriangle({x, 0, -6}, {x, 2, 6}, {x, 2, -6}, false);
           g.addTriangle({x, 0, -6}, {x, 0, 6}, {x, 2, 6}, false);
         }
       }},
      {"tall box, walkable top",
       [](Geometry& g) {
         g.addBox({0, 1.5f, 0}, {1, 1.5f, 6}, 0, true);
       }},
  };
  for (const Case& c : cases) {
    Geometry g = test::plane(40);
    c.addWall(g);
    std::unique_ptr<NavMesh> mesh = test::buildOrFail(g);
    ASSERT_NE(mesh, nullptr);
    const PathResult path = mesh->findPath({-10, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(path.complete) << c.name;
    EXPECT_GE(path.corners.size(), 4u) << c.name;  // start, two turns at a wall end, goal
    // Round an end: at least 10 + 6 + 10 each way is about 2 * sqrt(9^2 + 6^2).
    EXPECT_GT(path.length(), 2.0f * std::sqrt(81.0f + 36.0f) - 0.5f) << c.name;
    for (const Vec3& corner : path.corners)
      EXPECT_GT(footprintDistanceToWall(corner), 0.3f) << c.name << " corner " << corner.x << ", " << corner.z;
  }
}

// Blocking geometry blocks at any height: a kerb or planter lower than the
// climb is never walked over, on a thin floor or on a thick ground slab,
// whatever the climb setting.
TEST(NavBake, LowBlockingBoxesStayBlocking) {
  struct Floor {
    const char* name;
    std::function<void(Geometry&)> add;
  };
  const Floor floors[] = {
      {"thin floor", [](Geometry& g) { g.addGroundQuad(-20, -20, 20, 20, 0.0f); }},
      {"ground slab", [](Geometry& g) { g.addBox({0, -0.5f, 0}, {20, 0.5f, 20}, 0, true); }},
  };
  const float heights[] = {0.2f, 0.5f, 0.9f, 1.0f, 1.2f};
  const float climbs[] = {0.9f, 0.3f};
  for (const Floor& floor : floors) {
    for (float climb : climbs) {
      for (float h : heights) {
        const std::string name = std::string(floor.name) + ", climb " + std::to_string(climb) + ", box " +
                                 std::to_string(h) + " m";
        Geometry g;
        floor.add(g);
        g.addBox({0, h / 2, 0}, {1, h / 2, 6});
        BakeSettings s;
        s.agentMaxClimb = climb;
        std::unique_ptr<NavMesh> mesh = test::buildOrFail(g, s);
        ASSERT_NE(mesh, nullptr) << name;
        const PathResult path = mesh->findPath({-10, 0, 0}, {10, 0, 0});
        ASSERT_TRUE(path.complete) << name;
        EXPECT_GT(path.length(), 2.0f * std::sqrt(81.0f + 36.0f) - 0.5f) << name;
        for (const Vec3& corner : path.corners)
          EXPECT_GT(footprintDistanceToWall(corner), 0.3f) << name << " corner " << corner.x << ", " << corner.z;
        // No floor on the top: the nearest floor to its middle lies beside it.
        const std::optional<Vec3> top = mesh->nearestPoint({0, h, 0}, {0.5f, 0.3f, 0.5f});
        if (top) {
          EXPECT_GT(footprintDistanceToWall(*top), 0.3f) << name << ": floor on the top";
        }
      }
    }
  }
}

TEST(NavBake, SameInputGivesSameBytes) {
  const std::optional<TileSet> a = bakeTileSet(test::planeWithWall(), BakeSettings{});
  const std::optional<TileSet> b = bakeTileSet(test::planeWithWall(), BakeSettings{});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->grid, b->grid);
  EXPECT_EQ(a->layers, b->layers);
  EXPECT_GT(a->layers.size(), 1u);
}

// Two floors stacked 4 m apart give two layers per tile, and both are walkable.
TEST(NavBake, StackedFloorsBecomeSeparateLayers) {
  Geometry g = test::plane(30);
  g.addGroundQuad(-15, -15, 15, 15, 4.0f);
  const std::optional<TileSet> tiles = bakeTileSet(g, BakeSettings{});
  ASSERT_TRUE(tiles);
  const int positions = tiles->grid.tilesX * tiles->grid.tilesZ;
  EXPECT_EQ(static_cast<int>(tiles->layers.size()), 2 * positions);
  std::unique_ptr<NavMesh> mesh = NavMesh::fromTiles(*tiles, BakeSettings{});
  ASSERT_NE(mesh, nullptr);
  EXPECT_NEAR(mesh->nearestPoint({0, 0.2f, 0}, {1, 0.5f, 1})->y, 0.0f, 0.3f);
  EXPECT_NEAR(mesh->nearestPoint({0, 4.2f, 0}, {1, 0.5f, 1})->y, 4.0f, 0.3f);
}

// The largest stages (about 780 m across) fit the tile and polygon bits:
// a path runs corner to corner.
TEST(NavBake, LargestStageBakesAndRoutesEndToEnd) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(780));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->grid().tilesX, 41);
  EXPECT_EQ(mesh->tileCount(), 41 * 41);
  const PathResult path = mesh->findPath({-385, 0, -385}, {385, 0, 385});
  ASSERT_FALSE(path.corners.empty());
  EXPECT_NEAR(path.corners.back().x, 385.0f, 0.5f);
  EXPECT_NEAR(path.corners.back().z, 385.0f, 0.5f);
}

TEST(NavBake, RejectsLayerBytesThatDoNotFitTheGrid) {
  const std::optional<TileSet> tiles = bakeTileSet(test::plane(20), BakeSettings{});
  ASSERT_TRUE(tiles && !tiles->layers.empty());
  const std::vector<uint8_t>& good = tiles->layers[0];
  EXPECT_EQ(layerProblem(good.data(), good.size(), tiles->grid), "");
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&, TileGrid&)> spoil;
  };
  const Case cases[] = {
      {"truncated", [](std::vector<uint8_t>& b, TileGrid&) { b.pop_back(); }},
      {"header only", [](std::vector<uint8_t>& b, TileGrid&) { b.resize(8); }},
      {"magic", [](std::vector<uint8_t>& b, TileGrid&) { b[0] ^= 0xFF; }},
      {"tile outside the grid", [](std::vector<uint8_t>&, TileGrid& g) { g.tilesX = 0; }},
      {"other tile size", [](std::vector<uint8_t>&, TileGrid& g) { g.tileSizeCells = 32; }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    TileGrid grid = tiles->grid;
    c.spoil(bytes, grid);
    EXPECT_NE(layerProblem(bytes.data(), bytes.size(), grid), "") << c.name;
  }
}

// The debug lines of a plain square floor: the boundary traces the square
// shrunk by the agent radius, and inner edges stay inside it.
TEST(NavBake, DebugLinesOutlineTheFloor) {
  std::unique_ptr<NavMesh> mesh = test::buildOrFail(test::plane(40));
  ASSERT_NE(mesh, nullptr);
  const std::vector<DebugLine> lines = debugLines(*mesh);
  float boundary = 0;
  int inner = 0;
  for (const DebugLine& l : lines) {
    for (const Vec3& p : {l.a, l.b}) {
      EXPECT_LE(std::fabs(p.x), 20.0f);
      EXPECT_LE(std::fabs(p.z), 20.0f);
    }
    if (l.boundary)
      boundary += Distance(l.a, l.b);
    else
      ++inner;
  }
  // 40 m less the radius in whole cells (2) and the edge cell, each side.
  const float side = 40.0f - 2.0f * 1.2f;
  EXPECT_NEAR(boundary, 4.0f * side, 0.05f * 4.0f * side);
  EXPECT_GT(inner, 0);
}

}  // namespace
}  // namespace zuvo::nav
