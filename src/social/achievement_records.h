#pragma once
// The game's side of the platform's achievement list: what the game-services
// manager knows of the player's achievements. The services side implements
// this and provides itself through ServiceSlot<AchievementRecords>; without
// one the trackers work from the stored settings alone.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/unlock_counter.h"

namespace zuvo {

// One achievement as the platform lists it.
struct AchievementInfo {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
  std::string lastReported;  // the platform's date text
};

class AchievementRecords {
 public:
  using ListDone = std::function<void(const std::vector<AchievementInfo>&)>;

  virtual ~AchievementRecords() = default;
  // Asks for a fresh achievementTable(); the answer arrives later.
  virtual void BuildAchievementTable() = 0;
  // Achievement id -> completed, as last received; empty before any answer.
  virtual const std::map<std::string, bool>& achievementTable() const = 0;
  // The id of the console constant `name` (e.g. "achievement_ice_cleaner");
  // empty when the console has no such constant.
  virtual std::string achievementId(std::string_view name) const = 0;
  // The whole list, answered later on the main thread.
  virtual void loadAchievements(ListDone done) = 0;
};

}  // namespace zuvo
