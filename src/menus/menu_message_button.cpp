#include "menus/menu_message_button.h"

#include "common/round_collaborators.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo {

void MenuMessageButton::describe(TypeBuilder<MenuMessageButton>& b) {
  b.name("MenuMessageButton")
      .field("receiverName", &MenuMessageButton::receiverName)
      .field("message", &MenuMessageButton::message)
      .message("Click", &MenuMessageButton::Click);
}

void MenuMessageButton::Click() {
  roundSounds().MenuClick(false);
  if (GameObject* receiver = Engine::current().find(receiverName)) {
    receiver->sendMessage(message);
  } else {
    log::info("menus", "'" + message + "' has no receiver yet: no object named " + receiverName);
  }
}

}  // namespace zuvo
