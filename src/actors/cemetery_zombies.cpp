/*
 * Raises zombies from a template at random spawn points on a repeating timer. Start checks the
 * setup and starts the timer; Spawn then decides at each tick whether a zombie may rise.
 */
#include "actors/cemetery_zombies.h"

#include "actors/zombie_ctrl.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "round/general_manager.h"

namespace zuvo {

void CemeteryZombies::describe(TypeBuilder<CemeteryZombies>& b) {
  b.name("CemeteryZombies")
      .field("vihu", &CemeteryZombies::vihu)
      .field("delay", &CemeteryZombies::delay)
      .field("spawnPoints", &CemeteryZombies::spawnPoints)
      .field("maxZombies", &CemeteryZombies::maxZombies)
      .message("Spawn", &CemeteryZombies::Spawn)
      .validate([](const CemeteryZombies& c, std::vector<std::string>& errors) {
        // The negation refuses NaN too, which a test for `delay <= 0` would let through.
        if (!(c.delay > 0)) errors.push_back("delay must be positive");
      });
}

void CemeteryZombies::Start() {
  spawned = 0;
  if (!vihu) log::warn("actors", gameObject().name() + ": no zombie template; no zombie will rise");
  if (spawnPoints.empty()) log::warn("actors", gameObject().name() + ": no spawn points; no zombie will rise");
  invokeRepeating("Spawn", delay, delay);
}

void CemeteryZombies::Spawn() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || gm->gameOver || gm->currentZombies >= maxZombies) return;
  const GameObject* source = vihu.get();
  if (!source || spawnPoints.empty()) return;
  const GameObject* point = spawnPoints[static_cast<size_t>(gameRandom().Range(0, static_cast<int>(spawnPoints.size())))].get();
  // An empty entry costs this tick; no other point is tried.
  if (!point) return;
  // A zombie that did not rise must not be counted, or the cap would fill up with nothing walking.
  if (!ZombieCtrl::Rise(*source, point->transform().position(), true)) return;
  gm->ZombieCalculate(1);
  ++spawned;
}

}  // namespace zuvo
