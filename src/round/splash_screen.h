#pragma once
// The splash screen: picks the graphics quality, seeds the stored settings a
// first run needs, advances the boot counter and moves on to `whereTo`.
#include "round/scene_timers.h"

namespace zuvo {

class SettingsStore;

class SplashScreen : public TimedSceneChange {
 public:
  static void describe(TypeBuilder<SplashScreen>& b);
  SplashScreen() : TimedSceneChange("title", 3.31f) {}

  int moneskaynnistys = 0;  // this run's boot counter ("StartNumber")

  void Awake() override;
  void Start() override;
  // Seeds the player names, flushes the settings to disk and loads `whereTo`.
  void Onwards() override;
};

// The volumes, score, weather and quality switches, when absent.
void seedFirstRunSettings(SettingsStore& settings);
// "StartNumber" runs 1, 2, ..., "NagTime", 0, 1, ...; returns the new value.
int advanceBootCounter(SettingsStore& settings);

}  // namespace zuvo
