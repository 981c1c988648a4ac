/*
 * Creates copies of a template on a timer, taking the points in turn and counting the copies made.
 */
#include "spawning/spawner.h"

#include <string>

#include "spawning/spawn_cycle.h"

namespace zuvo {

namespace {
constexpr float kPlainSpawnerFirstTick = 0.2f;
}

void Spawner::describe(TypeBuilder<Spawner>& b) {
  b.name("Spawner")
      .field("vihu", &Spawner::vihu)
      .field("delay", &Spawner::delay)
      .field("spawnPoints", &Spawner::spawnPoints)
      .message("Spawn", &Spawner::Spawn)
      .validate([](const Spawner& s, std::vector<std::string>& errors) {
        if (!(s.delay > 0)) errors.push_back("delay must be positive");
      });
}

// A delay that is not above zero falls back to 1.5 s, so the repeat gets a positive interval.
void Spawner::Start() { invokeRepeating("Spawn", kPlainSpawnerFirstTick, delay > 0 ? delay : 1.5f); }

void Spawner::Spawn() {
  // The point is taken before the template is checked, so a tick without a template still moves
  // the cycle on.
  const GameObject* point = nextSpawnPoint(spawnPoints, ransu);
  const GameObject* source = vihu.get();
  if (!point || !source) return;
  if (spawnAt(*source, *point)) ++spawned;
}

}  // namespace zuvo
