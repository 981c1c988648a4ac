#pragma once
// Anchors an interface object to a screen edge of the interface camera, once
// before the first frame: margin pixels from the left (or the right) edge
// always, and from the bottom or the top edge when exactly one of those
// flags is set (with both or neither it keeps its own height).
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Camera;

class AlignOnScreen : public Component {
 public:
  static void describe(TypeBuilder<AlignOnScreen>& b);

  Ref<Camera> guiCam;  // default: the camera of the object named "camera_GUI"
  float margin = 2;    // pixels
  bool alignToRight = false;
  bool alignToBottom = false;
  bool alignToTop = false;
  float x = 0, y = 0, z = 0;
  Vec3 alignedPos;
  Vec3 wantedPos;

  void Start() override;
};

}  // namespace zuvo
