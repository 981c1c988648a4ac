#include "menus/menu_press_animation.h"

#include "platform/core/transform.h"
#include "platform/tween/tween_api.h"
#include "progress/my_utils.h"

namespace zuvo {

TweenId playPressAnimation(Transform& button, Vec3 pressedScale, TweenId previous, std::function<void()> onDone) {
  tween::kill(previous);
  button.setLocalScale({1, 1, 1});
  TweenOptions o;
  o.duration = MyUtils::buttonDuration;
  o.ease = Ease::OutSine;
  o.loops = 2;
  o.loopType = LoopType::Yoyo;
  o.unscaled = true;
  o.onComplete = onDone;
  const TweenId id = tween::localScale(button, pressedScale, o);
  // Without a tween the press still acts (the animation is only its look).
  if (!id.valid() && onDone) onDone();
  return id;
}

}  // namespace zuvo
