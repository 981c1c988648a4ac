/*
 * Each route to a turn goes through PlayTween, which kills the previous tween before it makes the
 * next, so one component drives at most one rotation through myTween. Awake varies the duration
 * before OnEnable or Start can use it, and doOnEnable decides which of those two starts the turn.
 * With manualUse the tween waits for Play or ManualPlay, and AnimRepeater calls ManualPlay on a
 * timer.
 */
#include "menus/menu_anim_rotator.h"

#include "menus/menu_tween_names.h"
#include "platform/core/clock.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "platform/tween/tween_api.h"

namespace zuvo {

namespace {
constexpr float kRotatorDurationSpread = 0.04f;
}  // namespace

void AnimRotator::describe(TypeBuilder<AnimRotator>& b) {
  b.name("AnimRotator")
      .field("x", &AnimRotator::x)
      .field("y", &AnimRotator::y)
      .field("z", &AnimRotator::z)
      .field("duration", &AnimRotator::duration)
      .field("myEase", &AnimRotator::myEase, menuEaseNames())
      .field("myLoop", &AnimRotator::myLoop, menuLoopNames())
      .field("loopCount", &AnimRotator::loopCount)
      .field("doPaused", &AnimRotator::doPaused)
      .field("randomSeed", &AnimRotator::randomSeed)
      .field("doOnEnable", &AnimRotator::doOnEnable)
      .field("manualUse", &AnimRotator::manualUse)
      .message("Play", &AnimRotator::Play)
      .message("ManualPlay", &AnimRotator::ManualPlay)
      .message("PlayTween", &AnimRotator::PlayTween)
      .message("Randomize", &AnimRotator::Randomize);
}

void AnimRotator::Awake() {
  // The factor lies between 0.96 and 1.04, so 5 seconds becomes 4.8 to 5.2 and copies of one
  // decoration drift out of step.
  if (randomSeed) duration += effectsRandom().Range(-kRotatorDurationSpread, kRotatorDurationSpread) * duration;
}

void AnimRotator::OnEnable() {
  if (doOnEnable) PlayTween();
}

void AnimRotator::Start() {
  if (!doOnEnable) PlayTween();
}

void AnimRotator::PlayTween() {
  tween::kill(myTween);
  TweenOptions o = menuTweenOptions(duration, myEase, loopCount, myLoop, doPaused);
  // Only manualUse holds the tween at its start; doPaused selects real time.
  o.startPaused = manualUse;
  myTween = tween::localRotate(transform(), {x, y, z}, o);
}

void AnimRotator::ManualPlay() {
  PlayTween();
  tween::playForward(myTween);
}

void AnimRotator::Play() { tween::playForward(myTween); }

void AnimRotator::Randomize(float seed) {
  // A zero axis stays zero, so the turn gains no new axis: (0, 0, 90) with seed 10 becomes (0, 0,
  // 100), used from the next PlayTween.
  if (x != 0) x += seed;
  if (y != 0) y += seed;
  if (z != 0) z += seed;
}

void AnimRepeater::describe(TypeBuilder<AnimRepeater>& b) {
  b.name("AnimRepeater").field("animRot", &AnimRepeater::animRot).field("repeatRate", &AnimRepeater::repeatRate);
}

void AnimRepeater::OnEnable() { next = Time::time() + repeatRate + effectsRandom().Range(0.0f, 1.0f); }

void AnimRepeater::Update() {
  if (Time::time() <= next) return;
  // The next wait is drawn before the rotator is looked up, so a missing one just skips a turn.
  next = Time::time() + repeatRate + effectsRandom().Range(0.0f, 1.0f);
  if (AnimRotator* r = animRot.get()) r->ManualPlay();
}

}  // namespace zuvo
