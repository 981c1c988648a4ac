/*
 * Prepares the stored settings at program start, then hands over to the timed scene change it
 * inherits from. Awake fixes the quality level; Start seeds absent keys and advances the boot
 * counter before the inherited timer starts; Onwards adds the name keys and saves before the
 * inherited step changes scene. Seeding writes only keys that are absent, so values from earlier
 * runs survive.
 */
#include "round/splash_screen.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/round_collaborators.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
SettingsStore& splashSettings() { return Engine::current().settings(); }

void seedInt(SettingsStore& s, std::string_view key, int value) {
  if (!s.hasKey(key)) s.setInt(key, value);
}
void seedFloat(SettingsStore& s, std::string_view key, float value) {
  if (!s.hasKey(key)) s.setFloat(key, value);
}
void seedString(SettingsStore& s, std::string_view key) {
  if (!s.hasKey(key)) s.setString(key, "");
}
}  // namespace

void SplashScreen::describe(TypeBuilder<SplashScreen>& b) { b.name("SplashScreen").inherit<TimedSceneChange>(); }

void seedFirstRunSettings(SettingsStore& s) {
  seedFloat(s, keys::kMusicVolume, 1.0f);
  seedFloat(s, keys::kSFXVolume, 1.0f);
  seedInt(s, keys::kScore, 0);
  seedInt(s, keys::kWeatherChanges, 0);
  seedInt(s, keys::kShadows, 1);
}

// Both keys are seeded first so the reads find them. With a limit of 3, a stored 2 is below it and
// becomes 3, while a stored 3 is not and wraps to 0. A counter above a lowered limit wraps to 0 as
// well.
int advanceBootCounter(SettingsStore& s) {
  seedInt(s, keys::kStartNumber, 0);
  seedInt(s, keys::kNagTime, 3);
  const int n = readStoredInt(s, keys::kStartNumber);
  const int next = n < readStoredInt(s, keys::kNagTime) ? n + 1 : 0;
  s.setInt(keys::kStartNumber, next);
  return next;
}

// Quality level 1 whatever "Shadows" holds; the stage cameras apply "Shadows".
void SplashScreen::Awake() {
  graphicsQuality().setQualityLevel(1, true);
  splashSettings().setInt(keys::kFirstBoot, 1);
}

void SplashScreen::Start() {
  Time::setTargetFrameRate(60);
  seedFirstRunSettings(splashSettings());
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->alkuMenu = 1;
  moneskaynnistys = advanceBootCounter(splashSettings());
  TimedSceneChange::Start();
}

void SplashScreen::Onwards() {
  seedString(splashSettings(), "PlayerName");
  seedString(splashSettings(), "RecordName");
  splashSettings().save();
  TimedSceneChange::Onwards();
}

}  // namespace zuvo
