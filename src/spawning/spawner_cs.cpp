/*
 * Keeps a limited number of pursuers on the stage by timer. In the game phase each tick first
 * calls liveCount, which clears finished cars out of made_ as it counts, and then creates a car if
 * there is room. The new car stays inactive until it has been set to one life, and is then
 * switched on and recorded in made_.
 */
#include "spawning/spawner_cs.h"

#include <string>

#include "actors/pursuer_car.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/my_debug.h"
#include "round/general_manager.h"
#include "spawning/spawn_cycle.h"

namespace zuvo {

namespace {
constexpr float kSpawnerFirstTick = 0.2f;

// Wrecked for good (a one-life pursuer parks itself after its wreck) or put away.
bool offTheRoad(const GameObject& car) {
  if (!car.activeInHierarchy()) return true;
  const PursuerCar* pursuer = car.getComponentInChildren<PursuerCar>(true);
  // A car without a PursuerCar is not counted as wrecked, so it frees its place only by being
  // switched off or destroyed.
  return pursuer && pursuer->bump;
}
}  // namespace

void SpawnerCS::describe(TypeBuilder<SpawnerCS>& b) {
  b.name("SpawnerCS")
      .field("vihu", &SpawnerCS::vihu)
      .field("delay", &SpawnerCS::delay)
      .field("spawnPoints", &SpawnerCS::spawnPoints)
      .field("maxEnemies", &SpawnerCS::maxEnemies)
      .message("Spawn", &SpawnerCS::Spawn)
      .validate([](const SpawnerCS& s, std::vector<std::string>& errors) {
        if (!(s.delay > 0)) errors.push_back("delay must be positive");
      });
}

void SpawnerCS::Start() {
  if (!vihu) log::warn("spawning", gameObject().name() + ": no pursuer template; nothing will spawn");
  if (spawnPoints.empty()) log::warn("spawning", gameObject().name() + ": no spawn points; nothing will spawn");
  // A negative maximum is taken as 0 here, because converting it to size_t would ask for an
  // enormous reserve.
  made_.reserve(static_cast<size_t>(maxEnemies > 0 ? maxEnemies : 0));
  invokeRepeating("Spawn", kSpawnerFirstTick, delay > 0 ? delay : 3.0f);
}

// Counts by compacting the list in place, so calling it also destroys wrecks. With a live car, a
// wreck and another live car, the third entry moves to slot 1, the list shrinks to two and 2 is
// returned. References that no longer resolve are dropped.
int SpawnerCS::liveCount() {
  Engine& engine = Engine::current();
  size_t kept = 0;
  for (ObjectRef& ref : made_) {
    GameObject* car = ref.get();
    if (!car) continue;
    if (offTheRoad(*car)) {
      engine.destroy(car);
      continue;
    }
    // The write index cannot pass the entry being read, so no unvisited entry is overwritten.
    made_[kept++] = ref;
  }
  made_.resize(kept);
  return static_cast<int>(kept);
}

void SpawnerCS::Spawn() {
  MyDebug::Log("Spawn.. " + std::to_string(Time::time()));
  const GeneralManager* gm = GeneralManager::Instance.get();
  // The order matters: the null test protects the phase call, and liveCount runs only in the game
  // phase, so wrecks left outside it wait for a later tick.
  if (!gm || !gm->isGamePhase() || liveCount() >= maxEnemies) {
    MyDebug::Log("Cancel Spawn.. " + std::to_string(Time::time()));
    return;
  }
  // Reached only after the checks above, so a cancelled tick does not use up a spawn point.
  const GameObject* point = nextSpawnPoint(spawnPoints, ransu);
  const GameObject* source = vihu.get();
  if (!point || !source) return;
  InstantiateOptions at;
  at.position = point->transform().position();
  at.rotation = Quat::identity();
  at.startInactive = true;
  GameObject* car = Engine::current().instantiate(*source, at);
  if (!car) return;
  // Done while the car is still inactive, so respawn is already off when it is switched on.
  for (PursuerCar* pursuer : car->getComponentsInChildren<PursuerCar>(true)) pursuer->respawn = false;
  car->setActive(true);
  made_.emplace_back(car);
}

}  // namespace zuvo
