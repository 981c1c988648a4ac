#pragma once
// The camera mode of a stage: the classic orthographic camera ("mainCamRoot")
// or the chase camera behind the vehicle. On the root of the interface
// hierarchy that holds the pause screen's camera-mode button. When the stage
// starts it creates the chase rig from its template, tells the round manager
// both cameras and applies the stored mode; VaihdaKamera switches and stores
// it. Missing cameras are skipped.
#include "platform/core/component.h"

namespace zuvo {

class Camera;

class ThirdPersonMode : public Component {
 public:
  static void describe(TypeBuilder<ThirdPersonMode>& b);

  bool modeEnabled = false;  // chase camera on
  ObjectRef thirdPersonCam;  // template of the chase rig (scene)
  ObjectRef mainCam;         // the classic camera's hierarchy (scene)
  ObjectRef thirdKamera;     // the chase rig made from the template
  Ref<Camera> ortho;         // the last camera in mainCam's hierarchy
  Ref<Camera> kolmedee;      // the last camera in thirdKamera's hierarchy

  void Start() override;
  // Switches the mode and stores it; also the message "VaihdaKamera"(bool).
  void VaihdaKamera(bool thirdperson);
};

}  // namespace zuvo
