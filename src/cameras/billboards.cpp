/*
 * Turns objects toward a camera in Update. BillboardCS looks its camera up once in Start and keeps
 * the reference, while BillboardChaseCam chooses again each frame and so follows a change of the
 * stored mode.
 */
#include "cameras/billboards.h"

#include "cameras/camera_mode.h"
#include "platform/core/engine.h"
#include "platform/render/camera_component.h"
#include "round/general_manager.h"

namespace zuvo {

void BillboardCS::describe(TypeBuilder<BillboardCS>& b) { b.name("BillboardCS"); }

void BillboardCS::Start() {
  if (Camera* cam = Camera::main()) {
    mainCam = &cam->gameObject();
    return;
  }
  Engine::current().destroy(this);
}

void BillboardCS::Update() {
  GameObject* cam = mainCam.get();
  // If the camera object goes away later, the billboard keeps its last rotation.
  if (!cam) return;
  transform().lookAt(cam->transform());
  transform().rotate({0, 180, 0}, Space::Self);  // the front, not the back, faces the camera
}

void BillboardChaseCam::describe(TypeBuilder<BillboardChaseCam>& b) { b.name("BillboardChaseCam"); }

void BillboardChaseCam::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->classicCam || !gm->chaseCam) return;
  GameObject* cam = chaseCameraOn() ? gm->chaseCam.get() : gm->classicCam.get();
  transform().lookAt(cam->transform());
}

}  // namespace zuvo
