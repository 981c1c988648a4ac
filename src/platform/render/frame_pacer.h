#pragma once
// Caps a windowed game at a frame rate (60 Hz) by sleeping until the next
// frame is due; with vsync at 60 Hz it rarely sleeps. A frame that runs late
// by more than one period drops the debt instead of rushing to catch up.
// Headless runs use the fixed virtual clock and never pace.
#include <cstdint>
#include <functional>

namespace zuvo::render {

class FramePacer {
 public:
  struct Clock {
    std::function<uint64_t()> nowNanoseconds;
    std::function<void(uint64_t)> sleepNanoseconds;
    // The steady clock and a thread sleep for whichever is empty.
    static Clock withDefaults(Clock clock);
  };
  // An empty clock uses the steady clock and a thread sleep.
  explicit FramePacer(double framesPerSecond = 60, Clock clock = {});
  // Waits until the next frame is due; returns the nanoseconds slept.
  uint64_t waitForNextFrame();
  uint64_t periodNanoseconds() const { return period_; }

 private:
  Clock clock_;
  uint64_t period_;
  uint64_t next_ = 0;
  bool started_ = false;
};

}  // namespace zuvo::render
