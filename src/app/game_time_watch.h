#pragma once
// Notices a run whose game time has stopped moving (a paused round, a time
// scale of 0) for a stretch of real time: a screenshot run waiting for its
// game time would otherwise wait for ever.
#include <cstdint>

#include "platform/core/clock.h"

namespace zuvo {

class GameTimeWatch {
 public:
  static constexpr int64_t kDefaultStandstillUs = 5 * Clock::kMicros;

  explicit GameTimeWatch(int64_t standstillUs = kDefaultStandstillUs) : standstillUs_(standstillUs) {}
  // Call after each frame; true once game time has stood still for the
  // standstill stretch of real time.
  bool stoodStill(const Clock& clock);

 private:
  int64_t standstillUs_;
  int64_t lastGameUs_ = -1;
  int64_t sinceRealUs_ = 0;  // real time when game time last moved
};

}  // namespace zuvo
