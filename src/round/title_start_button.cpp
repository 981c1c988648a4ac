#include "round/title_start_button.h"

#include "common/my_scene_loader.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "round/confirming_press.h"
#include "round/general_manager.h"

namespace zuvo {

void commitNewGame(std::string_view stage, float enemySpeed) {
  Time::setTimeScale(1);
  SettingsStore& s = Engine::current().settings();
  s.setString("LevelNameCache", stage);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) gm->niceTime = "00:00.00";
  if (!s.hasKey("MusicVolume")) s.setFloat("MusicVolume", 1.0f);
  if (!s.hasKey("SFXVolume")) s.setFloat("SFXVolume", 0.6f);
  if (!s.hasKey("Score")) s.setInt("Score", 0);
  if (!s.hasKey("Time")) s.setInt("Time", 0);
  s.setFloat("ESpeed", enemySpeed);
  s.setString("Levelname", stage);
  if (!s.hasKey("PlayerName")) s.setString("PlayerName", "Player name");
  if (!s.hasKey("RecordName")) s.setString("RecordName", s.getString("PlayerName"));
  if (gm) gm->DoSelect(std::string(stage));
  s.save();
  if (gm) gm->lukko = true;
}

void TitleStartButton::describe(TypeBuilder<TitleStartButton>& b) {
  b.name("TitleStartButton")
      .field("stage", &TitleStartButton::stage)
      .field("whereTo", &TitleStartButton::whereTo)
      .field("enemySpeed", &TitleStartButton::enemySpeed)
      .message("Click", &TitleStartButton::Click);
}

void TitleStartButton::Update() {
  if (!pressed && confirmingPress()) Click();
}

void TitleStartButton::Click() {
  if (pressed) return;
  pressed = true;
  commitNewGame(stage, enemySpeed);
  MySceneLoader::LoadLevel(whereTo);
}

}  // namespace zuvo
