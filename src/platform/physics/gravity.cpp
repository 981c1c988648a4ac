/*
 * Keeps one program-wide gravity vector, read and replaced by copy.
 */
#include "platform/physics/gravity.h"

namespace zuvo::Physics {
namespace {
Vec3 g_gravity{0, -9.81f, 0};
}

Vec3 gravity() { return g_gravity; }
void setGravity(Vec3 g) { g_gravity = g; }

}  // namespace zuvo::Physics
