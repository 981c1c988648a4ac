// Frame pacing against simulated displays on a fake clock: whatever the swap
// does, a windowed game settles at the target rate, and it sleeps only when
// the swap does not already hold it there.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/render/swap_pacing.h"

namespace zuvo::render {
namespace {

constexpr uint64_t kMs = 1'000'000;

struct Display {
  const char* name;
  bool vsyncGranted;       // what the driver answered
  uint64_t refreshNs;      // 0: the swap returns at once
  uint64_t workNs;         // each frame's own time before the swap
  uint64_t laterWorkNs;    // from the fourth second on (0: unchanged)
  SwapPacing::Mode mode;   // at the end
  bool sleeps;             // in the last ten seconds
};

void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }

// Runs frames for `seconds` of fake time: work, a swap that waits for the next
// refresh when the display has one, then the pacing.
struct Simulation {
  uint64_t now = 5'000'000'000;
  uint64_t slept = 0;
  SwapPacing pacing;
  const Display& d;
  explicit Simulation(const Display& display)
      : pacing(60, display.vsyncGranted,
               {[this] { return now; }, [this](uint64_t ns) { slept += ns, now += ns; }}),
        d(display) {}
  int run(double seconds, uint64_t work) {
    const uint64_t end = now + static_cast<uint64_t>(seconds * 1e9);
    int frames = 0;
    while (now < end) {
      now += work;
      if (d.refreshNs) now = (now / d.refreshNs + 1) * d.refreshNs;
      pacing.afterSwap();
      ++frames;
    }
    return frames;
  }
};

class SwapPacingOn : public ::testing::TestWithParam<Display> {};

TEST_P(SwapPacingOn, HoldsSixtyFramesASecond) {
  const Display& d = GetParam();
  Simulation sim(d);
  sim.run(3, d.workNs);
  const uint64_t work = d.laterWorkNs ? d.laterWorkNs : d.workNs;
  sim.run(1, work);  // time to notice a change
  sim.slept = 0;
  const int frames = sim.run(10, work);
  const bool slow = work > sim.pacing.periodNanoseconds();
  if (slow) {
    EXPECT_LT(frames, 600);
  } else {
    EXPECT_NEAR(frames, 600, 3);
  }
  EXPECT_EQ(sim.pacing.mode(), d.mode);
  EXPECT_EQ(sim.slept > 0, d.sleeps);
}

const uint64_t kRefresh60 = 16'666'667, kRefresh144 = 6'944'444;

INSTANTIATE_TEST_SUITE_P(
    Displays, SwapPacingOn,
    ::testing::Values(
        Display{"NoVsync", false, 0, 1 * kMs, 0, SwapPacing::Mode::Sleep, true},
        Display{"VsyncGrantedButSwapsReturnAtOnce", true, 0, 1 * kMs, 0, SwapPacing::Mode::Sleep, true},
        Display{"RealVsyncAtSixty", true, kRefresh60, 2 * kMs, 0, SwapPacing::Mode::Vsync, false},
        Display{"RealVsyncFasterThanTheTarget", true, kRefresh144, 1 * kMs, 0, SwapPacing::Mode::Sleep, true},
        Display{"SlowFramesNeedNoSleep", true, 0, 25 * kMs, 0, SwapPacing::Mode::Vsync, false},
        Display{"SlowStartThenFastFramesOnANonWaitingSwap", true, 0, 25 * kMs, 1 * kMs, SwapPacing::Mode::Sleep,
                true},
        Display{"SlowFramesWithoutVsync", false, 0, 25 * kMs, 0, SwapPacing::Mode::Sleep, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwapPacing, MeasuresOneWindowBeforeTrustingOrDistrustingVsync) {
  uint64_t now = 1'000'000'000, slept = 0;
  SwapPacing pacing(60, true, {[&] { return now; }, [&](uint64_t ns) { slept += ns, now += ns; }});
  for (int i = 0; i <= SwapPacing::kWindow; ++i) {  // the first swap only starts the timing
    EXPECT_EQ(pacing.mode(), SwapPacing::Mode::Measuring) << i;
    now += kMs;
    pacing.afterSwap();
  }
  EXPECT_EQ(pacing.mode(), SwapPacing::Mode::Sleep);
  EXPECT_EQ(slept, 0u) << "the window itself runs unpaced; the pacer's rhythm starts at its end";
  now += kMs;
  EXPECT_EQ(pacing.afterSwap(), pacing.periodNanoseconds() - kMs);
}

}  // namespace
}  // namespace zuvo::render
