/*
 * Each button plays the menu click and passes the request to the round manager. Neither touches
 * the cameras or the time scale; Pauser does that when it sees the manager's pause flag change.
 */
#include "round/pause_buttons.h"

#include "round/general_manager.h"
#include "common/round_collaborators.h"

namespace zuvo {

void ButtonPause::describe(TypeBuilder<ButtonPause>& b) { b.name("ButtonPause").message("Click", &ButtonPause::Click); }

void ButtonPause::Click() {
  roundSounds().MenuClick(false);
  // Without a round manager the click still sounds, but nothing is paused.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Pause();
}

// "GamepadClick" is the pause panel's focus press (confirm on the highlighted button).
void ButtonResume::describe(TypeBuilder<ButtonResume>& b) {
  b.name("ButtonResume").message("Click", &ButtonResume::Click).message("GamepadClick", &ButtonResume::Click);
}

void ButtonResume::Click() {
  roundSounds().MenuClick(false);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->UnPause();
}

}  // namespace zuvo
