/*
 * Feeds each body's motion state into a running hash that the caller owns and may already have
 * filled.
 */
#include "platform/physics/body_digest.h"

#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

std::size_t hashBodies(const PhysicsWorld& world, Fnv1a& hash) {
  std::size_t count = 0;
  world.impl().bodies.forEach([&](const detail::BodyRec& b) {
    const Vec3 p = world.bodyPosition(b.id);
    const Quat q = world.bodyRotation(b.id);
    const Vec3 v = world.velocity(b.id);
    const Vec3 w = world.angularVelocity(b.id);
    // Thirteen floats per body in a fixed order; reordering them changes the hash. The count is
    // returned, not hashed.
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z}) hash.value(f);
    ++count;
  });
  return count;
}

}  // namespace zuvo::physics
