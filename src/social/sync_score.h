#pragma once
// Small companions of the game-services gateway in the menu scenes.
// gpSignIn asks the gateway to sign in when it is created; syncScore only
// keeps its board name and takes the stage menu's "Tsekkaa" without acting;
// GameCenterInit only looks up the services client when created, and
// checkConnection has nothing to do (both are kept so scenes may carry them).
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class gpSignIn : public Component {
 public:
  static void describe(TypeBuilder<gpSignIn>& b);
  void Awake() override;
};

class syncScore : public Component {
 public:
  static void describe(TypeBuilder<syncScore>& b);
  std::string leaderboardName = "mall_time";
  void Tsekkaa(const std::string&) {}
};

class GameCenterInit : public Component {
 public:
  static void describe(TypeBuilder<GameCenterInit>& b);
  void Awake() override;
};

class checkConnection : public Component {
 public:
  static void describe(TypeBuilder<checkConnection>& b);
};

}  // namespace zuvo
