/*
 * Tags are tested before speed, and the speed test is strict: with a minimum of 15, a contact at
 * exactly 15 fails.
 */
#include "stage/vehicle_contact.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"

namespace zuvo {

bool vehicleOrHardHit(const Collision& collision, float minSpeed) {
  const GameObject* other = collision.gameObject;
  if (!other) return false;
  return other->compareTag("Player") || other->compareTag("Enemy") || collision.relativeVelocity.magnitude() > minSpeed;
}

}  // namespace zuvo
