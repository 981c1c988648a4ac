/*
 * Keeps an absolute due time and sleeps off whatever remains before it, so the first call only
 * sets that time and each later one moves it on.
 */
#include "platform/render/frame_pacer.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/log.h"

namespace zuvo::render {

FramePacer::Clock FramePacer::Clock::withDefaults(Clock clock) {
  if (!clock.nowNanoseconds)
    clock.nowNanoseconds = [] {
      return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count());
    };
  if (!clock.sleepNanoseconds)
    clock.sleepNanoseconds = [](uint64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); };
  return clock;
}

FramePacer::FramePacer(double fps, Clock clock) : clock_(Clock::withDefaults(std::move(clock))) {
  // Written as a negation so that NaN, which fails both comparisons, also falls back to 60.
  if (!(fps >= 1 && fps <= 1000)) {
    log::warn("render", "frame rate cap outside 1..1000; using 60");
    fps = 60;
  }
  period_ = static_cast<uint64_t>(std::llround(1e9 / fps));
}

uint64_t FramePacer::waitForNextFrame() {
  const uint64_t now = clock_.nowNanoseconds();
  if (!started_) {
    started_ = true;
    next_ = now + period_;
    return 0;
  }
  if (now < next_) {
    const uint64_t wait = next_ - now;
    clock_.sleepNanoseconds(wait);
    // Advances from the due time, not from the wake-up, so an overlong sleep shortens the next
    // wait instead of slowing the rhythm.
    next_ += period_;
    return wait;
  }
  // Late: keep the rhythm when slightly late, start afresh when far behind.
  next_ = now - next_ > period_ ? now + period_ : next_ + period_;
  return 0;
}

}  // namespace zuvo::render
