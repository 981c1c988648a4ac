/*
 * Turns "Submit" into a "Click" message for one of three target objects, with a cooldown counted
 * in game time.
 */
#include "input/menu_ctrl.h"

#include "common/advert_cover.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/input/input_api.h"

namespace zuvo {

namespace {
constexpr float kConfirmInterval = 0.5f;
}  // namespace

void MenuCtrl::describe(TypeBuilder<MenuCtrl>& b) {
  b.name("MenuCtrl")
      .field("targetButton", &MenuCtrl::targetButton)
      .field("targetStartButton", &MenuCtrl::targetStartButton)
      .field("targetContinueButton", &MenuCtrl::targetContinueButton);
}

void MenuCtrl::Start() { treshold = Time::time() + kConfirmInterval; }

void MenuCtrl::Update() {
  if (Time::time() < treshold || !input::getButtonDown("Submit") || advertSwallowsInput(gameObject().layer())) return;
  // The order of this list is the priority; references that resolve to nothing are skipped.
  for (const ObjectRef* target : {&targetButton, &targetStartButton, &targetContinueButton}) {
    if (GameObject* o = target->get()) {
      o->sendMessage("Click");
      break;
    }
  }
  // Restarts the wait even when no target was found.
  treshold = Time::time() + kConfirmInterval;
}

}  // namespace zuvo
