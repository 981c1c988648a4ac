/*
 * Hands a civilian driver its next target when its car enters the trigger.
 */
#include "vehicles/npc_waypoint.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "vehicles/npc.h"

namespace zuvo {

void waypoint::describe(TypeBuilder<waypoint>& b) { b.name("waypoint").field("nextTarget", &waypoint::nextTarget); }

void waypoint::OnTriggerEnter(Collider* other) {
  GameObject* next = nextTarget.get();
  if (!other || !next) return;
  // The collider may sit on a child of the car, while the tag and the driver are looked up on the
  // root.
  GameObject& root = other->transform().root().gameObject();
  if (!root.compareTag("Civilian")) return;
  if (NPC* driver = root.getComponent<NPC>()) driver->ChangeTarget(&next->transform());
}

}  // namespace zuvo
