/*
 * Polls the back key each frame and leaves the screen on the first press that no purchase dialog,
 * menu lock or advert holds back.
 */
#include "menus/menu_back.h"

#include "common/advert_cover.h"

#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/purchase_pause.h"
#include "platform/input/input_api.h"
#include "round/general_manager.h"

namespace zuvo {

void MenuBack::describe(TypeBuilder<MenuBack>& b) { b.name("MenuBack").field("whereTo", &MenuBack::whereTo); }

void MenuBack::Update() {
  if (done || purchaseDialogOpen()) return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->lukko) return;  // a start is being committed
  if (!input::getButtonDown("Cancel") || advertCoversScreen()) return;
  // Set before the load, so that further presses while the screen is still up neither click nor
  // load again.
  done = true;
  roundSounds().MenuClick(false);
  MySceneLoader::LoadLevel(whereTo);
}

}  // namespace zuvo
