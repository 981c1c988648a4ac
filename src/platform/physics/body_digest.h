#pragma once
// A hash of the rigid-body state of a world, for determinism checks and
// replays: every live body's origin, rotation, linear and angular velocity,
// as exact float bits, in slot order (the same calls give the same order).
// Cost: O(bodies), a few hundred nanoseconds per body; allocates nothing.
#include <cstddef>

#include "platform/io/fnv1a.h"

namespace zuvo::physics {

class PhysicsWorld;

// Adds the bodies to `hash`; returns how many there were.
std::size_t hashBodies(const PhysicsWorld& world, Fnv1a& hash);

}  // namespace zuvo::physics
