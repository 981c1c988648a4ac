#pragma once
// The sound manager's gate chime on lap stages; skipped while no sound
// manager provides it.
#include "common/service_slot.h"

namespace zuvo {

class RaceCheckpointSound {
 public:
  virtual ~RaceCheckpointSound() = default;
  virtual void RaceCheckpoint() = 0;
};

inline void soundRaceCheckpoint() {
  if (RaceCheckpointSound* sounds = ServiceSlot<RaceCheckpointSound>::find()) sounds->RaceCheckpoint();
}

}  // namespace zuvo
