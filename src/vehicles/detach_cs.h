#pragma once
// Detaches its object from its parent when it starts, keeping its world pose.
#include "platform/core/component.h"

namespace zuvo {

class DetachCS : public Component {
 public:
  static void describe(TypeBuilder<DetachCS>& b);
  void Start() override;
};

}  // namespace zuvo
