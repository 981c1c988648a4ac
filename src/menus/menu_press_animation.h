#pragma once
// The press animation of the menu's start and arrow buttons: the button is
// set to scale 1, shrinks to `pressedScale` in 0.07 s (out-sine) and comes
// back (yoyo, two loops, 0.14 s in all) on real time, so a stopped time scale
// does not hold it; then `onDone` runs. The previous press tween is killed first.
#include <functional>

#include "platform/math/vector.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class Transform;

TweenId playPressAnimation(Transform& button, Vec3 pressedScale, TweenId previous, std::function<void()> onDone);

}  // namespace zuvo
