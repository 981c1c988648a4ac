#pragma once
// The push of a blast: every collider inside the sphere whose own object
// carries a rigid body gets that body an explosion force falling off to the
// sphere's edge. A body with several such colliders is pushed once.
#include "platform/math/vector.h"
#include "platform/physics/physics_types.h"

namespace zuvo {

// Upward modifier of every prop blast: the push aims from below the centre.
inline constexpr float kBlastLift = 3;

void pushBodiesAround(Vec3 centre, float radius, float strength, physics::ForceMode mode);

}  // namespace zuvo
