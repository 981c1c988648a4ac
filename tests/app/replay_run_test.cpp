// Replays of whole runs: a recorded round with the built-in driver plays
// back with every digest equal and the same results, the data folder keeps
// it as last_round.replay, and a replay played against a changed vehicle
// template stops at the first frame that differs.
#include "app/runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "app/replay_file.h"
#include "app/run_replay.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

struct ReplayRunResult {
  int exitCode = 0;
  std::string out;
};

ReplayRunResult runReplayOptions(const RunOptions& options) {
  std::ostringstream out;
  const int code = runGame(options, out);
  return {code, out.str()};
}

RunOptions recordedRun(const TempFolder& dir) {
  RunOptions o;
  o.headless = true;
  o.json = true;
  o.dataDir = dir.file("data");
  o.stage = "mall";
  o.vehicle = "CAR";
  o.autopilot = true;
  o.seed = 3;
  o.maxRoundSeconds = 20;
  o.record = dir.file("round.replay");
  return o;
}

RunOptions replayRun(const TempFolder& dir, const std::string& file) {
  RunOptions o;
  o.headless = true;
  o.json = true;
  o.dataDir = dir.file("replay-data");
  o.replay = file;
  return o;
}

// The replay line the run printed last.
std::string lastReplayLine(const std::string& out) {
  const std::string trimmed = out.substr(0, out.find_last_not_of('\n') + 1);
  return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

TEST(ReplayRun, ARecordedAutopilotRoundReplaysWithEveryDigestEqual) {
  TempFolder dir("replay-round");
  const ReplayRunResult original = runReplayOptions(recordedRun(dir));
  ASSERT_EQ(original.exitCode, 0) << original.out;
  const auto file = readReplayFile(dir.file("round.replay"));
  ASSERT_TRUE(file.ok()) << file.error();
  const Replay& r = file.value();
  EXPECT_TRUE(r.autopilot);
  EXPECT_EQ(r.scene, "mall");
  EXPECT_GE(r.digests.size(), 5u);
  EXPECT_FALSE(r.inputs.empty()) << "the driver's key presses are the replay's input";

  const ReplayRunResult replay = runReplayOptions(replayRun(dir, dir.file("round.replay")));
  EXPECT_EQ(replay.exitCode, 0) << replay.out;
  EXPECT_EQ(lastReplayLine(replay.out), "{\"replay\": \"matches\", \"digests\": " + std::to_string(r.digests.size()) +
                                      ", \"detail\": \"replay matches its recording: " +
                                      std::to_string(r.digests.size()) + " digests over " +
                                      std::to_string(r.frameCount) + " frames\"}");
  // The played-back round reports what the recorded one did.
  EXPECT_EQ(replay.out.substr(0, original.out.size()), original.out);

  // The data folder keeps the round, and it is the same recording.
  EXPECT_EQ(readFile(dir.file("data/last_round.replay")), readFile(dir.file("round.replay")));
  // A replay writes none of its own.
  EXPECT_FALSE(std::filesystem::exists(dir.file("replay-data/last_round.replay")));
}

// The assets with the CAR template's box (and so its centre of mass) raised
// 20 cm, as a tuning edit would.
class ChangedCarAssets {
 public:
  explicit ChangedCarAssets(const TempFolder& dir) : root_(dir.file("assets")) {
    std::filesystem::copy(assetRoot(), root_, std::filesystem::copy_options::recursive);
    const std::string path = root_ + "/templates/vehicle_car.json";
    std::string text = readFile(path).value_or("");
    const std::string from = "\"center\": [0, 0.75, 0]", to = "\"center\": [0, 0.95, 0]";
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the CAR template's box is not where the test expects it";
    if (at != std::string::npos) text.replace(at, from.size(), to);
    EXPECT_TRUE(writeFileAtomic(path, text));
  }
  void use() const { setAssetRoot(root_); }
  ~ChangedCarAssets() { setAssetRoot(""); }

 private:
  std::string root_;
};

TEST(ReplayRun, AChangedVehicleTemplateIsReportedAtTheFirstDifferingFrame) {
  TempFolder dir("replay-changed");
  ASSERT_EQ(runReplayOptions(recordedRun(dir)).exitCode, 0);
  const auto file = readReplayFile(dir.file("round.replay"));
  ASSERT_TRUE(file.ok()) << file.error();
  const ChangedCarAssets changed(dir);
  changed.use();

  const ReplayRunResult replay = runReplayOptions(replayRun(dir, dir.file("round.replay")));
  EXPECT_EQ(replay.exitCode, kReplayDiffersExit) << replay.out;
  std::smatch m;
  const std::string line = lastReplayLine(replay.out);
  ASSERT_TRUE(std::regex_search(line, m, std::regex(R"(replay differs at frame (\d+) \(([0-9.]+) s of game time\): (.*)\"\})")))
      << line;
  // The changed car moves differently from its first second on: the first
  // digest already differs, and the bodies are what differ.
  EXPECT_EQ(std::stoull(m[1].str()), file.value().digests.front().frame) << line;
  EXPECT_EQ(m[3].str().substr(0, 6), "bodies") << line;
}

}  // namespace
}  // namespace zuvo::test
