#pragma once
// Creating a prop's effect from a template that may be unset.
#include "platform/core/handle.h"
#include "platform/math/vector.h"

namespace zuvo {

class GameObject;
class Transform;

// A copy of `effect` at the pose (under `parent` when given); null and
// nothing made when the template is unset.
GameObject* spawnEffect(const ObjectRef& effect, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace zuvo
