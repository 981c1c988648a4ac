#pragma once
// Snaps its object to the player's position once, as soon as the round
// manager knows the player.
#include "platform/core/component.h"

namespace zuvo {

class CameraToPlayerPos : public Component {
 public:
  static void describe(TypeBuilder<CameraToPlayerPos>& b);

  ObjectRef target;
  bool found = false;

  void Update() override;
};

}  // namespace zuvo
