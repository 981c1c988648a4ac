/*
 * Keeps the chase-camera choice as the presence of a settings key, so the 0 written under that key
 * carries no meaning of its own.
 */
#include "cameras/camera_mode.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "common/setting_keys.h"

namespace zuvo {

bool chaseCameraOn() {
  // With no engine running the answer is the classic camera.
  Engine* engine = Engine::currentOrNull();
  return engine && engine->settings().hasKey(keys::kThirdPersonMode);
}

void storeChaseCamera(bool on) {
  SettingsStore& s = Engine::current().settings();
  if (on) {
    s.setInt(keys::kThirdPersonMode, 0);
    if (!s.hasKey(keys::kThirdPersonModeActivated)) s.setInt(keys::kThirdPersonModeActivated, 1);
  } else {
    s.deleteKey(keys::kThirdPersonMode);
  }
}

}  // namespace zuvo
