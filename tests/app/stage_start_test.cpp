// A --stage run reaches its round through the splash as a real boot does:
// the stored settings the splash seeds read the same after a stage run as
// after booting to the title, and each run advances the boot counter.
#include "app/runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/storage/settings_store.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

// The settings the splash seeds or writes at every start.
constexpr const char* kSplashKeys[] = {"FirstBoot", "MusicVolume", "SFXVolume", "Score",      "WeatherChanges",
                                       "Shadows",   "StartNumber", "NagTime",   "PlayerName", "RecordName"};

std::string run(const std::string& dataDir, std::optional<std::string> stage, float seconds, bool json = false) {
  RunOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.stage = std::move(stage);
  options.seconds = seconds;
  options.json = json;
  std::ostringstream out;
  EXPECT_EQ(runGame(options, out), 0) << out.str();
  return out.str();
}

std::string stored(const SettingsStore& s, const char* key) {
  if (!s.hasKey(key)) return "(absent)";
  switch (*s.typeOf(key)) {
    case SettingType::Int: return "int " + std::to_string(s.getInt(key));
    case SettingType::Float: return "float " + std::to_string(s.getFloat(key));
    default: return "string '" + s.getString(key) + "'";
  }
}

TEST(StageStart, StoresWhatTheSplashOfARealBootStores) {
  TempFolder boot("boot"), stage("stage");
  run(boot.path(), std::nullopt, 4.5f);  // past the splash's 3.31 s, into the title
  run(stage.path(), "mall", 0.5f);
  const auto booted = SettingsStore::openSqlite(boot.file("settings.db"));
  const auto staged = SettingsStore::openSqlite(stage.file("settings.db"));
  for (const char* key : kSplashKeys) {
    EXPECT_NE(stored(*booted, key), "(absent)") << key;
    EXPECT_EQ(stored(*staged, key), stored(*booted, key)) << key;
  }
}

TEST(StageStart, EveryRunAdvancesTheBootCounter) {
  TempFolder dir("stage-runs");
  for (int expected : {1, 2, 3, 0}) {
    run(dir.path(), "mall", 0.2f);
    EXPECT_EQ(SettingsStore::openSqlite(dir.file("settings.db"))->getInt("StartNumber"), expected);
  }
}

// With no vehicle named, a stage of the rally or aftermath set starts with the
// first vehicle of its set, as its vehicle screen shows it; a basic stage
// keeps the stored choice.
TEST(StageStart, AStageWithoutANamedVehicleStartsWithItsSetsFirst) {
  const struct {
    const char* stage;
    const char* vehicle;
  } cases[] = {{"rallycross", "BUBBLE"}, {"forest", "BUBBLE"}, {"mall", "CAR"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    TempFolder dir("default-vehicle");
    const std::string out = run(dir.path(), c.stage, 0.5f, true);
    EXPECT_NE(out.find(std::string("\"vehicle\": \"") + c.vehicle + "\""), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace zuvo::test
