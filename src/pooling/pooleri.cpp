/*
 * Fills the pool during Awake, and only when the "Zuvocalypse" setting is above zero.
 */
#include "pooling/pooleri.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

void Pooleri::describe(TypeBuilder<Pooleri>& b) {
  b.name("Pooleri").field("pooledObject", &Pooleri::pooledObject);
  describeShared(b);
}

void Pooleri::Awake() {
  Engine& engine = Engine::current();
  if (engine.settings().getInt("Zuvocalypse") <= 0) {
    // Only this component goes, and before the base Awake could make it `current`.
    engine.destroy(this);
    return;
  }
  ScenePooler::Awake();
  makeCopies();
}

}  // namespace zuvo
