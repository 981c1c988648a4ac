#pragma once
// Decoration turns: AnimRotator tweens the local rotation to (x, y, z) with
// the scene's ease and loops (by default an endless turn at constant speed);
// AnimRepeater replays one every `repeatRate` seconds plus up to one more.
#include "platform/core/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class AnimRotator : public Component {
 public:
  static void describe(TypeBuilder<AnimRotator>& b);

  float x = 0, y = 0, z = 0;
  float duration = 5;
  Ease myEase = Ease::Linear;
  LoopType myLoop = LoopType::Incremental;
  int loopCount = -1;
  bool doPaused = false;
  bool randomSeed = true;
  bool doOnEnable = false;
  bool manualUse = false;
  TweenId myTween;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void PlayTween();
  void ManualPlay();
  void Play();
  void Randomize(float seed);
};

class AnimRepeater : public Component {
 public:
  static void describe(TypeBuilder<AnimRepeater>& b);

  Ref<AnimRotator> animRot;
  float repeatRate = 5;
  float next = 0;

  void OnEnable() override;
  void Update() override;
};

}  // namespace zuvo
