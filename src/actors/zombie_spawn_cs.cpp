/*
 * Raises zombies where the player was a moment ago. Two repeating timers share one period but run
 * half a period apart: Tracking stores a position and Spawn uses the latest one, so a player who
 * keeps moving has left the spot. Update looks for the player again whenever the reference is
 * empty.
 */
#include "actors/zombie_spawn_cs.h"

#include "actors/zombie_ctrl.h"
#include "platform/core/engine.h"
#include "round/general_manager.h"
#include "common/stored_switches.h"

namespace zuvo {

void ZombieSpawnCS::describe(TypeBuilder<ZombieSpawnCS>& b) {
  b.name("ZombieSpawnCS")
      .field("vihu", &ZombieSpawnCS::vihu)
      .field("delay", &ZombieSpawnCS::delay)
      .message("Tracking", &ZombieSpawnCS::Tracking)
      .message("Spawn", &ZombieSpawnCS::Spawn)
      .validate([](const ZombieSpawnCS& z, std::vector<std::string>& errors) {
        if (!(z.delay > 0)) errors.push_back("delay must be positive");
      });
}

void ZombieSpawnCS::Awake() {
  if (!zuvocalypseOn()) Engine::current().destroy(this);
}

void ZombieSpawnCS::Start() {
  pelaaja = Engine::current().findWithTag("Player");
  playerFound = static_cast<bool>(pelaaja);
  // With a delay of 2.3 the samples fall at 1.15, 3.45 and 5.75 s and the spawns at 2.3, 4.6 and
  // 6.9 s, so each zombie rises at a position 1.15 s old.
  invokeRepeating("Tracking", delay * 0.5f, delay);
  invokeRepeating("Spawn", delay, delay);
}

void ZombieSpawnCS::Update() {
  if (playerFound && pelaaja) return;
  pelaaja = Engine::current().findWithTag("Player");
  playerFound = static_cast<bool>(pelaaja);
}

void ZombieSpawnCS::Tracking() {
  if (GameObject* p = pelaaja.get()) {
    paikka = p->transform().position();
    sampled = true;
  }
}

void ZombieSpawnCS::Spawn() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const GameObject* source = vihu.get();
  if (!pelaaja || !source || !sampled || (gm && gm->gameOver)) return;
  ZombieCtrl::Rise(*source, paikka, false);
}

}  // namespace zuvo
