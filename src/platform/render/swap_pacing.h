#pragma once
// Holds a windowed game to its target frame rate whatever the buffer swap
// does. A driver may grant a swap interval and still return from every swap
// at once (the offscreen driver, some virtual displays), and a real display
// may refresh faster than the target; so vsync is trusted only once the time
// between swaps was measured to be (almost) the target period, and the
// measuring goes on while it is trusted. Otherwise each frame sleeps the rest
// of its target time (FramePacer).
//
// Call afterSwap() once per frame, after the frame's swap. Headless runs use
// the fixed virtual clock and never get here.
#include <array>
#include <cstdint>

#include "platform/render/frame_pacer.h"

namespace zuvo::render {

class SwapPacing {
 public:
  enum class Mode {
    Measuring,  // vsync is claimed; a first window of swaps is being timed, no sleeping
    Vsync,      // the swaps were measured to wait long enough; the game never sleeps
    Sleep,      // the game sleeps to the target period
  };

  // `vsyncGranted`: the display says its swap waits for the refresh.
  SwapPacing(double framesPerSecond, bool vsyncGranted, FramePacer::Clock clock = {});

  // Returns the nanoseconds slept.
  uint64_t afterSwap();
  Mode mode() const { return mode_; }
  uint64_t periodNanoseconds() const { return pacer_.periodNanoseconds(); }

  // Swaps timed per decision; a window whose median interval is below this
  // share of the target period means the swap does not pace the game.
  static constexpr int kWindow = 30;
  static constexpr double kTrustedShare = 0.9;

 private:
  void judgeWindow();

  FramePacer::Clock clock_;
  FramePacer pacer_;
  Mode mode_;
  bool havePrevious_ = false;
  uint64_t previous_ = 0;
  std::array<uint64_t, kWindow> intervals_{};
  int filled_ = 0;
};

}  // namespace zuvo::render
