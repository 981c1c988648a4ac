/*
 * Start runs the whole effect in one pass from a single reading of position and rotation. With
 * `destroy` off, the object stays in the scene.
 */
#include "stage/explosion_cs.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "stage/blast_push.h"
#include "stage/prop_effects.h"

namespace zuvo {

void ExplosionCS::describe(TypeBuilder<ExplosionCS>& b) {
  b.name("ExplosionCS")
      .field("smoke", &ExplosionCS::smoke)
      .field("debris", &ExplosionCS::debris)
      .field("power", &ExplosionCS::power)
      .field("powerRadius", &ExplosionCS::powerRadius)
      .field("useForce", &ExplosionCS::useForce)
      .field("destroy", &ExplosionCS::destroy)
      .field("delayUntilRemove", &ExplosionCS::delayUntilRemove);
}

void ExplosionCS::Start() {
  const Vec3 at = transform().position();
  const Quat turn = transform().rotation();
  spawnEffect(debris, at, turn);
  // Comes before the smoke is spawned, so the push cannot reach anything in the smoke template.
  if (useForce) pushBodiesAround(at, powerRadius, power, physics::ForceMode::Force);
  spawnEffect(smoke, at, turn);
  if (destroy) Engine::current().destroy(&gameObject(), delayUntilRemove);
}

}  // namespace zuvo
