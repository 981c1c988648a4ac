#pragma once
// Keyboard steering for a wheel-physics vehicle: the "Horizontal" axis,
// eased by `steerSensibility`, goes straight into the controller's steering,
// at full throttle.
//
// Scene fields: carCtrl, steerSensibility.
#include "platform/core/component.h"

namespace zuvo {

class CarControl;

class PC : public Component {
 public:
  static void describe(TypeBuilder<PC>& b);

  Ref<CarControl> carCtrl;
  float tmpSteer = 0;
  float steerSensibility = 8;
  float tmpAccel = 0, tmpBrake = 0;  // declared, never used

  void Update() override;
};

}  // namespace zuvo
