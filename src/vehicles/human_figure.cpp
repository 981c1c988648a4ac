#include "vehicles/human_figure.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "platform/render/renderer_component.h"

namespace zuvo {

void collectDriverParts(GameObject& figure, std::vector<Ref<Renderer>>& children, std::vector<ObjectRef>& parts) {
  children.clear();
  parts.clear();
  for (Renderer* r : figure.getComponentsInChildren<Renderer>(true)) {
    children.emplace_back(r);
    const ObjectRef part = r->gameObject().ref();
    if (r->gameObject().name().find("Driver") != std::string::npos &&
        std::find(parts.begin(), parts.end(), part) == parts.end())
      parts.push_back(part);
  }
}

void CopyTransformsRecurse(const GameObject& src, GameObject& dst) {
  dst.transform().setPositionAndRotation(src.transform().position(), src.transform().rotation());
  dst.setActive(src.activeSelf());
  for (Transform* child : dst.transform().children()) {
    const Transform* match = nullptr;
    for (const Transform* candidate : src.transform().children()) {
      if (candidate->gameObject().name() == child->gameObject().name()) {
        match = candidate;
        break;
      }
    }
    if (match) CopyTransformsRecurse(match->gameObject(), child->gameObject());
  }
}

GameObject* throwRagdollFrom(GameObject& figure, GameObject* ragdollTemplate, std::string_view who) {
  if (!ragdollTemplate) {
    log::warn("vehicles", std::string(who) + " " + figure.name() + " has no ragdoll template; nothing is thrown");
    return nullptr;
  }
  Engine& engine = Engine::current();
  InstantiateOptions at;
  at.position = figure.transform().position();
  at.rotation = figure.transform().rotation();
  GameObject* ragdoll = engine.instantiate(*ragdollTemplate, at);
  ragdoll->transform().setParent(nullptr);
  CopyTransformsRecurse(figure, *ragdoll);
  ragdoll->setActive(true);  // the copy takes the figure's flag; the ragdoll itself always plays
  // Thrown out of a vehicle, it starts inside the vehicle's box: the two pass
  // through each other instead of the ragdoll blasting the vehicle away.
  GameObject& vehicle = figure.transform().root().gameObject();
  if (&vehicle != &figure) {
    const std::vector<Collider*> own = vehicle.getComponentsInChildren<Collider>(true);
    for (Collider* limb : ragdoll->getComponentsInChildren<Collider>(true))
      for (Collider* part : own) Physics::ignoreCollision(limb, part);
  }
  // A snapshot: switching a child off does not change the list, but stay safe.
  const std::vector<Transform*> children = figure.transform().children();
  for (Transform* child : children) child->gameObject().setActive(false);
  return ragdoll;
}

}  // namespace zuvo
