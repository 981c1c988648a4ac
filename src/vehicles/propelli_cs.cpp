/*
 * Turns its object about the z axis while a round is running, scaled by frame time so the rate is
 * independent of frame rate.
 */
#include "vehicles/propelli_cs.h"

#include "platform/core/clock.h"
#include "platform/core/transform.h"
#include "round/general_manager.h"

namespace zuvo {

void PropelliCS::describe(TypeBuilder<PropelliCS>& b) { b.name("PropelliCS"); }

void PropelliCS::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->gameStarted || gm->gameOver) return;
  transform().rotate({0, 0, kDegreesPerSecond * Time::deltaTime()});
}

}  // namespace zuvo
