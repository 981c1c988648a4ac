#pragma once
// One axle of a wheel-physics vehicle (CarControl): its left and right wheel
// colliders. It sits on the axle's own object, and the controller lists its
// axles front first. `steering` and `motorized` describe the axle; the
// controller does not consult them (every wheel gets the motor torque).
//
// Scene fields: leftWheel, rightWheel, steering, motorized.
#include "platform/core/component.h"

namespace zuvo {

class WheelCollider;

class AxleInfo : public Component {
 public:
  static void describe(TypeBuilder<AxleInfo>& b);

  Ref<WheelCollider> leftWheel;
  Ref<WheelCollider> rightWheel;
  bool steering = false;
  bool motorized = false;
};

}  // namespace zuvo
