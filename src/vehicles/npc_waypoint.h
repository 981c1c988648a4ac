#pragma once
// A waypoint trigger of the civilian drivers' loop: a civilian car (root
// tagged "Civilian") driving through it is handed `nextTarget`. Without a
// next target the driver keeps its old one.
//
// Scene fields: nextTarget.
#include "platform/core/component.h"

namespace zuvo {

class waypoint : public Component {
 public:
  static void describe(TypeBuilder<waypoint>& b);

  ObjectRef nextTarget;

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace zuvo
