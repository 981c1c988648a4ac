#pragma once
// A menu button whose press goes, as a by-name message, to a manager found by
// object name, when there is one: the buy buttons ("Pause" to the
// "PurchaseManager", which opens its dialog) and the leaderboard icon. With
// no such object the press only clicks, so a screen works before the manager
// it calls is part of the game. Presses wait while a purchase dialog is open.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class MenuMessageButton : public Component {
 public:
  static void describe(TypeBuilder<MenuMessageButton>& b);

  std::string receiverName = "PurchaseManager";
  std::string message = "Pause";

  void Click();
  // The focus press: as a click, unless the button's own collider is off
  // (the pointer could not press it either).
  void GamepadClick();
};

}  // namespace zuvo
