#pragma once
// The speed meter the beach's speed radar reads off the player's vehicle:
// the distance it moved in the last frame over the frame time, doubled for
// the display. On every other stage it removes itself when started.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class SpeedingValue : public Component {
 public:
  static void describe(TypeBuilder<SpeedingValue>& b);

  Vec3 velo;         // per-frame velocity
  float nopeus = 0;  // the reading: |velo| x 2
  Vec3 prevPos;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace zuvo
