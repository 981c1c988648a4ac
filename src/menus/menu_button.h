#pragma once
// An arrow of the selection screens: a press (refused while the menus are
// locked or a purchase dialog is open, and for `clickDelay` seconds after the
// last one) plays the press animation and then sends "Forward" or "Backward"
// to `target` (the stage tape, the vehicle row or the title's page scroller).
// With `keys` set the arrow also answers its direction on the keyboard (the
// arrow keys, A / D) and a gamepad's stick or d-pad.
#include <array>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class TextMesh;

class MenuButton : public Component {
 public:
  static void describe(TypeBuilder<MenuButton>& b);

  ObjectRef target;  // the object named "target" when unset
  bool forwardButton = true;
  Ref<TextMesh> thisText;
  float clickDelay = 0.4f;
  float initDelay = 0.4f;
  Vec3 scaledSize{0.9f, 0.9f, 0.9f};
  bool keys = false;
  std::array<Color, 2> colors{};
  bool clicked = false;
  TweenId myTween;

  void Start() override;
  void Update() override;
  void Click();
  void Completion();

 private:
  bool directionPressed();
  bool stickHeld_ = false;
};

}  // namespace zuvo
