/*
 * Slides an object along one local axis with a tween and runs a closing step when the tween
 * completes or is rewound. Awake may vary the duration, Start builds the tween from the fields,
 * and the messages then drive it. Because the fields are read when the tween is built, changing
 * them afterwards does not alter a running one. EndStep is the shared finish for completion,
 * rewind and a manual end.
 */
#include "menus/menu_anim_mover.h"

#include "menus/menu_tween_names.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "platform/tween/tween_api.h"

namespace zuvo {

namespace {
// How much a seeded duration may differ from the scene's.
constexpr float kDurationSpread = 0.04f;
}  // namespace

void AnimMover::describe(TypeBuilder<AnimMover>& b) {
  b.name("AnimMover")
      .field("chosenAxis", &AnimMover::chosenAxis)
      .field("targetCoordinate", &AnimMover::targetCoordinate)
      .field("duration", &AnimMover::duration)
      .field("myEase", &AnimMover::myEase, menuEaseNames())
      .field("myLoop", &AnimMover::myLoop, menuLoopNames())
      .field("loopCount", &AnimMover::loopCount)
      .field("autoKill", &AnimMover::autoKill)
      .field("doPaused", &AnimMover::doPaused)
      .field("manualUse", &AnimMover::manualUse)
      .field("randomSeed", &AnimMover::randomSeed)
      .field("rewindWhenDone", &AnimMover::rewindWhenDone)
      .field("destroyWhenDone", &AnimMover::destroyWhenDone)
      .field("manualYoyo", &AnimMover::manualYoyo)
      .field("spawnPrefab", &AnimMover::spawnPrefab)
      .field("donePrefab", &AnimMover::donePrefab)
      .field("backwards", &AnimMover::backwards)
      .message("Play", &AnimMover::Play)
      .message("PlayBackwards", &AnimMover::PlayBackwards)
      .message("Pause", &AnimMover::Pause)
      .message("Rewind", &AnimMover::Rewind)
      .message("Kill", &AnimMover::Kill)
      .message("ManualCompleteLoop", &AnimMover::ManualCompleteLoop);
}

void AnimMover::Awake() {
  // Scales the duration by up to 4 percent either way: 2 s becomes 1.92 to 2.08 s. It has to
  // happen before Start, which hands the duration to the tween.
  if (randomSeed) duration += effectsRandom().Range(-kDurationSpread, kDurationSpread) * duration;
}

void AnimMover::Start() {
  stopped = false;
  CreateTween();
}

void AnimMover::CreateTween() {
  loopIsDone = false;
  if (chosenAxis < 0 || chosenAxis > 2) return;  // no axis: no tween, and every operation does nothing
  TweenOptions o = menuTweenOptions(duration, myEase, loopCount, myLoop, doPaused);
  o.autoKill = autoKill;
  // A mover for manual use waits for Play instead of starting by itself.
  o.startPaused = manualUse;
  // The callbacks hold a handle, not a bare pointer, since the tween may still call them after the
  // component is gone.
  const Ref<AnimMover> self(this);
  o.onComplete = [self] {
    if (AnimMover* m = self.get()) m->EndStep();
  };
  o.onRewind = [self] {
    // EndStep may itself rewind the tween; without the `inEndStep_` check that rewind would enter
    // EndStep again.
    if (AnimMover* m = self.get(); m && !m->inEndStep_) m->EndStep();
  };
  myTween = tween::localMoveAxis(transform(), chosenAxis, targetCoordinate, o);
}

void AnimMover::EndStep() {
  inEndStep_ = true;
  ++endSteps;
  loopIsDone = true;
  // Flips the direction Play() uses, so successive plays go there and back.
  if (manualYoyo) backwards = !backwards;
  if (rewindWhenDone) tween::rewind(myTween, true);
  inEndStep_ = false;
  if (destroyWhenDone) Engine::current().destroy(&gameObject());
  if (spawnPrefab) {
    if (const GameObject* prefab = donePrefab.get()) {
      InstantiateOptions at;
      at.position = transform().position();
      at.rotation = Quat::identity();
      // The effect appears at the mover's world position but without its rotation.
      Engine::current().instantiate(*prefab, at);
    }
  }
}

void AnimMover::Play() {
  if (backwards) {
    tween::playBackwards(myTween);
  } else {
    tween::playForward(myTween);
  }
}

void AnimMover::PlayBackwards() { tween::playBackwards(myTween); }
void AnimMover::Pause() { tween::pause(myTween); }
// Called from outside, this finds `inEndStep_` false, so the rewind callback runs the full
// EndStep, including any spawn or destroy.
void AnimMover::Rewind() { tween::rewind(myTween, true); }

void AnimMover::Kill() {
  stopped = true;
  tween::kill(myTween);
}

// Ends the movement where it stands and runs the closing step by hand. EndStep runs even if the
// tween is already dead, so each call counts as one more end.
void AnimMover::ManualCompleteLoop() {
  if (tween::isAlive(myTween)) tween::kill(myTween);
  EndStep();
}

}  // namespace zuvo
