// A scene the run cannot do without that fails to load stops the run with an
// error, instead of leaving the game on the scene before it.
#include "app/boot_chain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"
#include "support/warning_capture.h"

namespace zuvo::test {
namespace {

namespace fs = std::filesystem;

// The game's assets with scene and template folders of its own, in which files can be broken.
class BootChainRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the folders the tests write to are copied. Were scenes or templates linked like the
    // rest, breakScene and breakTemplate would overwrite the source assets.
    for (const auto& entry : fs::directory_iterator(ZUVO_ASSET_DIR)) {
      const fs::path target = fs::path(assets_.path()) / entry.path().filename();
      if (entry.path().filename() == "scenes" || entry.path().filename() == "templates") fs::copy(entry.path(), target, fs::copy_options::recursive);
      else fs::create_directory_symlink(entry.path(), target);
    }
    setAssetRoot(assets_.path());
  }
  void TearDown() override { setAssetRoot(""); }
  void breakScene(const std::string& name, const std::string& text) {
    // Opening the stream empties the old file, and the temporary closes at the end of the
    // statement, so the text is written out before a run reads it.
    std::ofstream(assets_.file("scenes/" + name + ".json")) << text;
  }
  void breakTemplate(const std::string& name, const std::string& text) {
    std::ofstream(assets_.file("templates/" + name + ".json")) << text;
  }
  int run(RunOptions options) {
    options.headless = true;
    options.dataDir = data_.path();
    std::ostringstream out;
    return runGame(options, out);
  }

 private:
  TempFolder assets_{"boot-chain-assets"};
  TempFolder data_{"boot-chain-data"};
};

TEST_F(BootChainRun, AnUnreadableSceneOfTheChainEndsTheRunWithAnError) {
  struct Case {
    const char* broken;
    std::optional<std::string> scene, stage;
  };
  // Each row breaks one scene that its options pass through. The fourth shows that a run straight
  // to a stage still needs the splash, the fifth that it needs the stage's own scene.
  const Case cases[] = {
      {"splash", std::nullopt, std::nullopt},
      {"boot", std::nullopt, std::nullopt},
      {"title", std::nullopt, std::nullopt},
      {"splash", std::nullopt, "mall"},
      {"mall", std::nullopt, "mall"},
      {"sandbox", "sandbox", std::nullopt},
  };
  // Without this intact run, a bad copy of the assets could pass for the failures expected below.
  RunOptions intact;
  intact.seconds = 4.5f;  // past the splash, into the title
  ASSERT_EQ(run(intact), 0) << "the copied assets boot";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.broken) + " broken, scene " + c.scene.value_or("-") + ", stage " + c.stage.value_or("-"));
    breakScene(c.broken, R"({"objects": [{"id": 1, "name": "cut)");
    RunOptions options;
    options.scene = c.scene;
    options.stage = c.stage;
    options.seconds = 5;
    // A new capture for each row, so a message from an earlier row cannot satisfy this one.
    test_support::WarningCapture logs;
    EXPECT_EQ(run(options), 1);
    EXPECT_TRUE(logs.contains("scene '" + std::string(c.broken) + "' could not be loaded; the game cannot start without it"));
    EXPECT_TRUE(logs.contains(std::string(c.broken) + ".json: line 1, column "));
    // Puts the intact scene back, so the next row has a single broken file. The broken one still
    // exists, so the copy has to be allowed to overwrite.
    std::filesystem::copy_file(ZUVO_ASSET_DIR "/scenes/" + std::string(c.broken) + ".json",
                               assetRoot() + "/scenes/" + c.broken + ".json", fs::copy_options::overwrite_existing);
  }
}

TEST_F(BootChainRun, AStageRunWhoseVehicleCannotBeSpawnedStopsAtOnceWithoutARound) {
  // Well-formed JSON with a number for its objects: the file parses, but no vehicle can be built
  // from it.
  breakTemplate("vehicle_car", R"({"objects": 3})");
  RunOptions options;
  options.stage = "mall";
  options.json = true;
  test_support::WarningCapture logs;
  EXPECT_EQ(run(options), 1);
  EXPECT_TRUE(logs.contains("no player's vehicle could be spawned on 'mall'; nothing to play"));
  EXPECT_TRUE(logs.contains("does not count and pays nothing"));
}

}  // namespace
}  // namespace zuvo::test
