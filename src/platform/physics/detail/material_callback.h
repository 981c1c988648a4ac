#pragma once
// Per-collider friction and bounce. Bullet stores material on collision
// objects, but a body's compound has one object for many colliders; this hook
// runs for every new or refreshed contact point and sets the mean of the two
// colliders' values (the compound child found from the point's index).
// Process-wide and idempotent; installed by every world.
namespace zuvo::physics::detail {

void installMaterialCallback();

}  // namespace zuvo::physics::detail
