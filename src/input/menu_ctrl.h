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

// Gives a button a short press: it drops by `offset` on "Click" and eases back
// to its rest height.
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
