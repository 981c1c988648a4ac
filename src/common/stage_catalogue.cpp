/*
 * Holds a constant table of the listed stages, with one seasonal row kept apart from it, and
 * answers lookups by key. Index lookups search the table alone, while findRoundStage falls back to
 * the seasonal row; the lap and leaderboard queries build on findRoundStage and so cover both. The
 * rows have static lifetime, so the returned pointers and references stay valid for the whole run
 * and no set-up call is needed.
 */
#include "common/stage_catalogue.h"

#include "common/service_ids.h"

namespace zuvo {

namespace {
namespace ids = ServiceIds;
// The order is top, bottom, left, right, so this is world z from -280 to 280 and world x from -280
// to 280.
constexpr StageBounds kWide{280, -280, -280, 280};

// A row's position is its stage index, so inserting or moving a row renumbers the stages after it.
// A row beyond kStageCount fails to compile, but one too few compiles and leaves a default last
// row with an empty key.
constexpr std::array<StageInfo, kStageCount> kStages = {{
    {"mall", 0, 2, {110, -110, -110, 110}, -15.0f, false, VehicleSet::Basic, ids::leaderboard_mall},
    {"suburbia", 9999, 3, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_suburbia},
    {"cemetery", 19999, 4, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_cemetery},
    {"highway", 29999, 5, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_highway},
    {"square", 39999, 6, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_square},
    {"oldtown", 49999, 7, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_oldtown},
    {"desert", 59999, 8, kWide, -15.0f, true, VehicleSet::Basic, ids::leaderboard_desert},
    {"arena", 69999, 9, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_arena},
    {"airport", 79999, 10, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_airport},
    {"beach", 90210, 11, {96, -110, -389, 363}, -15.0f, false, VehicleSet::Basic, ids::leaderboard_beach},
    {"hockey", 61995, 12, kWide, -15.0f, false, VehicleSet::Basic, ids::leaderboard_hockey},
    {"finland", 61217, 13, {200, -100, -160, 160}, -15.0f, false, VehicleSet::Basic, ids::leaderboard_finland},
    {"trailerpark", 74999, 14, {100, -100, -100, 100}, -15.0f, false, VehicleSet::Basic, ids::leaderboard_trailerpark},
    {"launchsite", 76543, 15, {180, -200, -170, 260}, -15.0f, false, VehicleSet::Basic, ids::leaderboard_launchsite},
    {"moon", 69720, 16, {80, -70, -75, 75}, -9.81f, false, VehicleSet::None, ids::leaderboard_moon},
    {"rallycross", 79000, 17, kWide, -15.0f, true, VehicleSet::Rally, ids::leaderboard_rallycross},
    {"lakeside", 79000, 18, kWide, -15.0f, true, VehicleSet::Rally, ids::leaderboard_lakeside},
    {"forest", 79000, 19, kWide, -15.0f, true, VehicleSet::Rally, ids::leaderboard_forest},
    {"aftermath", 61600, 20, kWide, -15.0f, false, VehicleSet::Aftermath, ids::leaderboard_aftermath},
}};

// Its vehicles come from the seasonal vehicle screen; no leaderboard of its own.
constexpr StageInfo kHoliday{"holiday", 0, 1, {80, -75, -65, 90}, -15.0f, false, VehicleSet::Basic, ""};
}  // namespace

const std::array<StageInfo, kStageCount>& stageList() { return kStages; }
const StageInfo& holidayStage() { return kHoliday; }

std::optional<int> stageIndexOf(std::string_view key) {
  // The match is exact and case-sensitive: "mall" gives 0 and "aftermath" gives 18.
  for (int i = 0; i < kStageCount; ++i)
    if (kStages[static_cast<size_t>(i)].key == key) return i;
  return std::nullopt;
}

const StageInfo* findRoundStage(std::string_view sceneName) {
  // The test is on whether the optional holds a value, not on the value, so index 0 counts as
  // found.
  if (auto i = stageIndexOf(sceneName)) return &kStages[static_cast<size_t>(*i)];
  if (sceneName == kHoliday.key) return &kHoliday;
  return nullptr;
}

bool isLapStage(std::string_view sceneName) {
  const StageInfo* s = findRoundStage(sceneName);
  return s && s->lapStage;
}

std::string_view leaderboardForScene(std::string_view sceneName) {
  // "global" is no stage key, so it has to be answered before the stage lookup, which would give
  // an empty name.
  if (sceneName == "global") return ids::leaderboard_global;
  const StageInfo* s = findRoundStage(sceneName);
  return s ? s->leaderboard : std::string_view{};
}

}  // namespace zuvo
