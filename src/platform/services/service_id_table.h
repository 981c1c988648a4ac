#pragma once
// The game-services id table: the console ids of the leaderboards and
// achievements by their constant names, with each board's order and score
// format and each incremental achievement's step count. Loaded from
// assets/services/ids.json:
//
//   { "leaderboards": { "leaderboard_mall": { "id": "...", "format": "time" },
//                       "leaderboard_fastest_lap": { "id": "...", "higherIsBetter": false } },
//     "achievements": { "achievement_mall_noob": "...",
//                       "achievement_zombie_splasher_10_000": { "id": "...", "steps": 10000 } } }
//
// A board entry or achievement entry may be the id text alone. Boards
// default to higher-is-better times; achievements to unlock-only (steps 0).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo::services {

enum class ScoreFormat {
  Time,     // milliseconds, shown "MM:SS.cc"
  Integer,  // shown as a plain number
};
// The board's text of `score`: "01:23.45" for 83 450 ms; negatives clamp to zero.
std::string formatScore(int64_t score, ScoreFormat format);

struct BoardSettings {
  std::string id;
  bool higherIsBetter = true;
  ScoreFormat format = ScoreFormat::Time;
};

struct AchievementSettings {
  std::string id;
  int steps = 0;  // > 0: incremental, completed at this many steps
};

class ServiceIdTable {
 public:
  // Reads the table; nullopt with `error` set when the text is not a valid table.
  static std::optional<ServiceIdTable> parse(std::string_view json, std::string& error);
  // assets/services/ids.json; an empty table (logged) when it is missing or invalid.
  static ServiceIdTable loadShipped();

  // The console id of a name, or the empty text for a name not in the table.
  std::string boardId(std::string_view name) const;
  std::string achievementId(std::string_view name) const;

  // By constant name.
  const std::map<std::string, BoardSettings, std::less<>>& boards() const { return boards_; }
  const std::map<std::string, AchievementSettings, std::less<>>& achievements() const { return achievements_; }

 private:
  std::map<std::string, BoardSettings, std::less<>> boards_;
  std::map<std::string, AchievementSettings, std::less<>> achievements_;
};

}  // namespace zuvo::services
