#pragma once
// The `zuvo` executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuvo {

struct RunOptions {
  bool headless = false;
  bool json = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> assets;  // the assets folder; unset: the one next to the executable
  uint64_t seed = 1;
  std::optional<std::string> scene;
  std::optional<std::string> stage;  // start a round on this stage scene
  std::optional<std::string> vehicle;  // with --stage: the vehicle chosen for the round (its catalogue key)
  std::optional<float> seconds;  // game seconds before stopping
  std::optional<std::string> input;  // scripted input file, played from the first frame
  std::optional<std::string> screenshot;  // PNG written offscreen at `screenshotAt`, then exit
  float screenshotAt = 1.0f;  // game seconds
  bool autopilot = false;  // the built-in driver steers through the input layer
  // With --stage: rounds played in a row through the restart screen, then the
  // run ends. Unset: one round headless, as many as the player likes in a window.
  std::optional<int> rounds;
  // With --stage: game seconds after which a running round ends as a wreck
  // would. Unset: kDefaultHeadlessRoundCap in headless runs, no cap otherwise.
  std::optional<float> maxRoundSeconds;
  // Replays: write this run's replay to `record` at the end; play the run
  // recorded in `replay` and check it; or compare two replays' digests.
  std::optional<std::string> record;
  std::optional<std::string> replay;
  std::optional<std::pair<std::string, std::string>> compareReplays;
};

inline constexpr float kDefaultHeadlessRoundCap = 900;

struct ParsedCommandLine {
  RunOptions options;
  bool help = false;
  std::string error;  // non-empty: report and exit with code 2
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
const char* usageText();

}  // namespace zuvo
