#pragma once
// One per stage scene: its creation starts the round, on the first load of
// the stage and on every reload of a restart. A stage opened without the
// round manager goes through the splash scene for it first (SplashDetour).
#include "platform/core/component.h"

namespace zuvo {

class Loader : public Component {
 public:
  static void describe(TypeBuilder<Loader>& b) { b.name("Loader"); }
  // The round manager's start routine, then GameStart; without a round
  // manager, the detour through the splash scene.
  void Awake() override;
};

}  // namespace zuvo
