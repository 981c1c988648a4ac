#pragma once
// The driver of a parked car: hidden while the car waits to be stolen, shown
// from the frame the car is no longer parked.
//
// Scene fields: carCtrl (the car's CarCtrlCS; the one on this object or above
// when unset), driver (the seated figure).
#include "platform/core/component.h"

namespace zuvo {

class CarCtrlCS;

class DriverParked : public Component {
 public:
  static void describe(TypeBuilder<DriverParked>& b);

  Ref<CarCtrlCS> carCtrl;
  ObjectRef driver;
  bool isDone = false;

  void Start() override;
  void Update() override;
};

}  // namespace zuvo
