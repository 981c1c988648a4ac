// The runner's frame timer: fixed-step runs never sleep, real-time runs are
// held to the target rate whatever the driver says about vsync.
#include "app/frame_timer.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

TEST(FrameTimer, PacesOnlyRealTimeRuns) {
  for (const bool realTime : {false, true}) {
    for (const bool vsync : {false, true}) {
      SCOPED_TRACE(std::string(realTime ? "real time" : "fixed frames") + (vsync ? ", vsync granted" : ""));
      uint64_t now = 1'000'000'000, slept = 0;
      FrameTimer timer(realTime, {[&] { return now; }, [&](uint64_t ns) { slept += ns, now += ns; }});
      int64_t gameUs = 0;
      for (int i = 0; i < 600; ++i) {
        gameUs += timer.nextFrameUs();
        now += 1'000'000;  // a 1 ms frame whose swap returns at once
        timer.pace(vsync);
      }
      if (realTime) {
        EXPECT_NEAR(static_cast<double>(now - 1'000'000'000) / 1e9, 10.0, 0.6) << "600 frames at 60 Hz";
      } else {
        EXPECT_EQ(slept, 0u) << "headless runs go as fast as they can";
        EXPECT_EQ(gameUs, 10'000'000) << "exactly 1/60 s per frame";
      }
    }
  }
}

}  // namespace
}  // namespace zuvo
