/*
 * Turns one press into a new game and a delayed scene change. Click() commits the stage at once,
 * while the scene load waits in the callback of the press animation.
 */
#include "menus/stage_go_to_button.h"

#include "common/my_scene_loader.h"
#include "common/purchase_pause.h"
#include "common/round_collaborators.h"
#include "menus/menu_press_animation.h"
#include "platform/core/transform.h"
#include "progress/my_utils.h"
#include "round/general_manager.h"

namespace zuvo {

void StageGoToButton::describe(TypeBuilder<StageGoToButton>& b) {
  b.name("StageGoToButton")
      .field("stage", &StageGoToButton::stage)
      .field("whereTo", &StageGoToButton::whereTo)
      .field("enemySpeed", &StageGoToButton::enemySpeed)
      .message("Click", &StageGoToButton::Click);
}

void StageGoToButton::Click() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (clicked || (gm && gm->lukko) || purchaseDialogOpen()) return;
  // Set before the animation starts, so a second press during it cannot commit the game again.
  clicked = true;
  roundSounds().MenuClick(false);
  commitNewGame(stage, enemySpeed);
  // The callback holds a Ref, so a button destroyed during the animation loads nothing.
  myTween = playPressAnimation(transform(), MyUtils::buttonScaling, myTween, [self = Ref<StageGoToButton>(this)] {
    if (StageGoToButton* b = self.get()) MySceneLoader::LoadLevel(b->whereTo);
  });
}

}  // namespace zuvo
