#pragma once
// The sound manager's one-shot clips for stage props; skipped while no sound
// manager provides them.
#include <string>

#include "common/service_slot.h"

namespace zuvo {

class StageSounds {
 public:
  virtual ~StageSounds() = default;
  virtual void PlayWithPitch(const std::string& clip, float pitch) = 0;
};

inline void playStageSound(const std::string& clip, float pitch) {
  if (clip.empty()) return;
  if (StageSounds* sounds = ServiceSlot<StageSounds>::find()) sounds->PlayWithPitch(clip, pitch);
}

}  // namespace zuvo
