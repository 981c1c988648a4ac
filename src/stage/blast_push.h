#pragma once
// The push of a blast: every body with a collider inside the sphere gets an
// explosion force falling off to the sphere's edge. A body made of several
// colliders is pushed once.
#include "platform/math/vector.h"
#include "platform/physics/physics_types.h"

namespace zuvo {

// Upward modifier of every prop blast: the push aims from below the centre.
inline constexpr float kBlastLift = 3;

void pushBodiesAround(Vec3 centre, float radius, float strength, physics::ForceMode mode);

}  // namespace zuvo
