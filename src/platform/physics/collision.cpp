/*
 * Gives bounds-checked access to a collision's contact points and a null-safe way to the other
 * object's transform.
 */
#include "platform/physics/collision.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo {

const ContactPoint& Collision::getContact(int index) const {
  if (index >= 0 && index < contactCount) return points[size_t(index)];
  log::warn("physics", "Collision::getContact(" + std::to_string(index) + ") with " + std::to_string(contactCount) +
                           " contacts; returned an empty one");
  // Static, so the returned reference outlives the call; all bad indices share this one point.
  static const ContactPoint none;
  return none;
}

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace zuvo
