#pragma once
// After the round ends, its orthographic camera zooms out toward
// targetZoomSize.
#include "platform/core/component.h"

namespace zuvo {

class Camera;

class CameraZoom : public Component {
 public:
  static void describe(TypeBuilder<CameraZoom>& b);

  Ref<Camera> cam;  // its own when not set
  float zoomSpeed = 0.94f;
  float targetZoomSize = 10;

  void Start() override;
  void Update() override;
};

}  // namespace zuvo
