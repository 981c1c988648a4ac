#include "round/splash_screen.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/round_collaborators.h"

namespace zuvo {

namespace {
SettingsStore& settings() { return Engine::current().settings(); }

void seedInt(SettingsStore& s, const char* key, int value) {
  if (!s.hasKey(key)) s.setInt(key, value);
}
void seedFloat(SettingsStore& s, const char* key, float value) {
  if (!s.hasKey(key)) s.setFloat(key, value);
}
void seedString(SettingsStore& s, const char* key) {
  if (!s.hasKey(key)) s.setString(key, "");
}
}  // namespace

void SplashScreen::describe(TypeBuilder<SplashScreen>& b) { b.name("SplashScreen").inherit<TimedSceneChange>(); }

void seedFirstRunSettings(SettingsStore& s) {
  seedFloat(s, "MusicVolume", 1.0f);
  seedFloat(s, "SFXVolume", 1.0f);
  seedInt(s, "Score", 0);
  seedInt(s, "WeatherChanges", 0);
  seedInt(s, "Shadows", 1);
}

int advanceBootCounter(SettingsStore& s) {
  seedInt(s, "StartNumber", 0);
  seedInt(s, "NagTime", 3);
  const int n = s.getInt("StartNumber");
  const int next = n < s.getInt("NagTime") ? n + 1 : 0;
  s.setInt("StartNumber", next);
  return next;
}

// Quality level 1 whatever "Shadows" holds; the stage cameras apply "Shadows".
void SplashScreen::Awake() {
  graphicsQuality().setQualityLevel(1, true);
  settings().setInt("FirstBoot", 1);
}

void SplashScreen::Start() {
  Time::setTargetFrameRate(60);
  seedFirstRunSettings(settings());
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->alkuMenu = 1;
  moneskaynnistys = advanceBootCounter(settings());
  TimedSceneChange::Start();
}

void SplashScreen::Onwards() {
  seedString(settings(), "PlayerName");
  seedString(settings(), "RecordName");
  settings().save();
  TimedSceneChange::Onwards();
}

}  // namespace zuvo
