#pragma once
// Applies the round manager's pause flag on a stage: the pause view's camera
// on and the interface camera off, time scale 0; and back. One per stage scene.
#include "platform/core/component.h"

namespace zuvo {

class Pauser : public Component {
 public:
  static void describe(TypeBuilder<Pauser>& b);

  // The camera components of the pause view and of the in-round interface.
  Ref<Component> pauseCam;
  Ref<Component> guiCam;
  bool paused = false;  // the state last applied

  void Awake() override;
  void Update() override;

 private:
  void applyPaused();
  void applyUnpaused();
};

}  // namespace zuvo
