#pragma once
// Decoration scaling: a uniform tween of the local scale to `skaalaus` with
// the scene's ease and loops (real time by default), optionally from
// `startScale` and destroying the object when it completes. `manual` ones
// scale only when played.
#include "platform/core/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class AnimScale : public Component {
 public:
  static void describe(TypeBuilder<AnimScale>& b);

  float skaalaus = 1.2f;
  float duration = 2;
  Ease myEase = Ease::Linear;
  LoopType myLoop = LoopType::Yoyo;
  int loopCount = -1;
  bool doPaused = true;
  bool doDestroy = false;
  bool useOnEnable = false;
  bool setStartScale = false;
  float startScale = 1;
  bool manual = false;
  TweenId myTween;

  void OnEnable() override;
  void Start() override;
  void Scale();
  void Play();
};

}  // namespace zuvo
