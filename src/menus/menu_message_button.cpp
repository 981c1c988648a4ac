/*
 * Both kinds of press end in Click, which plays the sound and passes the message on by object
 * name; GamepadClick only adds a check of the collider first.
 */
#include "menus/menu_message_button.h"

#include "common/purchase_pause.h"
#include "common/round_collaborators.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace zuvo {

void MenuMessageButton::describe(TypeBuilder<MenuMessageButton>& b) {
  b.name("MenuMessageButton")
      .field("receiverName", &MenuMessageButton::receiverName)
      .field("message", &MenuMessageButton::message)
      .message("Click", &MenuMessageButton::Click)
      .message("GamepadClick", &MenuMessageButton::GamepadClick);
}

void MenuMessageButton::GamepadClick() {
  // A button without a collider still accepts the focus press; only a disabled one refuses it.
  if (const Collider* own = getComponent<Collider>(); own && !own->enabled()) return;
  Click();
}

void MenuMessageButton::Click() {
  if (purchaseDialogOpen()) return;
  roundSounds().MenuClick(false);
  // Looked up anew at each press, so a receiver created after this button is found too.
  if (GameObject* receiver = Engine::current().find(receiverName)) {
    receiver->sendMessage(message);
  } else {
    log::info("menus", "'" + message + "' has no receiver yet: no object named " + receiverName);
  }
}

}  // namespace zuvo
