#pragma once
// The back key (Escape, a gamepad's B or Back) on a selection screen: loads
// `whereTo`, once.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class MenuBack : public Component {
 public:
  static void describe(TypeBuilder<MenuBack>& b);

  std::string whereTo = "title";
  bool done = false;

  void Update() override;
};

}  // namespace zuvo
