/*
 * Decides once, at start, whether a prop burns, and attaches the fire if it does. Awake asks for
 * the component's removal when the mode is off.
 */
#include "spawning/tulessa.h"

#include "platform/core/engine.h"
#include "platform/math/random.h"
#include "common/stored_switches.h"

namespace zuvo {

void Tulessa::describe(TypeBuilder<Tulessa>& b) {
  b.name("Tulessa")
      .field("firePrefab", &Tulessa::firePrefab)
      .field("height", &Tulessa::height)
      .field("chance", &Tulessa::chance);
}

void Tulessa::Awake() {
  if (!zuvocalypseOn()) Engine::current().destroy(this);
}

void Tulessa::Start() {
  const GameObject* fire = firePrefab.get();
  // With chance 0.4, a draw of 0.3 lights the fire and 0.7 does not. Without a prefab no random
  // number is drawn.
  if (!fire || gameRandom().Value() > chance) return;
  InstantiateOptions at;
  at.position = transform().position();
  at.rotation = transform().rotation();
  GameObject* copy = Engine::current().instantiate(*fire, at);
  if (!copy) return;
  copy->transform().setParent(&transform());
  copy->transform().setLocalScale({1, 1, 1});
  // The height is added to the world position after parenting, so the prop's scale or tilt does
  // not alter the distance.
  copy->transform().setPosition(copy->transform().position() + Vec3::up() * height);
}

}  // namespace zuvo
