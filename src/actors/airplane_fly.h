#pragma once
// The stealable plane's propeller: still until the plane is taken (the
// controller that starts it sends "Achieve"), then it turns 300 degrees a
// second about its own forward axis while the round runs.
//
// Scene fields: propelli (the propeller object). Message: "Achieve".
#include "platform/core/component.h"

namespace zuvo {

class AirplaneFlyCS : public Component {
 public:
  static void describe(TypeBuilder<AirplaneFlyCS>& b);

  bool inUse = false;
  ObjectRef propelli;  // scene

  void Update() override;
  void Achieve() { inUse = true; }
};

}  // namespace zuvo
