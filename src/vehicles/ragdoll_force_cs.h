#pragma once
// Pushes a freshly spawned body forward and a little up: once, before its
// first frame, an impulse of (forward + up x 0.6) x power. Without a
// Rigidbody on the object nothing happens.
//
// Scene field: power (380).
#include "platform/core/component.h"

namespace zuvo {

class RagdollForceCS : public Component {
 public:
  static void describe(TypeBuilder<RagdollForceCS>& b);

  int power = 380;

  void Start() override;
};

}  // namespace zuvo
