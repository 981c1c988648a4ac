#pragma once
// A title button that starts a new game on one stage outside the stage
// screen's list (the seasonal "holiday"): a press commits the stage as the
// stage screen's new-game button does (commitNewGame) and, after the press
// animation, opens `whereTo`, the vehicle screen of that stage. Ignored
// while the menus are locked or the purchase dialog is open; once only.
//
// Scene fields: stage, whereTo, enemySpeed.
#include <string>

#include "platform/core/component.h"
#include "platform/tween/tween_options.h"
#include "round/title_start_button.h"

namespace zuvo {

class StageGoToButton : public Component {
 public:
  static void describe(TypeBuilder<StageGoToButton>& b);

  std::string stage = "holiday";
  std::string whereTo = "selectCarXmas";
  float enemySpeed = kNewGamePursuerSpeed;
  bool clicked = false;
  TweenId myTween;

  void Click();
};

}  // namespace zuvo
