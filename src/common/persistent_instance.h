#pragma once
// Process-wide managers (round, progress, sound, purchases, services...): the
// first one made takes the slot and lives on through scene loads; a later copy
// (scenes carry their own so each can be started alone) removes itself.
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace zuvo {

// True when `self` is now the instance; false when another one already is and
// `self` is on its way out (its wake should stop there).
template <class T>
bool claimPersistentInstance(Ref<T>& instance, T& self) {
  Engine& engine = Engine::current();
  if (instance && instance.get() != &self) {
    engine.destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  engine.dontDestroyOnLoad(&self.gameObject());
  return true;
}

}  // namespace zuvo
