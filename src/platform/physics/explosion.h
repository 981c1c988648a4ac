#pragma once
// The explosion rule shared by every caller (grenades, rockets, crashes).
// d = |centreOfMass - centre|. Nothing when radius > 0 and d > radius;
// otherwise strength * (1 - d / radius) (full strength when radius is 0),
// along normalise(centreOfMass - (centre - up * upwardsModifier)), or straight
// up when that is zero. Applied at the centre of mass, so it gives no torque.
// Pure function, no allocation.
#include "platform/math/vector.h"

namespace zuvo::physics {

// The force (or impulse, by the caller's mode) for a body whose centre of mass is at `centreOfMass`.
Vec3 explosionForce(Vec3 centreOfMass, float strength, Vec3 centre, float radius, float upwardsModifier);

}  // namespace zuvo::physics
