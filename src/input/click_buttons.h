#pragma once
// Ray-picks the menu buttons under a click or tap from its camera and sends
// the picked object "Click" (no receiver required). What the camera is for
// decides when it picks (`myPhase`):
//   title     - unless the round manager's menu lock (`lukko`) is set;
//   paused    - only while the round is paused;
//   unpaused  - only while it is not;
//   purchase  - not while a purchase dialog is open, nor for 0.4 s after it
//               closes (`delay`).
#include "platform/core/component.h"

namespace zuvo {

class Camera;

enum class CameraPhase { title = 0, paused = 1, unpaused = 2, purchase = 3 };

class ClickButtons : public Component {
 public:
  static void describe(TypeBuilder<ClickButtons>& b);

  CameraPhase myPhase = CameraPhase::title;
  float delay = 0;
  Ref<Camera> cam;  // the camera on the same object, found at wake

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Whether this camera picks in the current frame (its camera enabled and
  // its phase allowing it). Counts the purchase delay down once per frame.
  bool picksNow();
  Camera* camera() const;

 private:
  long long delayFrame_ = -1;  // frame in which the delay was last counted
  bool picks_ = false;
};

}  // namespace zuvo
