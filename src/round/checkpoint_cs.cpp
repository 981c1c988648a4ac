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
  // A trigger on the player (the gun's targeting zone) reaches the gate long
  // before the car does: only the car's solid colliders pass it.
  if (!gm || !other || other->isTrigger()) return;
  const GameObject* player = gm->player.get();
  if (!player) return;
  Transform& t = other->transform();
  if (&t.gameObject() == player || &t.root().gameObject() == player) gm->PlayerEntersCheckpoint(porttinumero);
}

}  // namespace zuvo
