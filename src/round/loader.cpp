/*
 * Starts the round on the existing round manager, or takes the splash detour when there is none.
 */
#include "round/loader.h"

#include "round/general_manager.h"
#include "round/splash_detour.h"

namespace zuvo {

void Loader::Awake() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) {
    detourThroughSplash();
    return;
  }
  gm->Start();
  gm->GameStart();
}

}  // namespace zuvo
