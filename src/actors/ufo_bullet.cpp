/*
 * Applies a laser impact's damage in one go, in Start: it gathers the colliders in a sphere around
 * its object, reduces them to distinct player objects, hits each of those and destroys its own
 * object.
 */
#include "actors/ufo_bullet.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "vehicles/moon_car_ctrl.h"

namespace zuvo {

void UfoBulletCS::describe(TypeBuilder<UfoBulletCS>& b) {
  b.name("UfoBulletCS")
      .field("damageRadius", &UfoBulletCS::damageRadius)
      .field("debugNoDamage", &UfoBulletCS::debugNoDamage)
      .validate([](const UfoBulletCS& u, std::vector<std::string>& errors) {
        // Written as a negated comparison so that a NaN radius, for which >= is false, is rejected
        // too.
        if (!(u.damageRadius >= 0)) errors.push_back("damageRadius must be >= 0");
      });
}

void UfoBulletCS::Start() {
  if (!debugNoDamage) {
    Physics::overlapSphere(transform().position(), damageRadius, touched_, Physics::kAllLayers);
    std::vector<GameObject*> hit;  // each player once, however many of its colliders are touched
    for (Collider* c : touched_) {
      GameObject& player = c->gameObject();
      if (!player.compareTag("Player") || std::find(hit.begin(), hit.end(), &player) != hit.end()) continue;
      hit.push_back(&player);
    }
    touched_.clear();
    // The hits go out only after the overlap list has been read and emptied, so nothing they set
    // off can disturb the walk over it.
    for (GameObject* player : hit) {
      if (MoonCarCtrl* buggy = player->getComponent<MoonCarCtrl>()) buggy->GotHit();
      else player->sendMessage("GotHit", 0);
    }
  }
  Engine::current().destroy(&gameObject());
}

}  // namespace zuvo
