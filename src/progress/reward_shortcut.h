#pragma once
// A development path to the scratch-card scene: a press (the message
// "Click") remembers the current scene as "FromLevel", as a watched rewarded
// video does, and loads "chooseReward". Placed in development scenes only
// (the dialog preview); the menus reach the cards through the adverts.
#include "platform/core/component.h"

namespace zuvo {

class RewardSceneShortcut : public Component {
 public:
  static void describe(TypeBuilder<RewardSceneShortcut>& b);
  void Click();
};

}  // namespace zuvo
