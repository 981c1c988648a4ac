/*
 * Spawns on the first contact that passes the shared rule, with `done` as the latch that closes
 * the prop afterwards.
 */
#include "stage/spawn_on_collision_cs.h"

#include "platform/core/game_object.h"
#include "stage/prop_effects.h"
#include "stage/vehicle_contact.h"

namespace zuvo {

void SpawnOnCollisionCS::describe(TypeBuilder<SpawnOnCollisionCS>& b) {
  b.name("SpawnOnCollisionCS")
      .field("spawnablePrefab", &SpawnOnCollisionCS::spawnablePrefab)
      .field("minMagnitude", &SpawnOnCollisionCS::minMagnitude)
      .field("heightOffset", &SpawnOnCollisionCS::heightOffset);
}

void SpawnOnCollisionCS::OnCollisionEnter(const Collision& collision) {
  if (done || !vehicleOrHardHit(collision, minMagnitude)) return;
  // Set after the test, so a weak touch does not use up the single spawn.
  done = true;
  spawnEffect(spawnablePrefab, transform().position() + Vec3::up() * heightOffset, Quat::identity());
}

}  // namespace zuvo
