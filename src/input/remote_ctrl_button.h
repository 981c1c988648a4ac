#pragma once
// Gives a button a short press: it drops by `offset` on "Click" and eases back
// to its rest height.
#include "platform/core/component.h"

namespace zuvo {

class RemoteCtrlButton : public Component {
 public:
  static void describe(TypeBuilder<RemoteCtrlButton>& b);

  float startPos = 0;  // local rest height, taken at wake
  float offset = 0.08f;
  float speed = 10;
  bool clicked = false;

  void Awake() override;
  void Update() override;
  void Click();
};

}  // namespace zuvo
