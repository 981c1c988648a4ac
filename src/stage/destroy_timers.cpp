/*
 * Both timers call a method by its registered message name; DestroyDelay is armed once in Start,
 * DestroyTimer on every enable.
 */
#include "stage/destroy_timers.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "stage/prop_effects.h"

namespace zuvo {

namespace {
constexpr float kPutAwayAfter = 2.8f;
}

void DestroyDelay::describe(TypeBuilder<DestroyDelay>& b) {
  b.name("DestroyDelay")
      .field("delay", &DestroyDelay::delay)
      .field("explosionPrefab", &DestroyDelay::explosionPrefab)
      .message("DoDestroy", &DestroyDelay::DoDestroy);
}

void DestroyDelay::Start() { invoke("DoDestroy", delay); }

void DestroyDelay::DoDestroy() {
  // Spawned unrotated, while the object's position can still be read.
  spawnEffect(explosionPrefab, transform().position(), Quat::identity());
  Engine::current().destroy(&gameObject());
}

void DestroyTimer::describe(TypeBuilder<DestroyTimer>& b) {
  b.name("DestroyTimer").message("Destroy", &DestroyTimer::Destroy);
}

void DestroyTimer::OnEnable() { invoke("Destroy", kPutAwayAfter); }

// Without this, an object put away after 1 s and reactivated at once could be hidden by the old
// call 1.8 s later.
void DestroyTimer::OnDisable() { cancelInvoke("Destroy"); }

void DestroyTimer::Destroy() { gameObject().setActive(false); }

}  // namespace zuvo
