#pragma once
// The confirm button on the title menu: "Submit" presses the first start
// button it is given (a scene button, the new-game button, the continue
// button), through its "Click", at most once per half second and never in the
// first half second of the scene.
#include "platform/core/component.h"

namespace zuvo {

class MenuCtrl : public Component {
 public:
  static void describe(TypeBuilder<MenuCtrl>& b);

  ObjectRef targetButton;
  ObjectRef targetStartButton;
  ObjectRef targetContinueButton;
  float treshold = 1;  // the earliest game time of the next press

  void Start() override;
  void Update() override;
};

}  // namespace zuvo
