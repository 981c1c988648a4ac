/*
 * Starts a new game from the title, by a polled press or by the message "Click". Both routes meet
 * in Click, which lets the first one through, has commitNewGame write the settings and the round
 * manager's state, and then loads the next scene. The commit comes before the load, so the loaded
 * scene finds the chosen stage already stored.
 */
#include "round/title_start_button.h"

#include "common/my_scene_loader.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "round/confirming_press.h"
#include "common/setting_keys.h"
#include "round/general_manager.h"

namespace zuvo {

void commitNewGame(std::string_view stage, float enemySpeed) {
  Time::setTimeScale(1);
  SettingsStore& s = Engine::current().settings();
  s.setString(keys::kLevelNameCache, stage);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) gm->niceTime = "00:00.00";
  if (!s.hasKey(keys::kMusicVolume)) s.setFloat(keys::kMusicVolume, 1.0f);
  if (!s.hasKey(keys::kSFXVolume)) s.setFloat(keys::kSFXVolume, 0.6f);
  if (!s.hasKey(keys::kScore)) s.setInt(keys::kScore, 0);
  if (!s.hasKey(keys::kTime)) s.setInt(keys::kTime, 0);
  s.setFloat(keys::kESpeed, enemySpeed);
  s.setString(keys::kLevelname, stage);
  if (!s.hasKey(keys::kPlayerName)) s.setString(keys::kPlayerName, "Player name");
  // The player name must be settled by now, as an absent record name copies it: with neither key
  // stored, both become "Player name".
  if (!s.hasKey(keys::kRecordName)) s.setString(keys::kRecordName, s.getString(keys::kPlayerName));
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
  // The flag is set before the commit, so a polled press and a message arriving together start one
  // game.
  if (pressed) return;
  pressed = true;
  commitNewGame(stage, enemySpeed);
  MySceneLoader::LoadLevel(whereTo);
}

}  // namespace zuvo
