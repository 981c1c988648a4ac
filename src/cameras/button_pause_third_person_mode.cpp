#include "cameras/button_pause_third_person_mode.h"

#include "cameras/camera_mode.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "common/localized_text.h"
#include "cameras/third_person_mode.h"
#include "platform/render/text_mesh_component.h"
#include "round/general_manager.h"

#include "common/round_collaborators.h"

namespace zuvo {

void ButtonPauseThirdPersonMode::describe(TypeBuilder<ButtonPauseThirdPersonMode>& b) {
  b.name("ButtonPauseThirdPersonMode")
      .field("kameranvaihto", &ButtonPauseThirdPersonMode::kameranvaihto)
      .field("teksti", &ButtonPauseThirdPersonMode::teksti)
      .message("Refresh", &ButtonPauseThirdPersonMode::refresh)
      .message("Click", &ButtonPauseThirdPersonMode::Click)
      .message("GamepadClick", &ButtonPauseThirdPersonMode::GamepadClick);
}

void ButtonPauseThirdPersonMode::Start() {
  if (!teksti) teksti = getComponent<TextMesh>();
  refresh();
}

void ButtonPauseThirdPersonMode::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  // Polling during the pause picks up a mode changed on that screen without a notice from whatever
  // changed it.
  if (gm && gm->isPaused) refresh();
}

// A tap switches between the classic and the chase camera.
void ButtonPauseThirdPersonMode::Click() {
  ThirdPersonMode* mode = kameranvaihto.get();
  if (!mode) return;
  lastSwitchFrame_ = static_cast<int64_t>(Time::frameCount());
  roundSounds().MenuClick(false);
  mode->VaihdaKamera(!chaseCameraOn());
  refresh();
}

// The focus press of the pause panel. A tap reaches the button's focus too,
// which presses it again in the same frame: one switch per frame.
void ButtonPauseThirdPersonMode::GamepadClick() {
  if (lastSwitchFrame_ != static_cast<int64_t>(Time::frameCount())) Click();
}

void ButtonPauseThirdPersonMode::refresh() {
  if (TextMesh* label = teksti.get()) label->text = localizedText("CAMERA") + (chaseCameraOn() ? " #02" : " #01");
}

}  // namespace zuvo
