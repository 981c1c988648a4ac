#pragma once
// What the tank and the fixed guns share: turning a turret toward a point
// (yaw only, about a given up axis, eased) and firing a shell from the
// muzzle with the turret's rotation, its colliders set to pass through the
// shooter's own collider.
#include "platform/math/vector.h"

namespace zuvo {

class Collider;
class GameObject;
class Transform;

namespace turret_aim {

// Turns `turret` toward the horizontal direction to `target` (a look
// rotation with `up`) by spherical interpolation with factor `t`. Nothing
// when the target is straight above or below.
void turnTowards(Transform& turret, Vec3 target, Vec3 up, float t);

// A copy of `shell` at the muzzle with the turret's rotation; its colliders
// ignore `shooter` when one is given. Null when the copy could not be made.
GameObject* fire(const GameObject& shell, const Transform& muzzle, const Transform& turret, Collider* shooter);

}  // namespace turret_aim
}  // namespace zuvo
