/*
 * Fills the pool in Awake, or destroys the component there when the mode setting is zero or less.
 */
#include "pooling/pooleri.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "common/setting_keys.h"

namespace zuvo {

void Pooleri::describe(TypeBuilder<Pooleri>& b) {
  b.name("Pooleri").field("pooledObject", &Pooleri::pooledObject);
  describeShared(b);
}

void Pooleri::Awake() {
  Engine& engine = Engine::current();
  if (engine.settings().getInt(keys::kZuvocalypse) <= 0) {
    engine.destroy(this);
    return;
  }
  // Reached only in the mode, so elsewhere `current` stays untouched.
  ScenePooler::Awake();
  makeCopies();
}

}  // namespace zuvo
