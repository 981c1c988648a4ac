/*
 * Restarts a real-time stopwatch whenever game time changes, and reports when the stopwatch
 * reaches the limit.
 */
#include "app/game_time_watch.h"

namespace zuvo {

bool GameTimeWatch::stoodStill(const Clock& clock) {
  if (clock.gameNowUs != lastGameUs_) {
    lastGameUs_ = clock.gameNowUs;
    sinceRealUs_ = clock.realNowUs;
    return false;
  }
  return clock.realNowUs - sinceRealUs_ >= standstillUs_;
}

}  // namespace zuvo
