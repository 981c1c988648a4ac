#pragma once
// The game-services gateway as the rest of the game calls it: achievements and
// leaderboard scores. The gateway manager provides itself through
// ServiceSlot<GameServices>; until one does, gameServices() answers with a
// stand-in that reports nothing.
#include <cstdint>
#include <string>

#include "common/service_slot.h"

namespace zuvo {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void UnlockAchievement(const std::string& id) = 0;
  // `name` is a constant name such as "achievement_mall_noob" (blanks allowed).
  virtual void UnlockAchievementByName(const std::string& name) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps) = 0;
  virtual void SubmitScoreById(const std::string& boardId, std::int64_t score) = 0;
};

namespace detail {
class NoGameServices final : public GameServices {
 public:
  void UnlockAchievement(const std::string&) override {}
  void UnlockAchievementByName(const std::string&) override {}
  void IncrementAchievement(const std::string&, int) override {}
  void SubmitScoreById(const std::string&, std::int64_t) override {}
};
}  // namespace detail

inline GameServices& gameServices() {
  if (GameServices* provided = ServiceSlot<GameServices>::find()) return *provided;
  static detail::NoGameServices none;
  return none;
}

}  // namespace zuvo
