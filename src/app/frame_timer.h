#pragma once
// Where the runner's frame deltas come from: exact 1/60 s frames for headless
// and screenshot runs (deterministic, as fast as the machine allows), or the
// real clock paced to 60 Hz in a window.
#include <chrono>
#include <cstdint>

#include "platform/render/frame_pacer.h"

namespace zuvo {

class FrameTimer {
 public:
  explicit FrameTimer(bool realTime) : realTime_(realTime) {}

  // Microseconds since the previous frame (the first real frame counts 1/60 s).
  int64_t nextFrameUs();
  // Sleeps until the next frame is due when the display does not pace itself.
  void pace(bool displayPaces);

 private:
  bool realTime_;
  uint64_t frame_ = 0;
  std::chrono::steady_clock::time_point last_{};
  render::FramePacer pacer_{60};
};

}  // namespace zuvo
