#pragma once
// The vehicle screen's start button. It drives its own main plate (start) and
// the upper plate of the screen's buy button: while the shown vehicle is not
// owned the main plate is grey with "LOCKED" and no collider, and the upper
// plate takes taps with its red-stripe colour; once owned, the reverse. A
// press plays the press animation, commits (the achievement of an owned
// vehicle, the menu lock, the save), waits 0.7 s of real time and loads
// "loading".
//
// Plate looks are colours on the plates' renderers (the game's materials are
// plain colours): `lappuColor` taken from the main plate, `redstripeColor`
// and `harmaaColor` from the scene.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class TextMesh;
class Collider;
class MeshRenderer;
class Task;

class ButtonStartContinue : public Component {
 public:
  static void describe(TypeBuilder<ButtonStartContinue>& b);

  ObjectRef uusiRedstripe;
  Ref<TextMesh> teksti;
  std::string whereTo = "mall";
  std::string initText = "NEW GAME";
  Ref<Collider> colli;
  Ref<MeshRenderer> lappurendi;
  Color lappuColor = Color::white();
  Color redstripeColor{0.75f, 0.12f, 0.1f, 1};
  Color harmaaColor{0.45f, 0.45f, 0.47f, 1};
  Ref<Collider> colliyla;
  Ref<MeshRenderer> lappurendiyla;
  Ref<TextMesh> tekstiyla;
  bool purchased = false;
  bool busy = false;
  bool clicked = false;
  std::array<Color, 2> colors{};
  TweenId myTween;

  void Awake() override;
  void Update() override;
  void Activate(bool yes);
  void Click();
  void Completion();

 private:
  static Task LoadAfterWait(Ref<ButtonStartContinue> self);
  void setPlateColor(Ref<MeshRenderer>& plate, Color c);
  std::string localizedInit_;
  Color upperNormal_ = Color::white();
};

}  // namespace zuvo
