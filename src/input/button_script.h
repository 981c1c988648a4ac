#pragma once
// Keyboard and gamepad focus on 3D menu buttons. One button of a menu holds
// the highlight (`active`); the arrow keys, WASD, a gamepad's stick or d-pad
// move it to the next button in that direction (a ray along the button's own
// x / y axes; the stick must come back to the centre between moves), and
// "Submit" or the gamepad's triggers press it. A pointer tap ("Click")
// presses it too. A press shows the pressed colour for `clickDelay` seconds
// of real time and sends `command` to the menu root ("GamepadClick" goes to
// the button's own object instead).
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class TextMesh;

class ButtonScript : public Component {
 public:
  static void describe(TypeBuilder<ButtonScript>& b);

  bool active = false;
  bool moving = false;
  std::array<Color, 3> colors{Color{0, 0, 0, 1}, Color{0.7f, 0.3f, 0, 1}, Color{1, 0.4f, 0, 1}};
  Ref<TextMesh> teksti;
  ObjectRef myRoot;
  std::string command = "Pause";
  bool clicking = false;
  float clickDelay = 0.17f;
  Color tempColor;
  float clickEndTime = 0;
  bool disableIfNotPaused = true;
  bool horizontalOnly = false;
  bool verticalOnly = false;
  int horiz = 0;
  int verti = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Select();
  void UnSelect();
  void Click();

 private:
  void setLabelColor(Color c);
  void moveAlong(Vec3 localDirection);
};

}  // namespace zuvo
