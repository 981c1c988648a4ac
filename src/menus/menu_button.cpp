/*
 * A press arrives at Click from a message or, with keys set, from Update's own polling. Click
 * checks the locks, marks the arrow as clicked, tints the text and starts the press animation;
 * Completion then restores the colour and tells the target which way to go. The target is reached
 * by message name alone, so any object that answers Forward and Backward will do.
 */
#include "menus/menu_button.h"

#include "common/advert_cover.h"

#include "common/round_collaborators.h"
#include "common/purchase_pause.h"
#include "menus/menu_press_animation.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/my_debug.h"
#include "platform/core/transform.h"
#include "platform/input/input_api.h"
#include "platform/render/text_mesh_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr Color kArrowPressed{0.7f, 0.7f, 0.7f, 0.5f};

const char* lockFlagText(bool v) { return v ? "True" : "False"; }

// Stick travel that counts as a push for an arrow.
constexpr float kArrowStickPush = 0.5f;
}  // namespace

void MenuButton::describe(TypeBuilder<MenuButton>& b) {
  b.name("MenuButton")
      .field("target", &MenuButton::target)
      .field("forwardButton", &MenuButton::forwardButton)
      .field("thisText", &MenuButton::thisText)
      .field("clickDelay", &MenuButton::clickDelay)
      .field("scaledSize", &MenuButton::scaledSize)
      .field("keys", &MenuButton::keys)
      .message("Click", &MenuButton::Click);
}

void MenuButton::Start() {
  // Click refuses while lukko is set, so a screen with an arrow on it starts unlocked.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->lukko = false;
  // Update counts clickDelay down, so the scene's value is kept here for Click to restore.
  initDelay = clickDelay;
  if (!target) target = ObjectRef(Engine::current().find("target"));
  if (!thisText) thisText = getComponent<TextMesh>();
  colors = {kArrowPressed, thisText ? thisText->color : Color::white()};
}

// Down this frame: the arrow's key, or the stick or d-pad pushed its way
// (counted once per push).
bool MenuButton::directionPressed() {
  // The sign is turned for a backward arrow, so one test serves both: a stick at -0.8 reads as 0.8
  // and passes the 0.5 threshold.
  const float axis = input::getAxisRaw("Horizontal") * (forwardButton ? 1.0f : -1.0f);
  const bool held = axis > kArrowStickPush;
  const bool pushed = held && !stickHeld_;
  // Recorded even while an advert covers the screen; otherwise a stick held through the advert
  // would count as a fresh push once it closes.
  stickHeld_ = held;
  if (advertCoversScreen()) return false;
  const bool key = forwardButton ? input::getKeyDown(Key::Right) || input::getKeyDown(Key::D)
                                 : input::getKeyDown(Key::Left) || input::getKeyDown(Key::A);
  return key || pushed;
}

void MenuButton::Update() {
  if (keys && directionPressed()) Click();
  // Either this countdown or Completion releases clicked, whichever comes first.
  if (clicked && clickDelay > 0) {
    clickDelay -= Time::deltaTime();
  } else {
    clicked = false;
  }
}

void MenuButton::Click() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const bool lock = gm && gm->lukko;
  const bool paused = purchaseDialogOpen();
  if (lock || paused) {
    MyDebug::Log(std::string("Cancel: lukko: ") + lockFlagText(lock) + " - isPaused: " + lockFlagText(paused));
    return;
  }
  if (clicked) return;
  // The flag, delay and colour are set before the animation starts, because playPressAnimation
  // calls Completion at once when it gets no tween. Set afterwards, they would undo what
  // Completion had just reset.
  clicked = true;
  clickDelay = initDelay;
  roundSounds().MenuClick(false);
  if (TextMesh* t = thisText.get()) t->color = colors[0];
  myTween = playPressAnimation(transform(), scaledSize, myTween, [self = Ref<MenuButton>(this)] {
    if (MenuButton* b = self.get()) b->Completion();
  });
}

void MenuButton::Completion() {
  if (TextMesh* t = thisText.get()) t->color = colors[1];
  if (GameObject* t = target.get()) t->sendMessage(forwardButton ? "Forward" : "Backward", {}, SendOptions::RequireReceiver);
  clicked = false;
}

}  // namespace zuvo
