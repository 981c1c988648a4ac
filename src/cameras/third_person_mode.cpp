/*
 * Switches a stage between two cameras and sets the quality level that goes with each. Start makes
 * the chase rig, finds the camera in each hierarchy and then calls VaihdaKamera with the stored
 * mode, the same path a tap on the pause button takes later. Both lookups must come before that
 * call, because switchCamera passes over a null camera.
 */
#include "cameras/third_person_mode.h"

#include "cameras/camera_mode.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera_component.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/round_collaborators.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
Camera* lastCameraIn(GameObject* hierarchy) {
  if (!hierarchy) return nullptr;
  const std::vector<Camera*> cameras = hierarchy->getComponentsInChildren<Camera>(true);
  return cameras.empty() ? nullptr : cameras.back();
}

void switchCamera(const Ref<Camera>& camera, bool on) {
  if (Camera* c = camera.get()) c->setEnabled(on);
}
}  // namespace

void ThirdPersonMode::describe(TypeBuilder<ThirdPersonMode>& b) {
  b.name("ThirdPersonMode")
      .field("thirdPersonCam", &ThirdPersonMode::thirdPersonCam)
      .field("mainCam", &ThirdPersonMode::mainCam)
      .message("VaihdaKamera", &ThirdPersonMode::VaihdaKamera);
}

void ThirdPersonMode::Start() {
  Engine& engine = Engine::current();
  if (GameObject* rig = thirdPersonCam.get()) thirdKamera = engine.instantiate(*rig);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && mainCam) gm->SetClassicCam(mainCam.get());
  if (gm && thirdKamera) gm->SetChaseCam(thirdKamera.get());
  modeEnabled = chaseCameraOn();
  kolmedee = lastCameraIn(thirdKamera.get());
  ortho = lastCameraIn(mainCam.get());
  if (!ortho) log::warn("cameras", gameObject().name() + ": no classic camera under mainCam");
  if (!kolmedee) log::warn("cameras", gameObject().name() + ": no chase camera (thirdPersonCam)");
  VaihdaKamera(modeEnabled);
}

void ThirdPersonMode::VaihdaKamera(bool thirdperson) {
  modeEnabled = thirdperson;
  const int shadows = readStoredInt(Engine::current().settings(), keys::kShadows);
  // Stored before returning, since the pause button redraws its label from chaseCameraOn right
  // after this call.
  storeChaseCamera(thirdperson);
  if (thirdperson) {
    // A stored value above 0 becomes level 1 here; with 0 the level is left as it is. The classic
    // branch applies the stored value itself, so a stored 2 gives level 1 in chase mode and 2
    // again on return.
    if (shadows > 0) graphicsQuality().setQualityLevel(1, true);
    // The new camera goes on before the old one goes off, so when both exist there is no moment
    // without one.
    switchCamera(kolmedee, true);
    switchCamera(ortho, false);
  } else {
    switchCamera(ortho, true);
    switchCamera(kolmedee, false);
    graphicsQuality().setQualityLevel(shadows, true);
  }
}

}  // namespace zuvo
