/*
 * Gives the object's Rigidbody a single kick when it starts.
 */
#include "vehicles/ragdoll_force_cs.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

void RagdollForceCS::describe(TypeBuilder<RagdollForceCS>& b) { b.name("RagdollForceCS").field("power", &RagdollForceCS::power); }

void RagdollForceCS::Start() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) return;
  const Transform& t = transform();
  // At power 380 this is 380 along the object's own forward and 228 along its own up.
  body->addForce((t.forward() + t.up() * 0.6f) * static_cast<float>(power), ForceMode::Impulse);
}

}  // namespace zuvo
