#pragma once
// Tweens for game code, on the current engine's tween module. Each tween is
// bound to an object: it holds still while the object is inactive in the
// hierarchy and dies silently (no callbacks) once the object is destroyed.
// A tween made in frame N first advances in frame N + 1.
//
// Creation returns the tween's id for the controls below (and TweenManager).
// No tween is made, and an empty id comes back with a log line, when there is
// no tween module or the object is already destroyed. Every control is a
// no-op on an empty, finished or killed id.
#include <functional>

#include "platform/core/handle.h"
#include "platform/math/vector.h"
#include "platform/tween/tween_options.h"

namespace zuvo {
class Transform;
}

namespace zuvo::tween {

// The transform's local position, all of it or one axis (0 = x, 1 = y, 2 = z;
// the other two stay as they are, so tweens on different axes combine).
TweenId localMove(Transform& target, Vec3 to, TweenOptions options);
TweenId localMoveAxis(Transform& target, int axis, float to, TweenOptions options);
// Local Euler angles in degrees, each axis turning the short way (350 -> 10 is +20).
TweenId localRotate(Transform& target, Vec3 eulerDegrees, TweenOptions options);
TweenId localScale(Transform& target, Vec3 to, TweenOptions options);

// Any value through a getter and setter, bound to `owner` (usually the object
// of the component whose state the functions touch). They are only called
// while `owner` exists.
TweenId value(ObjectRef owner, std::function<float()> get, std::function<void(float)> set, float to,
              TweenOptions options);
TweenId color(ObjectRef owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
              TweenOptions options);

// Controls (see TweenManager).
void play(TweenId id);
void pause(TweenId id);
void playForward(TweenId id);
void playBackwards(TweenId id);
void restart(TweenId id, bool includeDelay = true);
void rewind(TweenId id, bool includeDelay = true);
void complete(TweenId id);
void kill(TweenId id, bool completeFirst = false);
bool isAlive(TweenId id);
bool isPlaying(TweenId id);

}  // namespace zuvo::tween
