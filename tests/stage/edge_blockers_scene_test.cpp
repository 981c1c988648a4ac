// Every shipped stage scene with edge blockers has four of them, each a
// trigger lying just inside its side of the catalogue's bounds and spanning
// that side, so nothing leaves the play area past them; the stages that must
// have them do.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/stage_catalogue.h"
#include "platform/io/json_text.h"

namespace zuvo::test {
namespace {

struct Box {
  float x0, x1, z0, z1;
};

// The world boxes of the scene's root objects carrying a Blocker.
std::vector<Box> blockersOf(const nlohmann::json& scene) {
  std::vector<Box> out;
  for (const auto& o : scene["objects"]) {
    if (o.contains("parent") || !o.contains("components")) continue;
    bool isBlocker = false, trigger = false;
    float sx = 0, sz = 0;
    for (const auto& c : o["components"]) {
      if (c["type"] == "Blocker") isBlocker = true;
      if (c["type"] == "BoxCollider" && c.contains("fields")) {
        const auto& f = c["fields"];
        trigger = f.value("isTrigger", false);
        sx = f["size"][0].get<float>();
        sz = f["size"][2].get<float>();
      }
    }
    if (!isBlocker) continue;
    EXPECT_TRUE(trigger) << o.value("name", "?") << " is a trigger";
    const float x = o["position"][0].get<float>(), z = o["position"][2].get<float>();
    out.push_back({x - sx / 2, x + sx / 2, z - sz / 2, z + sz / 2});
  }
  return out;
}

TEST(EdgeBlockers, LieJustInsideEachSideOfTheStageBounds) {
  int stagesWithBlockers = 0;
  for (const StageInfo& stage : stageList()) {
    const std::string path = std::string(ZUVO_ASSET_DIR "/scenes/") + std::string(stage.key) + ".json";
    if (!std::filesystem::exists(path)) continue;
    SCOPED_TRACE(std::string(stage.key));
    std::string error;
    const auto scene = readJsonFile(path, error);
    ASSERT_TRUE(scene.has_value()) << error;
    const std::vector<Box> boxes = blockersOf(*scene);
    if (boxes.empty()) continue;
    ++stagesWithBlockers;
    const StageBounds& b = stage.bounds;
    const float slack = 4;  // how far inside a bound its blocker may start
    bool north = false, south = false, west = false, east = false;
    for (const Box& box : boxes) {
      EXPECT_GE(box.x0, b.left - 0.01f);
      EXPECT_LE(box.x1, b.right + 0.01f);
      EXPECT_GE(box.z0, b.bottom - 0.01f);
      EXPECT_LE(box.z1, b.top + 0.01f);
      const bool spansX = box.x0 <= b.left + slack && box.x1 >= b.right - slack;
      const bool spansZ = box.z0 <= b.bottom + slack && box.z1 >= b.top - slack;
      north |= spansX && box.z1 >= b.top - slack;
      south |= spansX && box.z0 <= b.bottom + slack;
      west |= spansZ && box.x0 <= b.left + slack;
      east |= spansZ && box.x1 >= b.right - slack;
    }
    EXPECT_TRUE(north && south && west && east) << "a blocker along every side";
  }
  EXPECT_GE(stagesWithBlockers, 4) << "the mall and the lap stages at least";
}

}  // namespace
}  // namespace zuvo::test
