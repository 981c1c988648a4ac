/*
 * Starts a round as the stage's object wakes: the manager's Start runs before GameStart, and
 * without a manager it only warns.
 */
#include "round/loader.h"

#include "platform/core/log.h"
#include "round/general_manager.h"

namespace zuvo {

void Loader::Awake() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) {
    log::warn("round", "no round manager (the splash scene holds it); the stage starts no round");
    return;
  }
  gm->Start();
  gm->GameStart();
}

}  // namespace zuvo
