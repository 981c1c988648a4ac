// The "navmesh" member of a scene's settings block.
#include "platform/navigation/nav_scene_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "nav_test_support.h"

namespace zuvo::nav {
namespace {

// Feeds scene settings text to readNavSceneSettings and compares the result with one table row:
// the expected layer mask, cell size, tile size and number of warnings. A row holds the complete
// outcome, so keys it leaves out must come back as the defaults set in the test body.
struct SettingsCase {
  const char* name;
  const char* json;
  uint32_t layers;
  float cellSize;
  int tileSize;
  int warnings;
};

class NavSceneSettingsBlock : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(NavSceneSettingsBlock, KeysOverrideTheDefaultsAndBadOnesAreLogged) {
  const SettingsCase& c = GetParam();
  NavSceneSettings defaults;
  defaults.walkableLayers = 1u << 8;
  // Set here so that a fallback shows up as 32; the cell size keeps its built-in 0.4.
  defaults.bake.tileSizeCells = 32;
  test::LogCapture log;
  const NavSceneSettings s = readNavSceneSettings(c.json, defaults, "stage");
  EXPECT_EQ(s.walkableLayers, c.layers);
  EXPECT_FLOAT_EQ(s.bake.cellSize, c.cellSize);
  EXPECT_EQ(s.bake.tileSizeCells, c.tileSize);
  // Counts warnings and anything more severe, so an unexpected error also fails the row.
  EXPECT_EQ(log.count(log::Level::Warning), c.warnings);
  for (const auto& l : log.lines) EXPECT_NE(l.text.find("stage"), std::string::npos) << "names the scene: " << l.text;
}

// 4294967360 is 2^32 + 64, which would become 64 if cut to 32 bits; expecting 32 proves it is
// refused. In UnusableCombination both bake values fall back together, while layer 9 is kept.
const SettingsCase kCases[] = {
    {"NoBlock", R"({"fog": "linear"})", 1u << 8, 0.4f, 32, 0},
    {"EmptySettings", "{}", 1u << 8, 0.4f, 32, 0},
    {"Layers", R"({"navmesh": {"walkableLayers": [0, 8, 31]}})", 1u | 1u << 8 | 1u << 31, 0.4f, 32, 0},
    {"NoLayers", R"({"navmesh": {"walkableLayers": []}})", 0, 0.4f, 32, 0},
    {"BakeKeys", R"({"navmesh": {"cellSize": 0.3, "tileSize": 64}})", 1u << 8, 0.3f, 64, 0},
    {"LayerOutOfRange", R"({"navmesh": {"walkableLayers": [8, 32, -1, "x"]}})", 1u << 8, 0.4f, 32, 3},
    {"WrongKinds", R"({"navmesh": {"walkableLayers": 8, "cellSize": "big", "tileSize": 1.5}})", 1u << 8, 0.4f, 32, 3},
    {"UnknownKey", R"({"navmesh": {"cellsize": 0.3}})", 1u << 8, 0.4f, 32, 1},
    // Out of range for the field's type: refused alone, the other keys still apply.
    {"OutOfRange", R"({"navmesh": {"cellSize": 0.3, "tileSize": 4294967360, "agentHeight": 1e300}})", 1u << 8, 0.3f, 32, 2},
    {"UnusableCombination", R"({"navmesh": {"cellSize": 0.3, "tileSize": 4, "walkableLayers": [9]}})", 1u << 9,
     0.4f, 32, 1},
    {"NotAnObject", R"({"navmesh": 3})", 1u << 8, 0.4f, 32, 1},
    {"BrokenJson", R"({"navmesh": )", 1u << 8, 0.4f, 32, 1},
};

// Row names become test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(Nav, NavSceneSettingsBlock, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::nav
