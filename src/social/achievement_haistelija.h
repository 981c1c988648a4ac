#pragma once
// Restores owned stages and vehicles from the player's achievements: every
// purchase also completes the achievement named after the item, so a player
// who reinstalls and signs in gets the items back. When its scene starts it
// asks for a fresh achievement list; 2 s later it stores "<item>Purchased"
// for every item whose achievement is completed (the online pass), then
// re-applies every stored purchase to the progress store (the offline pass).
// The free items "mall" and "CAR" are not in its table.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

// The 56 items with an achievement, in table order.
const std::vector<std::string>& achievementItemKeys();
// "achievement_" + the key in lower case with blanks as "_".
std::string achievementConstantName(std::string_view itemKey);

class AchievementHaistelija : public Component {
 public:
  static void describe(TypeBuilder<AchievementHaistelija>& b);
  static constexpr float kOnlinePassDelay = 2.0f;

  std::vector<std::string> ACHIEVEMENTS_IDS;  // achievement id per item; empty when unknown
  std::vector<std::string> nimet;             // item keys
  std::map<std::string, bool> achievementTable;

  void Start() override;
  // Both passes, as run 2 s after start.
  void OnlinePass();
  void OfflinePass();

 private:
  void fillItemTable();
};

// The purchase manager's re-grant of the specials, sent by name to the
// object "PurchaseManager" when there is one.
void unlockSpecials();
// Refreshes the scene's unlock counter display when there is one.
void refreshUnlockCounter();

}  // namespace zuvo
