/*
 * Eases a camera's orthographic size toward a target while the round manager reports game over.
 * Start settles which camera that is, and without one Update does nothing.
 */
#include "cameras/camera_zoom.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/render/camera_component.h"
#include "round/general_manager.h"

namespace zuvo {

void CameraZoom::describe(TypeBuilder<CameraZoom>& b) {
  b.name("CameraZoom")
      .field("cam", &CameraZoom::cam)
      .field("zoomSpeed", &CameraZoom::zoomSpeed)
      .field("targetZoomSize", &CameraZoom::targetZoomSize);
}

void CameraZoom::Start() {
  if (!cam) cam = getComponent<Camera>();
  if (!cam) log::warn("cameras", gameObject().name() + ": CameraZoom has no camera to zoom");
}

void CameraZoom::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  Camera* c = cam.get();
  if (!c || !gm || !gm->gameOver) return;
  // At speed 0.94 and a 0.02 s frame, a size of 5 heading for 10 grows by 0.094.
  c->orthographicSize = Lerp(c->orthographicSize, targetZoomSize, zoomSpeed * Time::deltaTime());
}

}  // namespace zuvo
