#pragma once
// The fixed list of stages: key (also the scene name and the prefix of the
// stage's stored keys), price, title menu page, play-area bounds, gravity, lap
// race, the vehicle set offered and the leaderboard its times go to. The
// seasonal stage "holiday" is outside the list: no index and no price.
#include <array>
#include <optional>
#include <string_view>

namespace zuvo {

enum class VehicleSet : int { Basic = 0, Rally = 1, Aftermath = 2, None = -1 };

struct StageBounds {
  int top = 0, bottom = 0, left = 0, right = 0;  // top/bottom bound world z, left/right world x
  constexpr bool operator==(const StageBounds&) const = default;
};

struct StageInfo {
  std::string_view key;
  int price = 0;
  int menuPage = 1;  // the title menu page shown when the player comes back
  StageBounds bounds;
  float gravityY = -15.0f;
  bool lapStage = false;
  VehicleSet set = VehicleSet::Basic;
  std::string_view leaderboard;  // "" for none
};

inline constexpr int kStageCount = 19;

// The 19 listed stages in index order.
const std::array<StageInfo, kStageCount>& stageList();
// The seasonal stage.
const StageInfo& holidayStage();

// Index of a listed stage key, or nullopt ("holiday" included).
std::optional<int> stageIndexOf(std::string_view key);
// The listed stage or the holiday stage with this key (what a round on that
// scene applies), or null for any other scene.
const StageInfo* findRoundStage(std::string_view sceneName);
bool isLapStage(std::string_view sceneName);

// The leaderboard a stage's record is submitted to: the stage's own board,
// leaderboard_global for "global", "" for everything else ("holiday" included).
std::string_view leaderboardForScene(std::string_view sceneName);

}  // namespace zuvo
