#pragma once
// The label of the pause screen's camera-mode button: "CAMERA #01" for the
// classic camera, "CAMERA #02" for the chase camera (the word localized).
// Set before the first frame and every frame while the game is paused. A
// tap on it, or the confirm button while it holds the pause panel's focus,
// switches the camera.
#include <cstdint>

#include "platform/core/component.h"

namespace zuvo {

class TextMesh;
class ThirdPersonMode;

class ButtonPauseThirdPersonMode : public Component {
 public:
  static void describe(TypeBuilder<ButtonPauseThirdPersonMode>& b);

  Ref<ThirdPersonMode> kameranvaihto;
  Ref<TextMesh> teksti;  // its own text mesh when not set

  void Start() override;
  void Update() override;
  void refresh();
  void Click();
  void GamepadClick();

 private:
  int64_t lastSwitchFrame_ = -1;
};

}  // namespace zuvo
