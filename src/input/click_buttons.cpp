/*
 * Decides once per frame whether this camera may pick, and on a mouse press sends "Click" to the
 * button under the pointer. Both Update and the menu pointer's press tracking ask picksNow, so its
 * answer is cached by frame number.
 */
#include "input/click_buttons.h"

#include "input/menu_pointer.h"
#include "common/advert_cover.h"
#include "common/purchase_pause.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/input/input_api.h"
#include "platform/render/camera_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
// A closing purchase dialog keeps the buttons behind it deaf this long.
constexpr float kPurchaseCloseDelay = 0.4f;
}  // namespace

void ClickButtons::describe(TypeBuilder<ClickButtons>& b) {
  b.name("ClickButtons")
      .field("myPhase", &ClickButtons::myPhase, {"title", "paused", "unpaused", "purchase"})
      .field("delay", &ClickButtons::delay);
}

void ClickButtons::Awake() { cam = getComponent<Camera>(); }

// If this frame's answer is already worked out, the cleared value stands until the next frame.
void ClickButtons::OnEnable() { picks_ = false; }

void ClickButtons::OnDisable() { picks_ = false; }

Camera* ClickButtons::camera() const { return cam.get(); }

bool ClickButtons::picksNow() {
  const uint64_t frame = Time::frameCount();
  // Without this, a second caller in the same frame would take deltaTime off the purchase delay
  // twice.
  if (delayFrame_ == static_cast<long long>(frame)) return picks_;
  delayFrame_ = static_cast<long long>(frame);
  const Camera* c = camera();
  const GeneralManager* gm = GeneralManager::Instance.get();
  bool allowed = false;
  switch (myPhase) {
    // A missing manager counts as unlocked here and as not paused below, whereas the paused phase
    // needs one.
    case CameraPhase::title: allowed = !(gm && gm->lukko); break;
    case CameraPhase::paused: allowed = gm && gm->isPaused; break;
    case CameraPhase::unpaused: allowed = !(gm && gm->isPaused); break;
    case CameraPhase::purchase:
      if (purchaseDialogOpen()) {
        delay = kPurchaseCloseDelay;
      } else {
        delay -= Time::deltaTime();
        allowed = delay <= 0;
      }
      break;
  }
  picks_ = allowed && c && c->isActiveAndEnabled() && !advertSwallowsInput(gameObject().layer());
  return picks_;
}

void ClickButtons::Update() {
  // Asked before the mouse test, so the purchase delay also runs down in frames without a press.
  const bool picks = picksNow();
  if (!picks || !input::getMouseButtonDown(0)) return;
  if (GameObject* button = menu_pointer::pickButton(*this, input::mousePosition())) button->sendMessage("Click");
}

}  // namespace zuvo
