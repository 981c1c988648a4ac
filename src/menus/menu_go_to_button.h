#pragma once
// A menu button that opens another screen: a press plays the press animation
// and loads `whereTo` (refused while the menus are locked or a purchase
// dialog is open).
#include <string>

#include "platform/core/component.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class MenuGoToButton : public Component {
 public:
  static void describe(TypeBuilder<MenuGoToButton>& b);

  std::string whereTo = "title";
  bool clicked = false;
  TweenId myTween;

  void Click();
};

}  // namespace zuvo
