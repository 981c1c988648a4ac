/*
 * Drops copies of a template on a repeating timer. Start schedules Spawn by name, and each tick
 * asks for the template and the mode again, so the timer keeps running while the mode is off.
 */
#include "spawning/meteor_menu_spawner.h"

#include "platform/core/engine.h"
#include "platform/math/random.h"
#include "spawning/meteor_launch.h"
#include "common/stored_switches.h"

namespace zuvo {

void MeteorMenuSpawner::describe(TypeBuilder<MeteorMenuSpawner>& b) {
  b.name("MeteorMenuSpawner")
      .field("spawnDelay", &MeteorMenuSpawner::spawnDelay)
      .field("pudotuskorkeus", &MeteorMenuSpawner::pudotuskorkeus)
      .field("scatter", &MeteorMenuSpawner::scatter)
      .field("meteor", &MeteorMenuSpawner::meteor)
      .message("Spawn", &MeteorMenuSpawner::Spawn)
      .validate([](const MeteorMenuSpawner& m, std::vector<std::string>& errors) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values.
        if (!(m.spawnDelay > 0)) errors.push_back("spawnDelay must be positive");
      });
}

void MeteorMenuSpawner::Start() { invokeRepeating("Spawn", spawnDelay, spawnDelay); }

void MeteorMenuSpawner::Spawn() {
  const GameObject* source = meteor.get();
  if (!source || !zuvocalypseOn()) return;
  Rng& rng = gameRandom();
  InstantiateOptions at;
  // The area is a square, not a circle: with scatter 4, a corner lies about 5.7 from the origin.
  at.position = Vec3{rng.Range(-scatter, scatter), pudotuskorkeus, rng.Range(-scatter, scatter)};
  GameObject* copy = Engine::current().instantiate(*source, at);
  // The spin axis is the spawner's own right direction, so turning the spawner changes how the
  // meteors tumble.
  if (copy) launchMeteor(*copy, transform().right());
}

}  // namespace zuvo
