/*
 * Polled input and the "Click" message both end in Press, which checks the restart phase and the
 * clicked latch itself.
 */
#include "round/manual_restart.h"

#include "common/advert_cover.h"

#include "platform/input/input_api.h"
#include "round/confirming_press.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
bool restartPhaseOpen() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->restart;
}

bool restartPressed() {
  // While an advert covers the screen, polled presses do not count as a restart.
  if (advertCoversScreen()) return false;
  return confirmingPress() || input::getButtonDown("joystick 1 button 0") || input::getButtonDown("joystick 1 button 10");
}
}  // namespace

void ManualRestart::describe(TypeBuilder<ManualRestart>& b) {
  b.name("ManualRestart").message("Click", &ManualRestart::Press);
}

void ManualRestart::Start() { clicked = false; }

void ManualRestart::Update() {
  if (restartPhaseOpen() && restartPressed()) Press();
}

// A tap during the 2.8 s after the crash (or mid-round) must not reload the stage.
void ManualRestart::Press() {
  // clicked stays set until Start runs again, so one restart is requested at most. The phase check
  // also guarantees that Instance is set for the call below.
  if (clicked || !restartPhaseOpen()) return;
  clicked = true;
  GeneralManager::Instance->Restart();
}

}  // namespace zuvo
