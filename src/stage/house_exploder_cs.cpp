/*
 * Runs once, in Start: each direct child with a Rigidbody gets an outward force, gravity and the
 * same torque, and a child without a body is skipped.
 */
#include "stage/house_exploder_cs.h"

#include "platform/core/game_object.h"
#include "platform/math/vector_math.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr float kBurst = 150;
constexpr float kBurstLift = 0.2f;
constexpr Vec3 kBurstSpin{10, 5, 0};
}  // namespace

void HouseExploderCS::describe(TypeBuilder<HouseExploderCS>& b) { b.name("HouseExploderCS"); }

void HouseExploderCS::Start() {
  const Vec3 centre = transform().position();
  for (Transform* child : transform().children()) {
    Rigidbody* body = child->gameObject().getComponent<Rigidbody>();
    if (!body) continue;
    // Normalising the offset first makes the push independent of distance: 150 outward plus 30 up.
    body->addForce(kBurst * (Normalize(child->position() - centre) + kBurstLift * Vec3::up()), ForceMode::Force);
    body->setUseGravity(true);
    body->addTorque(kBurstSpin, ForceMode::Force);
  }
}

}  // namespace zuvo
