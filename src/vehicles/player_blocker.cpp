/*
 * Holds the shared blocker and hit rules; the caller owns the blocked and stopAll flags, and the
 * round's state lives in GeneralManager.
 */
#include "vehicles/player_blocker.h"

#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"

namespace zuvo::player_blocker {

void enter(Rigidbody* body) {
  if (body) body->setConstraints(RigidbodyConstraints::None);
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    gm->Blocked();
    gm->godmode = true;
  }
}

void end(bool& blocked, bool& stopAll) {
  // Since `blocked` is cleared below, a repeated call does not end the round twice.
  if (!blocked) return;
  stopAll = true;
  blocked = false;
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->GameOver();
}

bool hitLands() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  return !(gm && gm->gameOver);
}

}  // namespace zuvo::player_blocker
