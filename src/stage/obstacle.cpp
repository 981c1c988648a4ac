/*
 * Wears a prop down hit by hit. Collisions pass the filters in OnCollisionEnter and then share
 * Bump with the message, which loosens the prop and, at zero hitpoints, tags it and adds the
 * removal timer.
 */
#include "stage/obstacle.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"
#include "stage/destroy_soon_cs.h"

namespace zuvo {

namespace {
constexpr float kLooseMass = 100;
constexpr float kKnockUp = 10;
}  // namespace

void Obstacle::describe(TypeBuilder<Obstacle>& b) {
  b.name("Obstacle").field("heavy", &Obstacle::heavy).field("hitpoints", &Obstacle::hitpoints).message("Bump", &Obstacle::Bump);
}

void Obstacle::OnCollisionEnter(const Collision& collision) {
  if (hitpoints <= 0 || !collision.gameObject) return;
  if (heavy && !collision.gameObject->compareTag("Tank")) return;
  Bump();
}

void Obstacle::Bump() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->gameOver) return;
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) body = gameObject().addComponent<Rigidbody>();
  body->setMass(kLooseMass);
  body->addForce(Vec3::up() * kKnockUp);
  --hitpoints;
  if (hitpoints > 0) return;
  gameObject().setTag("Explodable");
  // The message bypasses the hitpoints test in OnCollisionEnter, so Bump can run again after zero;
  // this check keeps the timer single.
  if (!getComponent<Destroy10>()) gameObject().addComponent<Destroy10>();
}

}  // namespace zuvo
