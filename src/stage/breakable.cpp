/*
 * The first vehicle contact latches `broken`, sets off the explosion and deactivates the prop,
 * which happens even without a round manager.
 */
#include "stage/breakable.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "round/general_manager.h"

namespace zuvo {

void Breakable::describe(TypeBuilder<Breakable>& b) { b.name("Breakable"); }

void Breakable::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (broken || !other || !(other->compareTag("Player") || other->compareTag("Enemy"))) return;
  // Nothing here clears the flag, so a reactivated prop ignores later hits.
  broken = true;
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Explode(transform().position());
  gameObject().setActive(false);
}

}  // namespace zuvo
