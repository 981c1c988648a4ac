#pragma once
// How a falling meteor is sent off: a random rotation, then, with a rigid
// body, the body stopped (kinematic and straight back), a spin impulse of 400
// about `spinAxis` and random pushes of -900..900 along world Z and X.
#include "platform/core/game_object.h"

namespace zuvo {

void launchMeteor(GameObject& meteor, Vec3 spinAxis);

}  // namespace zuvo
