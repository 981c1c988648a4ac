/*
 * Reads and writes the camera choice through the current engine's settings; with no engine the
 * answer is off.
 */
#include "cameras/camera_mode.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

bool chaseCameraOn() {
  Engine* engine = Engine::currentOrNull();
  return engine && engine->settings().hasKey("ThirdPersonMode");
}

void storeChaseCamera(bool on) {
  SettingsStore& s = Engine::current().settings();
  if (on) {
    s.setInt("ThirdPersonMode", 0);
    // Written when the mode is first turned on, and left in place when it is turned off.
    if (!s.hasKey("ThirdPersonModeActivated")) s.setInt("ThirdPersonModeActivated", 1);
  } else {
    s.deleteKey("ThirdPersonMode");
  }
}

}  // namespace zuvo
