#include "stage/blocker.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace zuvo {

namespace {
constexpr int kBlockedWreckLayer = 11;
}

void Blocker::describe(TypeBuilder<Blocker>& b) { b.name("Blocker").field("destroyNPC", &Blocker::destroyNPC); }

void Blocker::OnTriggerEnter(Collider* other) {
  if (!other) return;
  // A trigger is a sensor (the gun's aiming sphere), not the vehicle's body.
  if (other->isTrigger()) return;
  GameObject& object = other->gameObject();
  if (object.compareTag("Bullet")) return;
  GameObject& root = object.transform().root().gameObject();
  if (root.compareTag("Player") || object.layer() == kBlockedWreckLayer) root.sendMessage("Blocker", 0);
  if (destroyNPC && root.compareTag("Enemy")) root.sendMessage("Blocker", 0);
}

}  // namespace zuvo
