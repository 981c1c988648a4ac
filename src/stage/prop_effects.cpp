/*
 * Instantiates an effect template at a given pose.
 */
#include "stage/prop_effects.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace zuvo {

GameObject* spawnEffect(const ObjectRef& effect, Vec3 position, Quat rotation, Transform* parent) {
  GameObject* source = effect.get();
  // Lets callers such as LandFall pass a scene field without testing it first.
  if (!source) return nullptr;
  InstantiateOptions at;
  at.position = position;
  at.rotation = rotation;
  at.parent = parent;
  return Engine::current().instantiate(*source, at);
}

}  // namespace zuvo
