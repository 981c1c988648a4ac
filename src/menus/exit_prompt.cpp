/*
 * Both components poll the keys every frame and let their own `clicked` flag allow one scene
 * request at most. Escape picks its branch by the round manager's `alkuMenu`: above 0, or with no
 * manager at all, it asks for the prompt scene, otherwise it scrolls the menu. ConfirmExit sends
 * the key and both buttons through one coroutine, which waits and then loads the title or quits.
 */
#include "menus/exit_prompt.h"

#include "common/advert_cover.h"

#include "common/my_scene_loader.h"
#include "common/purchase_pause.h"
#include "menus/menu_bump.h"
#include "menus/menu_scroll.h"
#include "menus/services_by_name.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_api.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kExitPromptDelay = 0.7f;  // real seconds
}  // namespace

void Escape::describe(TypeBuilder<Escape>& b) { b.name("Escape"); }

void Escape::Update() {
  if (!(input::getButtonDown("Cancel") || input::getKeyDown(Key::Escape)) || purchaseDialogOpen() ||
      advertCoversScreen())
    return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || gm->alkuMenu > 0) {
    if (clicked) return;
    clicked = true;
    MySceneLoader::LoadLevel("confirmExit");
  } else if (MenuScroll* scroll = Engine::current().findObjectOfType<MenuScroll>()) {
    // This branch leaves `clicked` alone, so the back key goes on working after a scroll.
    scroll->Forward();
  }
}

void ConfirmExit::describe(TypeBuilder<ConfirmExit>& b) {
  b.name("ConfirmExit")
      .field("cancelAnim", &ConfirmExit::cancelAnim)
      .message("Cancel", &ConfirmExit::Cancel)
      .message("DoExit", &ConfirmExit::DoExit);
}

void ConfirmExit::Update() {
  if (clicked || !input::getKeyDown(Key::Escape) || advertCoversScreen()) return;
  if (MenuBump* bump = cancelAnim.get()) bump->Animate();
  Cancel();
}

void ConfirmExit::Cancel() {
  if (clicked) return;
  clicked = true;
  startCoroutine(leave(Ref<ConfirmExit>(this), false));
}

void ConfirmExit::DoExit() {
  if (clicked) return;
  clicked = true;
  callGameServices("SigningOut");
  startCoroutine(leave(Ref<ConfirmExit>(this), true));
}

Task ConfirmExit::leave(Ref<ConfirmExit> self, bool quit) {
  co_await WaitForSecondsRealtime{kExitPromptDelay};
  // The component may be destroyed during the wait, so the handle is checked before anything is
  // loaded or quit.
  if (!self) co_return;
  if (quit) {
    Engine::current().requestQuit();
  } else {
    MySceneLoader::LoadLevel("title");
  }
}

}  // namespace zuvo
