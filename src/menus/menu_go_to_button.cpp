/*
 * Turns a press into a scene load that waits for the press animation, with clicked blocking
 * further presses in between.
 */
#include "menus/menu_go_to_button.h"

#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/purchase_pause.h"
#include "menus/menu_press_animation.h"
#include "platform/core/transform.h"
#include "progress/my_utils.h"
#include "round/general_manager.h"

namespace zuvo {

void MenuGoToButton::describe(TypeBuilder<MenuGoToButton>& b) {
  b.name("MenuGoToButton").field("whereTo", &MenuGoToButton::whereTo).message("Click", &MenuGoToButton::Click);
}

void MenuGoToButton::Click() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (clicked || (gm && gm->lukko) || purchaseDialogOpen()) return;
  // Must precede the animation call, which may run the callback at once; set later, the flag would
  // stay true and block the button for good.
  clicked = true;
  roundSounds().MenuClick(false);
  myTween = playPressAnimation(transform(), MyUtils::buttonScaling, myTween, [self = Ref<MenuGoToButton>(this)] {
    // The button may be gone when the tween completes, and then nothing is loaded.
    MenuGoToButton* b = self.get();
    if (!b) return;
    b->clicked = false;
    MySceneLoader::LoadLevel(b->whereTo);
  });
}

}  // namespace zuvo
