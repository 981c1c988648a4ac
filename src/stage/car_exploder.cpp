/*
 * Awake freezes the body, and the first qualifying contact stores its `bumper` and goes through
 * Bump to burst, which frees the body with loosen and throws it. A subclass can override burst and
 * still use loosen.
 */
#include "stage/car_exploder.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "stage/blast_push.h"

namespace zuvo {

namespace {
constexpr float kBumpedMass = 500;
constexpr float kThrow = 65000;
constexpr float kThrowRadius = 5;
}  // namespace

void CarExploder::describe(TypeBuilder<CarExploder>& b) {
  b.name("CarExploder").field("rb", &CarExploder::rb).message("Bump", &CarExploder::Bump);
}

void CarExploder::Awake() {
  if (!rb) rb = getComponent<Rigidbody>();
  if (Rigidbody* body = rb.get()) body->setIsKinematic(true);
}

void CarExploder::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  // Recorded ahead of the filter, so ground contacts and hits after the bump update these two
  // values as well.
  suunta = other->transform().forward();
  impakti = collision.relativeVelocity.magnitude();
  if (bump || other->compareTag("Ground") || other->compareTag("Score")) return;
  bumper = other;
  Bump();
}

void CarExploder::Bump() { burst(); }

Rigidbody* CarExploder::loosen() {
  bump = true;
  Rigidbody* body = rb.get();
  if (!body) return nullptr;
  body->setEnabled(true);
  body->setIsKinematic(false);
  body->setMass(kBumpedMass);
  return body;
}

void CarExploder::burst() {
  Rigidbody* body = loosen();
  const GameObject* from = bumper.get();
  // The push depends on mass, so loosen must set it first. A "Bump" message with no `bumper`
  // recorded frees the car without this throw.
  if (body && from) body->addExplosionForce(kThrow, from->transform().position(), kThrowRadius, kBlastLift, ForceMode::Force);
}

}  // namespace zuvo
