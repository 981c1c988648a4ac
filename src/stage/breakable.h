#pragma once
// A prop that breaks when a vehicle drives into it (trolleys, bollards,
// fences): the player or a pursuer touching it sets off the round manager's
// explosion at the prop, and the prop is gone. It breaks once.
#include "platform/core/component.h"

namespace zuvo {

class Breakable : public Component {
 public:
  static void describe(TypeBuilder<Breakable>& b);

  bool broken = false;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace zuvo
