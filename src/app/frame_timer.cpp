/*
 * Supplies each frame's length and, in real time, the wait after its swap; fixed runs never read
 * the clock.
 */
#include "app/frame_timer.h"

#include "platform/core/clock.h"

namespace zuvo {

int64_t FrameTimer::nextFrameUs() {
  ++frame_;
  if (!realTime_) return fixedFrameUs(frame_);
  const auto now = std::chrono::steady_clock::now();
  // The first frame has no earlier time to subtract.
  const int64_t us = frame_ == 1 ? Clock::kMicros / 60
                                 : std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
  last_ = now;
  return us;
}

int64_t FrameTimer::fixedFrameUs(uint64_t frame) {
  // Rounding the ends, not the lengths, stops drift: 16666, 16667, 16667 microseconds.
  auto endUs = [](uint64_t f) { return static_cast<int64_t>(f * Clock::kMicros / 60); };
  return frame == 0 ? 0 : endUs(frame) - endUs(frame - 1);
}

uint64_t FrameTimer::pace(bool vsyncGranted) {
  if (!realTime_) return 0;
  // A changed vsync answer (the window switched it) starts the judgement again.
  if (!pacing_ || pacingVsync_ != vsyncGranted) {
    pacing_.emplace(kTargetFps, vsyncGranted, clock_);
    pacingVsync_ = vsyncGranted;
  }
  return pacing_->afterSwap();
}

}  // namespace zuvo
