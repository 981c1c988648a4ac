// Overlap settling for dense packs of agents.
#include "platform/navigation/nav_separation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zuvo::nav {
namespace {

// Distance on the ground plane only; height is ignored.
float flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Checks each pair once. With fewer than two bodies the large start value comes back unchanged.
float closestPair(const std::vector<SeparationBody>& b) {
  float best = 1e9f;
  for (size_t i = 0; i < b.size(); ++i)
    for (size_t j = i + 1; j < b.size(); ++j) best = std::min(best, flat(b[i].position, b[j].position));
  return best;
}

// Both bodies have radius 0.5, so they overlap below a distance of 1.0; exactly 1.0 is only
// touching. The stacked pair has no direction between its centres yet must still part, and a 2.5 m
// height gap clears bodies 2 m tall.
TEST(NavSeparation, PairsPartOnlyWhenTheyOverlapSideBySide) {
  struct Case {
    const char* name;
    Vec3 a, b;
    bool moves;
  } cases[] = {
      {"apart", {0, 0, 0}, {1.2f, 0, 0}, false},
      {"touching", {0, 0, 0}, {1.0f, 0, 0}, false},
      {"overlapping", {0, 0, 0}, {0.6f, 0, 0}, true},
      {"stacked", {2, 0, 2}, {2, 0, 2}, true},
      {"one above the other", {0, 0, 0}, {0.2f, 2.5f, 0}, false},
  };
  for (const Case& c : cases) {
    std::vector<SeparationBody> b = {{c.a, 0.5f, 2.0f}, {c.b, 0.5f, 2.0f}};
    EXPECT_EQ(separateOverlaps(b), c.moves) << c.name;
    const float before = flat(c.a, c.b), after = flat(b[0].position, b[1].position);
    if (c.moves) {
      EXPECT_GT(after, before + 0.05f) << c.name;
      // Pushed apart evenly and only sideways: the pair's middle and heights stay.
      EXPECT_NEAR(b[0].position.x + b[1].position.x, c.a.x + c.b.x, 1e-4f) << c.name;
      EXPECT_EQ(b[0].position.y, c.a.y) << c.name;
    } else {
      EXPECT_EQ(b[0].position, c.a) << c.name;
      EXPECT_EQ(b[1].position, c.b) << c.name;
    }
  }
}

// All 120 bodies start on one point, so the directions they part in must be repeatable; positions
// are compared exactly, not within a tolerance.
TEST(NavSeparation, APackOnOnePointSpreadsOutTheSameWayEveryRun) {
  auto pack = [] {
    std::vector<SeparationBody> b(120, SeparationBody{{5, 0, -3}, 0.5f, 2.0f});
    for (int frame = 0; frame < 60; ++frame) separateOverlaps(b);
    return b;
  };
  const std::vector<SeparationBody> first = pack(), second = pack();
  // Full clearance would be 1.0; after 60 passes only half of that is demanded.
  EXPECT_GT(closestPair(first), 0.5f);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position) << i;
}

// The radii add up to 2.5 and the pair starts at 2.2, so repeated passes must close a 0.3 overlap
// without overshooting.
TEST(NavSeparation, MixedRadiiUseTheirOwnSum) {
  std::vector<SeparationBody> b = {{{0, 0, 0}, 2.0f, 2.0f}, {{2.2f, 0, 0}, 0.5f, 2.0f}};
  for (int i = 0; i < 20; ++i) separateOverlaps(b);
  EXPECT_NEAR(flat(b[0].position, b[1].position), 2.5f, 0.05f);
}

}  // namespace
}  // namespace zuvo::nav
