#pragma once
// A building that bursts when it appears: every direct child with a body is
// pushed out from the building's centre and a little up, falls under
// gravity and spins.
#include "platform/core/component.h"

namespace zuvo {

class HouseExploderCS : public Component {
 public:
  static void describe(TypeBuilder<HouseExploderCS>& b);
  void Start() override;
};

}  // namespace zuvo
