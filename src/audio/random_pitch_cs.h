#pragma once
// Gives its object's audio source a random pitch in [0.94, 1.05] when
// created, so repeated props do not sound alike.
#include "platform/core/component.h"

namespace zuvo {

class RandomPitchCS : public Component {
 public:
  static void describe(TypeBuilder<RandomPitchCS>& b) { b.name("RandomPitchCS"); }
  void Awake() override;
};

}  // namespace zuvo
