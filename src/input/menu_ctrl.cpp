#include "input/menu_ctrl.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input_api.h"
#include "platform/math/mathf.h"

namespace zuvo {

namespace {
constexpr float kConfirmInterval = 0.5f;
constexpr float kRestSnap = 0.01f;
}  // namespace

void MenuCtrl::describe(TypeBuilder<MenuCtrl>& b) {
  b.name("MenuCtrl")
      .field("targetButton", &MenuCtrl::targetButton)
      .field("targetStartButton", &MenuCtrl::targetStartButton)
      .field("targetContinueButton", &MenuCtrl::targetContinueButton);
}

void MenuCtrl::Start() { treshold = Time::time() + kConfirmInterval; }

void MenuCtrl::Update() {
  if (Time::time() < treshold || !input::getButtonDown("Submit")) return;
  for (const ObjectRef* target : {&targetButton, &targetStartButton, &targetContinueButton}) {
    if (GameObject* o = target->get()) {
      o->sendMessage("Click");
      break;
    }
  }
  treshold = Time::time() + kConfirmInterval;
}

void RemoteCtrlButton::describe(TypeBuilder<RemoteCtrlButton>& b) {
  b.name("RemoteCtrlButton")
      .field("offset", &RemoteCtrlButton::offset)
      .field("speed", &RemoteCtrlButton::speed)
      .message("Click", &RemoteCtrlButton::Click);
}

void RemoteCtrlButton::Awake() { startPos = transform().localPosition().y; }

void RemoteCtrlButton::Click() {
  if (clicked) return;
  Vec3 p = transform().localPosition();
  p.y -= offset;
  transform().setLocalPosition(p);
  clicked = true;
}

void RemoteCtrlButton::Update() {
  if (!clicked) return;
  Vec3 p = transform().localPosition();
  p.y = Lerp(p.y, startPos, speed * Time::deltaTime());
  if (std::fabs(p.y - startPos) < kRestSnap) {
    p.y = startPos;
    clicked = false;
  }
  transform().setLocalPosition(p);
}

}  // namespace zuvo
