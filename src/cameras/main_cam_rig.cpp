/*
 * Looks the rig up by object name on every call and keeps no pointer to it, so a scene change
 * leaves nothing stale here.
 */
#include "cameras/main_cam_rig.h"

#include <string>

#include "cameras/follower.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo {

Follower* mainCamRigFollower() {
  GameObject* rig = Engine::current().find("mainCamRoot");
  return rig ? rig->getComponent<Follower>() : nullptr;
}

bool followWithMainCamRig(Transform& target, std::string_view who) {
  Follower* follower = mainCamRigFollower();
  if (!follower) {
    log::warn("cameras", std::string(who) + ": no \"mainCamRoot\" with a Follower; the classic camera is not pointed at " +
                             target.gameObject().name());
    return false;
  }
  // SetTarget also restarts the travel measurement at the vehicle's present place.
  follower->SetTarget(&target);
  return true;
}

}  // namespace zuvo
