#include "menus/menu_message_button.h"

#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "input/purchase_pause.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "round/general_manager.h"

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

void MenuBack::describe(TypeBuilder<MenuBack>& b) { b.name("MenuBack").field("whereTo", &MenuBack::whereTo); }

void MenuBack::Update() {
  if (done || purchaseDialogOpen()) return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->lukko) return;  // a start is being committed
  if (!input::getButtonDown("Cancel")) return;
  done = true;
  roundSounds().MenuClick(false);
  MySceneLoader::LoadLevel(whereTo);
}

}  // namespace zuvo
