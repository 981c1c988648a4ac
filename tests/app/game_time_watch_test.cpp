#include "app/game_time_watch.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

// Frames of 1/60 s: game time moves, stops for a stretch, then moves again.
TEST(GameTimeWatch, OnlyAStandstillOfTheWholeStretchCounts) {
  GameTimeWatch watch(5 * Clock::kMicros);
  Clock clock;
  auto frames = [&](int n, float timeScale) {
    clock.timeScale = timeScale;
    bool stood = false;
    for (int i = 0; i < n; ++i) {
      clock.beginFrame(Clock::kMicros / 60);
      stood = watch.stoodStill(clock);
    }
    return stood;
  };
  EXPECT_FALSE(frames(600, 1.0f)) << "moving game time";
  EXPECT_FALSE(frames(290, 0.0f)) << "paused less than five seconds";
  EXPECT_FALSE(frames(1, 1.0f)) << "resumed";
  EXPECT_FALSE(frames(299, 0.0f));
  EXPECT_TRUE(frames(2, 0.0f)) << "paused five seconds";
}

}  // namespace
}  // namespace zuvo
