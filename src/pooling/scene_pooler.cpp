/*
 * Stops a copy's body, leaving it non-kinematic even if it was kinematic before.
 */
#include "pooling/scene_pooler.h"

#include "platform/physics/rigidbody.h"

namespace zuvo {

void resetBody(GameObject& copy) {
  if (Rigidbody* body = copy.getComponent<Rigidbody>()) {
    body->setIsKinematic(true);
    body->setIsKinematic(false);
  }
}

}  // namespace zuvo
