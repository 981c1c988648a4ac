/*
 * OnEnable and Start divide the automatic start between them by useOnEnable, so a component scales
 * by itself through one of them, and Play works only for manual ones. All three end in Scale,
 * which builds the tween from the current fields.
 */
#include "menus/menu_anim_scale.h"

#include "menus/menu_tween_names.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_api.h"

namespace zuvo {

void AnimScale::describe(TypeBuilder<AnimScale>& b) {
  b.name("AnimScale")
      .field("skaalaus", &AnimScale::skaalaus)
      .field("duration", &AnimScale::duration)
      .field("myEase", &AnimScale::myEase, menuEaseNames())
      .field("myLoop", &AnimScale::myLoop, menuLoopNames())
      .field("loopCount", &AnimScale::loopCount)
      .field("doPaused", &AnimScale::doPaused)
      .field("doDestroy", &AnimScale::doDestroy)
      .field("useOnEnable", &AnimScale::useOnEnable)
      .field("setStartScale", &AnimScale::setStartScale)
      .field("startScale", &AnimScale::startScale)
      .field("manual", &AnimScale::manual)
      .message("Play", &AnimScale::Play);
}

void AnimScale::OnEnable() {
  if (useOnEnable && !manual) Scale();
}

void AnimScale::Start() {
  if (!useOnEnable && !manual) Scale();
}

void AnimScale::Scale() {
  // This must come before the tween is made, which then grows from startScale rather than from the
  // scale the object happens to have.
  if (setStartScale) transform().setLocalScale({startScale, startScale, startScale});
  TweenOptions o = menuTweenOptions(duration, myEase, loopCount, myLoop, doPaused);
  if (doDestroy) {
    // The callback holds a Ref and looks it up on completion, as the component may be gone by
    // then. An endless tween (loopCount -1) does not complete, so doDestroy needs a finite count.
    o.onComplete = [self = Ref<AnimScale>(this)] {
      if (AnimScale* s = self.get()) Engine::current().destroy(&s->gameObject());
    };
  }
  myTween = tween::localScale(transform(), {skaalaus, skaalaus, skaalaus}, o);
}

void AnimScale::Play() {
  if (manual) Scale();
}

}  // namespace zuvo
