/*
 * Start finds the post's body, and a player hit then frees post and piece in one go; a repeated
 * hit just sets the same states again.
 */
#include "stage/funny_car_tolppa.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "stage/arena_rotator.h"

namespace zuvo {

void FunnyCarTolppa::describe(TypeBuilder<FunnyCarTolppa>& b) {
  b.name("FunnyCarTolppa").field("kiekko", &FunnyCarTolppa::kiekko);
}

void FunnyCarTolppa::Start() {
  if (!rb) rb = getComponent<Rigidbody>();
}

void FunnyCarTolppa::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Player")) return;
  if (Rigidbody* body = rb.get()) body->setIsKinematic(false);
  GameObject* piece = kiekko.get();
  if (!piece) return;
  // Left running, the rotator would go on turning a piece that physics now moves.
  if (ArenaRotator* rotator = piece->getComponent<ArenaRotator>()) rotator->setEnabled(false);
  if (Rigidbody* body = piece->getComponent<Rigidbody>()) body->setIsKinematic(false);
  // Unparented so that the piece no longer follows its former parent.
  piece->transform().setParent(nullptr);
}

}  // namespace zuvo
