#pragma once
// A one-off bump of a panel: it grows by `scaling` and shrinks back (yoyo,
// `myLoops` loops of `duration`, real time), always from the size captured
// when it first started, so two bumps in a row never grow it further.
#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class Transform;

class MenuBump : public Component {
 public:
  static void describe(TypeBuilder<MenuBump>& b);

  ObjectRef myRectangle;  // the panel scaled: the own object when unset
  Vec3 origSize{1, 1, 1};
  Vec3 scaledSize{1, 1, 1};
  float scaling = 1.15f;
  float duration = 0.15f;
  bool animateOnEnable = false;
  bool sizeSet = false;
  Ease myEase = Ease::InOutQuad;
  int myLoops = 2;
  TweenId myTween;

  void Start() override;
  void OnEnable() override;
  void Animate();
  void RemoveTween();
  void Settings(float d) { duration = d; }

 private:
  void captureSize();
};

// A continuous pulse of a highlighted button: each scale axis swings between
// its start value and start + `skaalaus`, `nopeus` times a second.
class ButtonHighlight : public Component {
 public:
  static void describe(TypeBuilder<ButtonHighlight>& b);

  float skaalaus = 0.15f;
  float nopeus = 0.9f;
  float startX = 1, startY = 1, startZ = 1;
  Vec3 tmp{1, 1, 1};

  void Awake() override;
  void Update() override;
};

}  // namespace zuvo
