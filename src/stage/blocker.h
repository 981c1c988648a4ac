#pragma once
// A trigger volume at a stage's edge: the player's vehicle, or anything on
// the wreck layer (a wreck, the hockey puck), entering it gets "Blocker"
// with 0 on its root object: the vehicle stops and is wrecked, the puck
// goes back to its face-off spot. With `destroyNPC`, pursuers' roots
// ("Enemy") get it too. Bullets and trigger volumes (the gun's aiming
// sphere) pass through unnoticed.
//
// Scene field: destroyNPC.
#include "platform/core/component.h"

namespace zuvo {

class Blocker : public Component {
 public:
  static void describe(TypeBuilder<Blocker>& b);

  bool destroyNPC = false;

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace zuvo
