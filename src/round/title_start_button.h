#pragma once
// The title's start button until the menus come: a confirming press or a
// "Click" on it stores the stage it shows as "Levelname" and loads the
// loading screen, once.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class TitleStartButton : public Component {
 public:
  static void describe(TypeBuilder<TitleStartButton>& b);

  std::string stage = "mall";       // the stage key the title shows
  std::string whereTo = "loading";
  bool pressed = false;

  void Update() override;
  void Click();
};

}  // namespace zuvo
