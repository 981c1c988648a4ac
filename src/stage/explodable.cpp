/*
 * OnCollisionEnter only decides whether a contact counts; Explode does the rest and holds the
 * once-only guard, so direct callers are covered too.
 */
#include "stage/explodable.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "round/general_manager.h"
#include "stage/prop_effects.h"

namespace zuvo {

namespace {
constexpr float kCreepSpeed = 0.05f;  // a pursuer at or below this leaves the prop alone
}

void Explodable::describe(TypeBuilder<Explodable>& b) {
  b.name("Explodable").field("exploPrefab", &Explodable::exploPrefab).field("value", &Explodable::value);
}

void Explodable::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (!other) return;
  // The speed is relative to the prop, and exactly 0.05 is not enough for a pursuer.
  if (other->compareTag("Player") || (other->compareTag("Enemy") && collision.relativeVelocity.magnitude() > kCreepSpeed))
    Explode();
}

void Explodable::Explode() {
  if (spent) return;
  spent = true;
  // Without a round manager the score is skipped, but the prop still bursts.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Add(value);
  spawnEffect(exploPrefab, transform().position(), transform().rotation());
  Engine::current().destroy(&gameObject());
}

}  // namespace zuvo
