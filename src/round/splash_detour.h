#pragma once
// A stage opened on its own (a development start straight into the stage
// scene) has none of the process-wide managers, which the splash scene makes.
// Its loader then sends the game through "splash" and this object, kept
// across the load, brings it back to the stage once the managers exist, so
// the round starts as after the title menu.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class SplashDetour : public Component {
 public:
  static void describe(TypeBuilder<SplashDetour>& b) { b.name("SplashDetour"); }

  std::string stage;  // the stage to come back to

  void Update() override;
};

// Starts the detour from the active stage scene. False (with a log line) when
// there is no "splash" to go through or a detour is already under way.
bool detourThroughSplash();

}  // namespace zuvo
