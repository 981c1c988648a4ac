#pragma once
// The tap-to-restart control of the game-over screen. Once the restart phase
// is open, a confirming press, the gamepad buttons 0 or 10, or a "Click" on
// the control asks the round manager for one restart. Presses before the
// restart phase are ignored, whatever sends them.
#include "platform/core/component.h"

namespace zuvo {

class ManualRestart : public Component {
 public:
  static void describe(TypeBuilder<ManualRestart>& b);

  bool clicked = false;  // the restart has been asked for

  void Start() override;
  void Update() override;
  void Press();
};

}  // namespace zuvo
