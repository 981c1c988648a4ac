#include "round/checkpoint_cs.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "round/general_manager.h"

namespace zuvo {

void CheckpointCS::describe(TypeBuilder<CheckpointCS>& b) {
  b.name("CheckpointCS").field("porttinumero", &CheckpointCS::porttinumero);
}

void CheckpointCS::OnTriggerEnter(Collider* other) {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !other) return;
  const GameObject* player = gm->player.get();
  if (!player) return;
  Transform& t = other->transform();
  if (&t.gameObject() == player || &t.root().gameObject() == player) gm->PlayerEntersCheckpoint(porttinumero);
}

}  // namespace zuvo
