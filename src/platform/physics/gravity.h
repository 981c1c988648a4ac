#pragma once
// The global gravity of the physics world, in m/s^2. It is kept across scene
// loads; the physics world reads it before every step.
#include "platform/math/vector.h"

namespace zuvo::Physics {

Vec3 gravity();
void setGravity(Vec3 g);

}  // namespace zuvo::Physics
