#pragma once
// Where the runner's frame deltas come from: exact 1/60 s frames for headless
// and screenshot runs (deterministic, as fast as the machine allows, never
// paced), or the real clock held to 60 Hz in a window (see SwapPacing).
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/render/swap_pacing.h"

namespace zuvo {

class FrameTimer {
 public:
  static constexpr double kTargetFps = 60;

  // `clock` replaces the steady clock and thread sleep of the pacing (tests).
  explicit FrameTimer(bool realTime, render::FramePacer::Clock clock = {})
      : realTime_(realTime), clock_(std::move(clock)) {}

  // Microseconds since the previous frame (the first real frame counts 1/60 s).
  int64_t nextFrameUs();
  // The length of fixed frame `frame` (1 is the first): integer frame ends,
  // so every three frames add up to exactly 50 ms.
  static int64_t fixedFrameUs(uint64_t frame);
  // After the frame's swap: holds a real-time run to the target frame rate,
  // trusting the display's vsync only once measured. Returns nanoseconds slept.
  uint64_t pace(bool vsyncGranted);

 private:
  bool realTime_;
  uint64_t frame_ = 0;
  std::chrono::steady_clock::time_point last_{};
  render::FramePacer::Clock clock_;
  std::optional<render::SwapPacing> pacing_;
  bool pacingVsync_ = false;  // the vsync answer `pacing_` was made for
};

}  // namespace zuvo
