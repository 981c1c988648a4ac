#pragma once
// An explosion effect: when it starts it leaves its debris, pushes the bodies
// within `powerRadius` (a continuous force of `power`), leaves its smoke and
// removes itself `delayUntilRemove` seconds later.
//
// Scene fields: smoke, debris (templates), power, powerRadius, useForce,
// destroy, delayUntilRemove.
#include "platform/core/component.h"

namespace zuvo {

class ExplosionCS : public Component {
 public:
  static void describe(TypeBuilder<ExplosionCS>& b);

  ObjectRef smoke, debris;
  float power = 10;
  float powerRadius = 3;
  bool useForce = true;
  bool destroy = true;
  float delayUntilRemove = 0.1f;

  void Start() override;
};

}  // namespace zuvo
