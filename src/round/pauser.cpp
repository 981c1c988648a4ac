#include "round/pauser.h"

#include "platform/core/clock.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
void enableCamera(const Ref<Component>& camera, bool on) {
  if (Component* c = camera.get()) c->setEnabled(on);
}
}  // namespace

void Pauser::describe(TypeBuilder<Pauser>& b) {
  b.name("Pauser").field("pauseCam", &Pauser::pauseCam).field("guiCam", &Pauser::guiCam);
}

// Also clears a pause left over from the menus.
void Pauser::Awake() { applyUnpaused(); }

void Pauser::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) return;
  if (gm->gameOver) {
    // A round that ended while paused must not stay frozen: the restart phase
    // runs on scaled time.
    if (paused) {
      paused = false;
      applyUnpaused();
    }
    return;
  }
  if (gm->isPaused && !paused) {
    paused = true;
    applyPaused();
  } else if (!gm->isPaused && paused) {
    paused = false;
    applyUnpaused();
  }
}

void Pauser::applyPaused() {
  enableCamera(guiCam, false);
  enableCamera(pauseCam, true);
  Time::setTimeScale(0);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Pause();
}

void Pauser::applyUnpaused() {
  enableCamera(pauseCam, false);
  enableCamera(guiCam, true);
  Time::setTimeScale(1);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->UnPause();
}

}  // namespace zuvo
