#pragma once
// The title's start button until the menus come: a confirming press or a
// "Click" on it commits the stage it shows as the stage screen's new-game
// button does (commitNewGame) and loads the loading screen, once.
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace zuvo {

// What starting a new game on `stage` leaves in the stored settings and the
// round manager: time scale 1; "LevelNameCache" and "Levelname" = stage;
// the missing defaults "MusicVolume" 1, "SFXVolume" 0.6, "Score" 0, "Time"
// 0, "PlayerName" "Player name" and "RecordName" (the stored player name);
// "ESpeed" = enemySpeed, the pursuers' speed; the stage selected in the
// round manager (when there is one), its best-time text reset and its menus
// locked; then the settings are saved.
void commitNewGame(std::string_view stage, float enemySpeed);

// The pursuers' speed a new game stores unless its button sets another.
inline constexpr float kNewGamePursuerSpeed = 19;

class TitleStartButton : public Component {
 public:
  static void describe(TypeBuilder<TitleStartButton>& b);

  std::string stage = "mall";  // the stage key the title shows
  std::string whereTo = "loading";
  float enemySpeed = kNewGamePursuerSpeed;  // the pursuers' speed for the round ("ESpeed")
  bool pressed = false;

  void Update() override;
  void Click();
};

}  // namespace zuvo
