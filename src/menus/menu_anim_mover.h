#pragma once
// Decoration motion on one local axis: a tween of the position on
// `chosenAxis` to `targetCoordinate`, with the scene's ease and loops. Its end
// step (on completion and when the tween is moved back to its start) marks
// the loop done and, as the scene asks, flips the play direction, rewinds,
// destroys the object or spawns `donePrefab`.
//
// The end step runs once per completion: the rewind it makes itself
// (`rewindWhenDone`) does not run it again, and a rewind of a tween still at
// its start fires nothing. Operations on a missing tween do nothing.
#include "platform/core/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class AnimMover : public Component {
 public:
  static void describe(TypeBuilder<AnimMover>& b);

  int chosenAxis = 0;
  float targetCoordinate = 0;
  float duration = 8;
  Ease myEase = Ease::Linear;
  LoopType myLoop = LoopType::Restart;
  int loopCount = -1;
  bool autoKill = true;
  bool doPaused = false;
  bool manualUse = false;
  bool randomSeed = true;
  bool rewindWhenDone = false;
  bool destroyWhenDone = false;
  bool manualYoyo = false;
  bool spawnPrefab = false;
  ObjectRef donePrefab;
  bool backwards = false;
  bool loopIsDone = false;
  bool stopped = false;
  TweenId myTween;
  int endSteps = 0;  // end steps run so far

  void Awake() override;
  void Start() override;
  void CreateTween();
  void Play();
  void PlayBackwards();
  void Pause();
  void Rewind();
  void Kill();
  void ManualCompleteLoop();
  bool isLoopDone() const { return loopIsDone; }

 private:
  void EndStep();
  bool inEndStep_ = false;
};

}  // namespace zuvo
