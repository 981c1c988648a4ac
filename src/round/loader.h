#pragma once
// One per stage scene: its creation starts the round, on the first load of
// the stage and on every reload of a restart.
#include "platform/core/component.h"

namespace zuvo {

class Loader : public Component {
 public:
  static void describe(TypeBuilder<Loader>& b) { b.name("Loader"); }
  // The round manager's start routine, then GameStart.
  void Awake() override;
};

}  // namespace zuvo
