/*
 * Keeps a body flying by rewriting its velocity each physics step, and loops the flight by
 * returning it to the position recorded in Start.
 */
#include "actors/flying_creature.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr float kTurnBackZ = 130;
}

void FlyingCreature::describe(TypeBuilder<FlyingCreature>& b) {
  b.name("FlyingCreature").field("rb", &FlyingCreature::rb).field("speed", &FlyingCreature::speed);
}

void FlyingCreature::Start() {
  if (!rb) rb = getComponent<Rigidbody>();
  startspot = transform().position();
}

void FlyingCreature::FixedUpdate() {
  if (Rigidbody* body = rb.get()) body->setVelocity(transform().forward() * speed);
  // Only the position is put back, so the rotation still sets the next step's direction.
  if (transform().position().z > kTurnBackZ) transform().setPosition(startspot);
}

}  // namespace zuvo
