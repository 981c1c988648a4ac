/*
 * Polls the round manager in Update until it has a player, copies the position and then stays
 * idle.
 */
#include "cameras/camera_to_player_pos.h"

#include "platform/core/game_object.h"
#include "round/general_manager.h"

namespace zuvo {

void CameraToPlayerPos::describe(TypeBuilder<CameraToPlayerPos>& b) { b.name("CameraToPlayerPos"); }

void CameraToPlayerPos::Update() {
  if (found) return;
  GeneralManager* gm = GeneralManager::Instance.get();
  GameObject* player = gm ? gm->player.get() : nullptr;
  if (!player) return;
  transform().setPosition(player->transform().position());
  target = player;
  // Set after the move, so frames without a player try again.
  found = true;
}

}  // namespace zuvo
