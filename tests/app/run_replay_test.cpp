// The recording side of a run: frame lengths kept compactly and given back
// exactly, digests once a second of game time, and the settings the run
// started with.
#include "app/run_replay.h"

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/frame_timer.h"
#include "platform/core/core_test_support.h"
#include "platform/input/input_module.h"
#include "platform/storage/settings_store.h"

namespace zuvo::test {
namespace {

// Gives each test an engine with an input module already added, which both recording and playback
// take as a constructor argument.
class RunReplayTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The engine takes ownership of the module, so the fixture keeps only a borrowed pointer to
    // it.
    input = &engine.addModule(std::make_unique<InputModule>(engine));
  }
  InputModule* input = nullptr;
};

// Each table row is recorded by one RunReplay and its result handed to a second one, so both the
// compact form and the lengths read back from it are checked.
TEST_F(RunReplayTest, FrameLengthsPlayBackExactlyAsTheyCame) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> lengths;
    std::vector<FrameRun> runs;
  };
  std::vector<std::int64_t> headless;
  for (std::uint64_t f = 1; f <= 300; ++f) headless.push_back(FrameTimer::fixedFrameUs(f));
  // Equal neighbours fold into {count, length}: the two 17'012 frames become {2, 17'012}. A first
  // frame of 16'666 is stored as a fixed run, and a zero-length frame still gets a run of its own.
  const Case cases[] = {
      {"headless", headless, {{300, kFixedFrames}}},
      {"a window", {16'666, 17'012, 17'012, 16'001, 250'000, 0}, {{1, kFixedFrames}, {2, 17'012}, {1, 16'001}, {1, 250'000}, {1, 0}}},
      {"a window from a slow first frame", {40'000, 16'667, 16'667}, {{1, 40'000}, {2, 16'667}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunReplay recording(engine, *input, RunOptions{}, std::nullopt, "");
    for (std::int64_t us : c.lengths) recording.nextFrameUs([us] { return us; });
    EXPECT_EQ(recording.replay().frames, c.runs);
    EXPECT_EQ(recording.replay().frameCount, c.lengths.size());

    Replay copy = recording.replay();
    RunReplay playing(engine, *input, std::move(copy));
    std::vector<std::int64_t> given;
    // Playback must take every length from the replay; calling the live source fails the test.
    for (std::size_t i = 0; i < c.lengths.size(); ++i)
      given.push_back(playing.nextFrameUs([]() -> std::int64_t { ADD_FAILURE() << "a live frame in playback"; return 1; }));
    EXPECT_EQ(given, c.lengths);
  }
}

TEST_F(RunReplayTest, RecordsADigestEverySecondOfGameTimeAndTheSettingsItStartedWith) {
  engine.settings().setInt("StartNumber", 4);
  engine.settings().setString("Levelname", "mall");
  RunOptions options;
  options.stage = "mall";
  options.seed = 7;
  RunReplay recording(engine, *input, options, 60.0f, "");
  engine.settings().setInt("StartNumber", 5);  // later changes are the run's own doing
  for (int i = 0; i < 150; ++i) {
    // 59 frames of 16'667 us make 983'353 us and 60 make 1'000'020 us, so the first digest falls
    // on frame 60.
    engine.runFrame(recording.nextFrameUs([] { return std::int64_t{16'667}; }));
    EXPECT_TRUE(recording.afterFrame());
  }
  // Frame 150 is only 2.5 s in, so its digest comes from ending the run.
  recording.endOfRun(false);
  std::vector<std::uint64_t> frames;
  for (const WorldDigest& d : recording.replay().digests) frames.push_back(d.frame);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{60, 120, 150}));  // 1 s, 2 s and the end
  const Replay& r = recording.replay();
  // StartNumber is still 4 although it was set to 5 before the first frame: the settings are
  // copied on construction.
  EXPECT_EQ(r.settings, (std::vector<std::pair<std::string, SettingValue>>{{"Levelname", std::string("mall")},
                                                                             {"StartNumber", 4}}));
  EXPECT_EQ(r.start, ReplayStart::Stage);
  EXPECT_EQ(r.seed, 7u);
  EXPECT_EQ(r.roundCap, 60.0f);
}

}  // namespace
}  // namespace zuvo::test
