#pragma once
// Billboards that face a camera every frame: BillboardCS turns its front to
// the main camera; BillboardChaseCam looks at whichever of the round
// manager's two cameras is in use (the chase camera while the stored mode is
// on), once the round manager knows both.
#include "platform/core/component.h"

namespace zuvo {

class BillboardCS : public Component {
 public:
  static void describe(TypeBuilder<BillboardCS>& b);

  ObjectRef mainCam;

  void Start() override;  // removes itself when there is no main camera
  void Update() override;
};

class BillboardChaseCam : public Component {
 public:
  static void describe(TypeBuilder<BillboardChaseCam>& b);

  void Update() override;
};

}  // namespace zuvo
