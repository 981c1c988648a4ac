// The frame pacer on a fake clock: sleeps to the 60 Hz rhythm and drops debt.
#include <gtest/gtest.h>

#include "platform/render/frame_pacer.h"

namespace zuvo::render {
namespace {

TEST(FramePacer, SleepsTheRestOfEachPeriodAndRestartsAfterALongFrame) {
  uint64_t now = 1'000'000'000;
  uint64_t slept = 0;
  FramePacer pacer(60, {[&] { return now; }, [&](uint64_t ns) { slept += ns, now += ns; }});
  const uint64_t period = pacer.periodNanoseconds();
  EXPECT_EQ(period, 16'666'667u);
  EXPECT_EQ(pacer.waitForNextFrame(), 0u) << "the first frame starts the rhythm";
  struct Step {
    uint64_t work;   // nanoseconds the frame took
    uint64_t sleep;  // expected wait
  };
  const Step steps[] = {{5'000'000, period - 5'000'000},  // quick frame: wait out the period
                        {16'000'000, period - 16'000'000},
                        {20'000'000, 0},  // slightly late: no wait, keep the rhythm
                        {10'000'000, 2 * period - 20'000'000 - 10'000'000},
                        {100'000'000, 0},  // far behind: the debt is dropped
                        {1'000'000, period - 1'000'000}};
  for (const Step& s : steps) {
    now += s.work;
    EXPECT_EQ(pacer.waitForNextFrame(), s.sleep);
  }
}

}  // namespace
}  // namespace zuvo::render
