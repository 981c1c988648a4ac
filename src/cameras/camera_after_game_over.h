#pragma once
// After the round ends, the rig it sits on rises toward targetHeight.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class CameraAfterGameOver : public Component {
 public:
  static void describe(TypeBuilder<CameraAfterGameOver>& b);

  float cameraSpeed = 0.08f;
  float targetHeight = 1;
  Vec3 wantedPos;

  void Update() override;
};

}  // namespace zuvo
