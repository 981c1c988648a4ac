/*
 * Eases the object's height toward a target while the round manager reports game over, leaving x
 * and z alone.
 */
#include "cameras/camera_after_game_over.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "round/general_manager.h"

namespace zuvo {

void CameraAfterGameOver::describe(TypeBuilder<CameraAfterGameOver>& b) {
  b.name("CameraAfterGameOver")
      .field("cameraSpeed", &CameraAfterGameOver::cameraSpeed)
      .field("targetHeight", &CameraAfterGameOver::targetHeight);
}

void CameraAfterGameOver::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->gameOver) return;
  wantedPos = transform().position();
  // Each frame covers a share of the remaining gap: speed 0.08 and a 0.02 s frame give 0.16 %.
  wantedPos.y = Lerp(wantedPos.y, targetHeight, cameraSpeed * Time::deltaTime());
  transform().setPosition(wantedPos);
}

}  // namespace zuvo
