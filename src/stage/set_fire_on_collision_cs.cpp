/*
 * Turns a qualifying hit into a fire and a shove. The shared contact rule decides first, then one
 * ground point serves both the effect and the push. No state is kept between contacts.
 */
#include "stage/set_fire_on_collision_cs.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "stage/blast_push.h"
#include "stage/prop_effects.h"
#include "stage/vehicle_contact.h"

namespace zuvo {

void SetFireOnCollisionCS::describe(TypeBuilder<SetFireOnCollisionCS>& b) {
  b.name("SetFireOnCollisionCS")
      .field("firePrefab", &SetFireOnCollisionCS::firePrefab)
      .field("radius", &SetFireOnCollisionCS::radius)
      .field("power", &SetFireOnCollisionCS::power)
      .field("minMagnitude", &SetFireOnCollisionCS::minMagnitude);
}

void SetFireOnCollisionCS::OnCollisionEnter(const Collision& collision) {
  if (!vehicleOrHardHit(collision, minMagnitude)) return;
  const Vec3 p = transform().position();
  // Height is forced to 0: a prop at (12, 3, -4) burns and pushes from (12, 0, -4).
  const Vec3 spot{p.x, 0, p.z};
  spawnEffect(firePrefab, spot, Quat::identity());
  pushBodiesAround(spot, radius, static_cast<float>(power), physics::ForceMode::Force);
}

}  // namespace zuvo
