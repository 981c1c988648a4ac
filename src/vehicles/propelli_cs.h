#pragma once
// A propeller: spins about its local forward axis at 300 degrees per second
// while the round runs.
#include "platform/core/component.h"

namespace zuvo {

class PropelliCS : public Component {
 public:
  static void describe(TypeBuilder<PropelliCS>& b);
  void Update() override;

  static constexpr float kDegreesPerSecond = 300;
};

}  // namespace zuvo
