/*
 * Decides from measured swap intervals whether the display already holds the frame rate or the
 * pacer must sleep. afterSwap stores an interval per frame and calls judgeWindow when the window
 * is full. Vsync is judged again with each new window, while Sleep is final, as nothing here
 * leaves it.
 */
#include "platform/render/swap_pacing.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/text/number_text.h"

namespace zuvo::render {

namespace {
std::string milliseconds(uint64_t ns) { return formatFloat(static_cast<float>(static_cast<double>(ns) / 1e6)); }
}  // namespace

SwapPacing::SwapPacing(double fps, bool vsyncGranted, FramePacer::Clock clock)
    : clock_(FramePacer::Clock::withDefaults(std::move(clock))),
      pacer_(fps, clock_),
      mode_(vsyncGranted ? Mode::Measuring : Mode::Sleep) {}

uint64_t SwapPacing::afterSwap() {
  if (mode_ == Mode::Sleep) return pacer_.waitForNextFrame();
  const uint64_t now = clock_.nowNanoseconds();
  // The first call has no earlier swap to measure from, so the first window takes 31 calls.
  if (havePrevious_) intervals_[static_cast<size_t>(filled_++)] = now - previous_;
  previous_ = now;
  havePrevious_ = true;
  if (filled_ == kWindow) judgeWindow();
  // The first sleeping frame starts the pacer's rhythm from here.
  return mode_ == Mode::Sleep ? pacer_.waitForNextFrame() : 0;
}

void SwapPacing::judgeWindow() {
  filled_ = 0;
  auto middle = intervals_.begin() + kWindow / 2;
  // A median ignores a few stalls. At 60 frames per second the period is about 16.7 ms, so a
  // median of 15.5 ms paces and 8 ms does not.
  std::nth_element(intervals_.begin(), middle, intervals_.end());
  const uint64_t median = *middle;
  const bool paces = static_cast<double>(median) >= kTrustedShare * static_cast<double>(periodNanoseconds());
  if (paces) {
    if (mode_ == Mode::Measuring)
      log::info("render", "frames come every " + milliseconds(median) +
                              " ms, no faster than the frame rate; no sleeping while that holds");
    mode_ = Mode::Vsync;
    return;
  }
  log::info("render", "swaps return after " + milliseconds(median) + " ms, under the " +
                          milliseconds(periodNanoseconds()) + " ms frame time; sleeping to the frame rate instead");
  mode_ = Mode::Sleep;
}

}  // namespace zuvo::render
