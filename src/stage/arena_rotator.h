#pragma once
// Turns its object about its own up axis, `spinni` degrees per second (the
// arena's disc and the pieces the posts hold up). The engine pushes the
// turned collider or kinematic body into physics before each step.
//
// Scene field: spinni.
#include "platform/core/component.h"

namespace zuvo {

class ArenaRotator : public Component {
 public:
  static void describe(TypeBuilder<ArenaRotator>& b);

  float spinni = -9;

  void Update() override;
};

}  // namespace zuvo
