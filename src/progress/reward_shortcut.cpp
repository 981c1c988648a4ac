/*
 * Stores the loaded scene's name under the key that RewardWindow::Ready reads back, so it must be
 * written before the load request for the card scene replaces that scene.
 */
#include "progress/reward_shortcut.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "progress/economy_keys.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"

namespace zuvo {

void RewardSceneShortcut::describe(TypeBuilder<RewardSceneShortcut>& b) {
  b.name("RewardSceneShortcut").message("Click", &RewardSceneShortcut::Click);
}

void RewardSceneShortcut::Click() {
  roundSounds().MenuClick(false);
  Engine::current().settings().setString(keys::kFromLevel, MySceneLoader::loadedLevelName());
  MySceneLoader::LoadLevel("chooseReward");
}

}  // namespace zuvo
